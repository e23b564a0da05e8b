/*
 * Holds a column's value and settings and converts what is written to it into the kind the field
 * stores. A write goes through the subclass's TextToData or FloatToData first and then through
 * SetData, which checks the dataset's state, stores the value and tells the dataset; a default
 * value takes the same conversions but is returned to the caller. The link between field and
 * dataset is kept on both sides, so SetDataSet, Notification and the destructor must keep the two
 * in step. TStringField and TFloatField keep their own settings in a second private struct beside
 * TField's.
 */
#include "platform/data/Field.h"

#include <algorithm>
#include <atomic>
#include <memory>

#include "platform/core/SysUtils.h"
#include "platform/core/TypInfo.h"
#include "platform/data/DataSet.h"
#include "platform/data/DatabaseError.h"
#include "platform/data/Expression.h"
#include "platform/data/FloatFormat.h"
#include "platform/data/private/FieldPrivate.h"
#include "platform/data/private/SameText.h"

namespace zorv {

namespace {

// Numbers the fields in the order they are constructed; the counter is atomic, so two threads
// never get the same number.
uint64_t NextCreationIndex() {
  static std::atomic<uint64_t> Counter = 0;
  return Counter++;
}

// NULL matches neither alternative and comes out as a value-initialized TExprValue.
TExprValue ToExprValue(const TFieldData& Data) {
  if (const auto* Text = std::get_if<std::string>(&Data))
    return *Text;
  if (const auto* Number = std::get_if<double>(&Data))
    return *Number;
  return {};
}

}  // namespace

const TClassInfo& TField::StaticClassInfo() {
  using P = TField;
  static const TClassInfo Info{
      .Name = "TField",
      .Parent = &TComponent::StaticClassInfo(),
      .Properties = {
          ComponentProp<P, TDataSet>("DataSet", &P::GetDataSet, &P::SetDataSet),
          StringProp<P>("FieldName", &P::GetFieldName, &P::SetFieldName),
          StringProp<P>("DisplayLabel", &P::GetDisplayLabel, &P::SetDisplayLabel,
                        &P::IsDisplayLabelStored),
          StringProp<P>("CustomConstraint", &P::GetCustomConstraint, &P::SetCustomConstraint),
          StringProp<P>("ConstraintErrorMessage", &P::GetConstraintErrorMessage,
                        &P::SetConstraintErrorMessage),
          StringProp<P>("DefaultExpression", &P::GetDefaultExpression, &P::SetDefaultExpression)}};
  return Info;
}

TField::TField(TComponent* AOwner, TFieldType DataType)
    : TComponent(AOwner), d(std::make_unique<TPrivate>(DataType, NextCreationIndex())) {}

TField::~TField() {
  // The subclass part is already destroyed here, so RemoveField must not call the field's pure
  // virtual methods.
  if (d->FDataSet)
    d->FDataSet->RemoveField(this);
}

TDataSet* TField::GetDataSet() const {
  return d->FDataSet;
}

void TField::SetDataSet(TDataSet* Value) {
  // Assigning the current dataset again is allowed even while it is open, since the checks below
  // are passed over.
  if (Value == d->FDataSet)
    return;
  // Both datasets are checked before anything changes, so a refusal leaves the field where it was.
  if (d->FDataSet)
    d->FDataSet->CheckInactive();
  if (Value)
    Value->CheckInactive();
  if (d->FDataSet) {
    d->FDataSet->RemoveField(this);
    RemoveFreeNotification(d->FDataSet);
  }
  d->FDataSet = Value;
  if (Value) {
    Value->AddField(this);
    // Asks to be told when Value is destroyed; Notification then clears the pointer.
    FreeNotification(Value);
  }
}

const std::string& TField::GetFieldName() const {
  return d->FFieldName;
}

void TField::SetFieldName(const std::string& Value) {
  if (Value == d->FFieldName)
    return;
  if (d->FDataSet)
    d->FDataSet->CheckInactive();
  d->FFieldName = Value;
}

const std::string& TField::GetDisplayLabel() const {
  return d->FDisplayLabel.empty() ? d->FFieldName : d->FDisplayLabel;
}

void TField::SetDisplayLabel(const std::string& Value) {
  d->FDisplayLabel = Value;
}

bool TField::IsDisplayLabelStored() const {
  // GetDisplayLabel falls back to the field name, so only the raw label tells whether one was
  // given.
  return !d->FDisplayLabel.empty();
}

const std::string& TField::GetCustomConstraint() const {
  return d->FCustomConstraint;
}

void TField::SetCustomConstraint(const std::string& Value) {
  d->FCustomConstraint = Value;
}

const std::string& TField::GetConstraintErrorMessage() const {
  return d->FConstraintErrorMessage;
}

void TField::SetConstraintErrorMessage(const std::string& Value) {
  d->FConstraintErrorMessage = Value;
}

const std::string& TField::GetDefaultExpression() const {
  return d->FDefaultExpression;
}

void TField::SetDefaultExpression(const std::string& Value) {
  d->FDefaultExpression = Value;
}

TFieldType TField::GetDataType() const {
  return d->FDataType;
}

int TField::GetFieldNo() const {
  return d->FFieldNo;
}

const TFieldData& TField::GetData() const {
  return d->FData;
}

bool TField::GetIsNull() const {
  // An empty string is a value, not NULL, though GetAsString returns empty text for both.
  return std::holds_alternative<std::monostate>(d->FData);
}

void TField::FocusControl() {
  if (d->FDataSet)
    d->FDataSet->DataEvent(deFocusControl, {.Field = this});
}

void TField::Notification(TComponent* AComponent, TOperation Operation) {
  TComponent::Notification(AComponent, Operation);
  // The dataset is being destroyed: only the reference is dropped, the object is not used.
  if (Operation == opRemove && AComponent == d->FDataSet) {
    // With the pointer cleared, the destructor does not call RemoveField on a destroyed dataset.
    d->FDataSet = nullptr;
    d->FFieldNo = 0;
  }
}

// SetAsString and SetAsFloat convert their argument before the call, so a bad text raises its
// conversion error even when the dataset is not editing.
void TField::SetData(TFieldData Value) {
  if (!d->FDataSet)
    throw EDatabaseError(Format("Field '%s' has no dataset", {GetDisplayLabel()}));
  const TDataSetState State = d->FDataSet->GetState();
  if (State != dsEdit && State != dsInsert)
    throw EDatabaseError("Dataset not in edit or insert mode");
  // Stored before the announcement, so whoever reads the field during FieldChanged gets the new
  // value.
  d->FData = std::move(Value);
  d->FDataSet->FieldChanged(this);
}

void TField::CheckConstraint() const {
  if (d->FCustomConstraint.empty())
    return;
  // The condition can name the value as X or by the field name; for other names the lookup returns
  // nothing.
  const TExprValue Result = EvaluateExpression(d->FCustomConstraint, [this](std::string_view Name) {
    return SameText(Name, "X") || SameText(Name, d->FFieldName)
               ? std::optional<TExprValue>(ToExprValue(d->FData))
               : std::nullopt;
  });
  // Only an exact False refuses the value; a result of another type passes.
  if (Result != TExprValue(false))
    return;
  throw EDatabaseError(d->FConstraintErrorMessage.empty()
                           ? Format("Field '%s' does not satisfy its constraint %s",
                                    {GetDisplayLabel(), d->FCustomConstraint})
                           : d->FConstraintErrorMessage);
}

TFieldData TField::DefaultData() const {
  if (d->FDefaultExpression.empty())
    return {};
  // A new record has no values yet, so the expression sees no names.
  const TExprValue Result = EvaluateExpression(
      d->FDefaultExpression, [](std::string_view) { return std::optional<TExprValue>(); });
  // The result is converted like a written value: a default of 0 becomes "0" in a text field, and
  // a text longer than Size is refused.
  if (const auto* Text = std::get_if<std::string>(&Result))
    return TextToData(*Text);
  if (const auto* Number = std::get_if<double>(&Result))
    return FloatToData(*Number);
  if (std::holds_alternative<bool>(Result))
    throw EDatabaseError(Format("The default expression '%s' of field '%s' is a condition",
                                {d->FDefaultExpression, GetDisplayLabel()}));
  return {};
}

const TClassInfo& TStringField::StaticClassInfo() {
  using P = TStringField;
  static const TClassInfo Info{
      .Name = "TStringField",
      .Parent = &TField::StaticClassInfo(),
      .Create = [](TPersistent* Owner) -> TPersistent* {
        // The cast is unchecked: Owner must be a TComponent or null.
        return new TStringField(static_cast<TComponent*>(Owner));
      },
      .Properties = {IntegerProp<P, int32_t>("Size", &P::GetSize, &P::SetSize, 20)}};
  return Info;
}

struct TStringField::TPrivate {
  // Keep equal to the 20 in the Size property entry above.
  int32_t FSize = 20;
};

TStringField::TStringField(TComponent* AOwner)
    : TField(AOwner, ftString), d(std::make_unique<TPrivate>()) {}

TStringField::~TStringField() = default;

int32_t TStringField::GetSize() const {
  return d->FSize;
}

void TStringField::SetSize(int32_t Value) {
  // A value already stored is not measured again; the new size applies to later writes.
  d->FSize = Value;
}

std::string TStringField::GetAsString() const {
  const auto* Text = std::get_if<std::string>(&GetData());
  return Text ? *Text : std::string();
}

double TStringField::GetAsFloat() const {
  // An empty text that is not NULL reaches StrToFloat and raises EConvertError.
  return GetIsNull() ? 0 : StrToFloat(GetAsString());
}

TFieldData TStringField::TextToData(const std::string& Value) const {
  // Characters, not bytes: every byte but a UTF-8 continuation byte starts one.
  const auto Length = std::ranges::count_if(
      Value, [](char C) { return (static_cast<unsigned char>(C) & 0xC0) != 0x80; });
  // An "é" stored as the bytes C3 A9 has length 1: C3 is counted, while A9 masks to 80 and is not.
  if (d->FSize > 0 && Length > d->FSize)
    throw EDatabaseError(Format("Field '%s' takes at most %d characters; the value has %d",
                                {GetDisplayLabel(), int64_t{d->FSize}, int64_t{Length}}));
  return Value;
}

TFieldData TStringField::FloatToData(double Value) const {
  // 2.5 is stored as the text "2.5" and measured against Size like other text.
  return TextToData(FloatToStr(Value));
}

const TClassInfo& TFloatField::StaticClassInfo() {
  using P = TFloatField;
  static const TClassInfo Info{
      .Name = "TFloatField",
      .Parent = &TField::StaticClassInfo(),
      .Create = [](TPersistent* Owner) -> TPersistent* {
        return new TFloatField(static_cast<TComponent*>(Owner));
      },
      .Properties = {StringProp<P>("DisplayFormat", &P::GetDisplayFormat, &P::SetDisplayFormat)}};
  return Info;
}

struct TFloatField::TPrivate {
  std::string FDisplayFormat;
};

TFloatField::TFloatField(TComponent* AOwner)
    : TField(AOwner, ftFloat), d(std::make_unique<TPrivate>()) {}

TFloatField::~TFloatField() = default;

const std::string& TFloatField::GetDisplayFormat() const {
  return d->FDisplayFormat;
}

void TFloatField::SetDisplayFormat(const std::string& Value) {
  d->FDisplayFormat = Value;
}

std::string TFloatField::GetAsString() const {
  return GetIsNull() ? std::string() : FloatToStr(GetAsFloat());
}

double TFloatField::GetAsFloat() const {
  const auto* Number = std::get_if<double>(&GetData());
  return Number ? *Number : 0;
}

std::string TFloatField::GetDisplayText() const {
  return GetIsNull() ? std::string() : FormatFloat(d->FDisplayFormat, GetAsFloat());
}

TFieldData TFloatField::TextToData(const std::string& Value) const {
  // Caught before StrToFloat, which raises on blank text.
  if (Value.find_first_not_of(" \t") == std::string::npos)
    return {};
  return StrToFloat(Value);
}

}  // namespace zorv
