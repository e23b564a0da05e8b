#include "platform/data/Field.h"

#include <algorithm>
#include <atomic>

#include "platform/core/SysUtils.h"
#include "platform/core/TypInfo.h"
#include "platform/data/DataSet.h"
#include "platform/data/DatabaseError.h"
#include "platform/data/Expression.h"
#include "platform/data/FloatFormat.h"
#include "platform/data/private/SameText.h"

namespace zorv {

namespace {

uint64_t NextCreationIndex() {
  static std::atomic<uint64_t> Counter = 0;
  return Counter++;
}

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
    : TComponent(AOwner), FDataType(DataType), FCreationIndex(NextCreationIndex()) {}

TField::~TField() {
  if (FDataSet)
    FDataSet->RemoveField(this);
}

void TField::SetDataSet(TDataSet* Value) {
  if (Value == FDataSet)
    return;
  if (FDataSet)
    FDataSet->CheckInactive();
  if (Value)
    Value->CheckInactive();
  if (FDataSet) {
    FDataSet->RemoveField(this);
    RemoveFreeNotification(FDataSet);
  }
  FDataSet = Value;
  if (Value) {
    Value->AddField(this);
    FreeNotification(Value);
  }
}

void TField::SetFieldName(const std::string& Value) {
  if (Value == FFieldName)
    return;
  if (FDataSet)
    FDataSet->CheckInactive();
  FFieldName = Value;
}

const std::string& TField::GetDisplayLabel() const {
  return FDisplayLabel.empty() ? FFieldName : FDisplayLabel;
}

void TField::FocusControl() {
  if (FDataSet)
    FDataSet->DataEvent(deFocusControl, {.Field = this});
}

void TField::Notification(TComponent* AComponent, TOperation Operation) {
  TComponent::Notification(AComponent, Operation);
  // The dataset is being destroyed: only the reference is dropped, the object is not used.
  if (Operation == opRemove && AComponent == FDataSet) {
    FDataSet = nullptr;
    FFieldNo = 0;
  }
}

void TField::SetData(TFieldData Value) {
  if (!FDataSet)
    throw EDatabaseError(Format("Field '%s' has no dataset", {GetDisplayLabel()}));
  const TDataSetState State = FDataSet->GetState();
  if (State != dsEdit && State != dsInsert)
    throw EDatabaseError("Dataset not in edit or insert mode");
  FData = std::move(Value);
  FDataSet->FieldChanged(this);
}

void TField::CheckConstraint() const {
  if (FCustomConstraint.empty())
    return;
  const TExprValue Result = EvaluateExpression(FCustomConstraint, [this](std::string_view Name) {
    return SameText(Name, "X") || SameText(Name, FFieldName)
               ? std::optional<TExprValue>(ToExprValue(FData))
               : std::nullopt;
  });
  if (Result != TExprValue(false))
    return;
  throw EDatabaseError(FConstraintErrorMessage.empty()
                           ? Format("Field '%s' does not satisfy its constraint %s",
                                    {GetDisplayLabel(), FCustomConstraint})
                           : FConstraintErrorMessage);
}

TFieldData TField::DefaultData() const {
  if (FDefaultExpression.empty())
    return {};
  // A new record has no values yet, so the expression sees no names.
  const TExprValue Result = EvaluateExpression(
      FDefaultExpression, [](std::string_view) { return std::optional<TExprValue>(); });
  if (const auto* Text = std::get_if<std::string>(&Result))
    return TextToData(*Text);
  if (const auto* Number = std::get_if<double>(&Result))
    return FloatToData(*Number);
  if (std::holds_alternative<bool>(Result))
    throw EDatabaseError(Format("The default expression '%s' of field '%s' is a condition",
                                {FDefaultExpression, GetDisplayLabel()}));
  return {};
}

const TClassInfo& TStringField::StaticClassInfo() {
  using P = TStringField;
  static const TClassInfo Info{
      .Name = "TStringField",
      .Parent = &TField::StaticClassInfo(),
      .Create = [](TPersistent* Owner) -> TPersistent* {
        return new TStringField(static_cast<TComponent*>(Owner));
      },
      .Properties = {IntegerProp<P, int32_t>("Size", &P::GetSize, &P::SetSize, 20)}};
  return Info;
}

std::string TStringField::GetAsString() const {
  const auto* Text = std::get_if<std::string>(&GetData());
  return Text ? *Text : std::string();
}

double TStringField::GetAsFloat() const {
  return GetIsNull() ? 0 : StrToFloat(GetAsString());
}

TFieldData TStringField::TextToData(const std::string& Value) const {
  // Characters, not bytes: every byte but a UTF-8 continuation byte starts one.
  const auto Length = std::ranges::count_if(
      Value, [](char C) { return (static_cast<unsigned char>(C) & 0xC0) != 0x80; });
  if (FSize > 0 && Length > FSize)
    throw EDatabaseError(Format("Field '%s' takes at most %d characters; the value has %d",
                                {GetDisplayLabel(), int64_t{FSize}, int64_t{Length}}));
  return Value;
}

TFieldData TStringField::FloatToData(double Value) const {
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

std::string TFloatField::GetAsString() const {
  return GetIsNull() ? std::string() : FloatToStr(GetAsFloat());
}

double TFloatField::GetAsFloat() const {
  const auto* Number = std::get_if<double>(&GetData());
  return Number ? *Number : 0;
}

std::string TFloatField::GetDisplayText() const {
  return GetIsNull() ? std::string() : FormatFloat(FDisplayFormat, GetAsFloat());
}

TFieldData TFloatField::TextToData(const std::string& Value) const {
  if (Value.find_first_not_of(" \t") == std::string::npos)
    return {};
  return StrToFloat(Value);
}

}  // namespace zorv
