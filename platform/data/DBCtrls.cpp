#include "platform/data/DBCtrls.h"

#include <algorithm>
#include <utility>

#include "platform/controls/ControlProperties.h"
#include "platform/core/TypInfo.h"
#include "platform/core/private/FlagScope.h"
#include "platform/data/DataSet.h"
#include "platform/data/DataSource.h"
#include "platform/data/Field.h"
#include "platform/stdctrls/Dialogs.h"
#include "platform/windows/Messages.h"

namespace zorv {

namespace {

struct TNavigateButtonLook {
  const char* Caption;
  const char* Hint;
};

constexpr std::array<TNavigateButtonLook, NavigateButtonCount> NavigateButtonLooks{{
    {"|\u25C0", "First record"},
    {"\u25C0", "Prior record"},
    {"\u25B6", "Next record"},
    {"\u25B6|", "Last record"},
    {"+", "Insert record"},
    {"\u2212", "Delete record"},
    {"\u25B2", "Edit record"},
    {"\u2713", "Post edit"},
    {"\u2717", "Cancel edit"},
    {"\u21BB", "Refresh data"},
}};

}  // namespace

// The navigator's link: every change of the dataset's state or position may enable or disable
// buttons.
class TNavDataLink : public TDataLink {
 public:
  explicit TNavDataLink(TDBNavigator* Navigator) : FNavigator(Navigator) {}

 protected:
  void ActiveChanged() override { FNavigator->UpdateButtons(); }
  void EditingChanged() override { FNavigator->UpdateButtons(); }
  void DataSetChanged() override { FNavigator->UpdateButtons(); }

 private:
  TDBNavigator* const FNavigator;
};

const TClassInfo& TFieldDataLink::StaticClassInfo() {
  static const TClassInfo Info{.Name = "TFieldDataLink", .Parent = &TDataLink::StaticClassInfo()};
  return Info;
}

void TFieldDataLink::SetFieldName(const std::string& Value) {
  FFieldName = Value;
  FModified = false;
  Raise(OnDataChange, this);
}

TField* TFieldDataLink::GetField() const {
  const TDataSet* DataSet = GetActive() ? GetDataSet() : nullptr;
  return DataSet && !FFieldName.empty() ? DataSet->FindField(FFieldName) : nullptr;
}

bool TFieldDataLink::GetCanModify() const {
  return GetActive() && !GetReadOnly() && GetField() && GetDataSet()->GetCanModify();
}

bool TFieldDataLink::Edit() {
  if (GetCanModify() && !GetEditing())
    GetDataSet()->Edit();
  return GetEditing();
}

void TFieldDataLink::Modified() {
  FModified = true;
}

void TFieldDataLink::Reset() {
  RecordChanged(nullptr);
}

void TFieldDataLink::ActiveChanged() {
  FModified = false;
  Raise(OnActiveChange, this);
  Raise(OnDataChange, this);
}

void TFieldDataLink::EditingChanged() {
  Raise(OnEditingChange, this);
}

void TFieldDataLink::RecordChanged(TField* Field) {
  if (Field && Field != GetField())
    return;
  FModified = false;
  Raise(OnDataChange, this);
}

void TFieldDataLink::UpdateData() {
  if (!FModified)
    return;
  Raise(OnUpdateData, this);
  FModified = false;
}

void TFieldDataLink::Raise(const TNotifyEvent& Event, TObject* Sender) {
  if (Event.Assigned())
    Event(Sender);
}

// A data-aware edit publishes what an edit does but its text, which comes from the field.
const TClassInfo& TDBEdit::StaticClassInfo() {
  using E = TDBEdit;
  static const TClassInfo Info{
      .Name = "TDBEdit",
      .Parent = &TNativeControl::StaticClassInfo(),
      .Create = ComponentCreator<E>(),
      .Properties = WithControlProperties(
          {StringProp<E>("DataField", &E::GetDataField, &E::SetDataField),
           ComponentProp<E, TDataSource>("DataSource", &E::GetDataSource, &E::SetDataSource),
           BoolProp<E>("ReadOnly", &E::GetReadOnly, &E::SetReadOnly, false),
           EventProp<E, TNotifyEvent>("OnChange", &E::OnChange)},
          clWindow)};
  return Info;
}

TDBEdit::TDBEdit(TComponent* AOwner)
    : TEdit(AOwner), FDataLink(std::make_unique<TFieldDataLink>()) {
  FDataLink->OnDataChange = TNotifyEvent(this, &TDBEdit::DataChange);
  FDataLink->OnActiveChange = TNotifyEvent(this, &TDBEdit::ActiveChange);
  FDataLink->OnUpdateData = TNotifyEvent(this, &TDBEdit::UpdateData);
  UpdateEditable();
}

TDBEdit::~TDBEdit() = default;

void TDBEdit::SetDataSource(TDataSource* Value) {
  FDataLink->SetDataSource(Value);
  ActiveChange(this);
  DataChange(this);
}

void TDBEdit::SetDataField(const std::string& Value) {
  FDataLink->SetFieldName(Value);
  UpdateEditable();
}

bool TDBEdit::CanEdit() const {
  return TEdit::CanEdit() && FDataLink->GetCanModify();
}

void TDBEdit::Change() {
  if (!FShowingField && FDataLink->GetEditing())
    FDataLink->Modified();
  TEdit::Change();
}

void TDBEdit::CNCommand(TMessage& Message) {
  if (Message.WParam == EN_RETURN) {
    FDataLink->UpdateRecord();
    return;
  }
  if (Message.WParam == EN_CHANGE && !FDataLink->GetEditing()) {
    const TFlagScope Typing(FTyping);
    FDataLink->Edit();
  }
  TEdit::CNCommand(Message);
}

void TDBEdit::CMEnter(TMessage& Message) {
  TEdit::CMEnter(Message);
  FFocused = true;
  DataChange(this);
}

void TDBEdit::CMExit(TMessage& Message) {
  TEdit::CMExit(Message);
  FFocused = false;
  try {
    FDataLink->UpdateRecord();
  } catch (...) {
    // The refused text goes, so that the edit shows what the record holds; the error still
    // reaches the user.
    FDataLink->Reset();
    throw;
  }
  DataChange(this);
}

void TDBEdit::WndProc(TMessage& Message) {
  if (Message.Msg == WM_KEYDOWN && Message.WParam == VK_ESCAPE && FDataLink->GetEditing()) {
    FDataLink->Reset();
    return;
  }
  TEdit::WndProc(Message);
}

void TDBEdit::DataChange(TObject*) {
  if (FTyping)
    return;
  const TField* Field = FDataLink->GetField();
  const auto* Text = dynamic_cast<const TStringField*>(Field);
  SetMaxLength(Text ? Text->GetSize() : 0);
  const TFlagScope Showing(FShowingField);
  if (!Field)
    SetText({});
  else if (FFocused && FDataLink->GetCanModify())
    SetText(Field->GetAsString());
  else
    SetText(Field->GetDisplayText());
}

void TDBEdit::ActiveChange(TObject*) {
  UpdateEditable();
}

void TDBEdit::UpdateData(TObject*) {
  if (TField* Field = FDataLink->GetField())
    Field->SetAsString(GetText());
}

const TClassInfo& TDBNavigator::StaticClassInfo() {
  using N = TDBNavigator;
  static const TClassInfo Info{
      .Name = "TDBNavigator",
      .Parent = &TWinControl::StaticClassInfo(),
      .Create = ComponentCreator<N>(),
      .Properties = WithControlProperties(
          {BoolProp<N>("ConfirmDelete", &N::GetConfirmDelete, &N::SetConfirmDelete, true),
           ComponentProp<N, TDataSource>("DataSource", &N::GetDataSource, &N::SetDataSource)})};
  return Info;
}

TDBNavigator::TDBNavigator(TComponent* AOwner)
    : TWinControl(AOwner), FDataLink(std::make_unique<TNavDataLink>(this)) {
  for (int I = 0; I < NavigateButtonCount; ++I) {
    auto* Button = new TButton(this);
    Button->SetCaption(NavigateButtonLooks[static_cast<size_t>(I)].Caption);
    Button->SetHint(NavigateButtonLooks[static_cast<size_t>(I)].Hint);
    Button->OnClick = TNotifyEvent(this, &TDBNavigator::ButtonClick);
    FButtons[static_cast<size_t>(I)] = Button;
  }
  for (TButton* Button : FButtons)
    Button->SetParent(this);
  SetBounds(0, 0, 240, 25);
  UpdateButtons();
}

// The link goes first, so that no notice reaches the buttons while they are freed.
TDBNavigator::~TDBNavigator() = default;

TDataSource* TDBNavigator::GetDataSource() const {
  return FDataLink->GetDataSource();
}

void TDBNavigator::SetDataSource(TDataSource* Value) {
  FDataLink->SetDataSource(Value);
  UpdateButtons();
}

void TDBNavigator::BtnClick(TNavigateBtn Index) {
  TDataSet* DataSet = FDataLink->GetActive() ? FDataLink->GetDataSet() : nullptr;
  if (!DataSet)
    return;
  switch (Index) {
    case nbFirst:
      DataSet->First();
      break;
    case nbPrior:
      DataSet->Prior();
      break;
    case nbNext:
      DataSet->Next();
      break;
    case nbLast:
      DataSet->Last();
      break;
    case nbInsert:
      DataSet->Insert();
      break;
    case nbDelete:
      if (!FConfirmDelete || MessageDlg("Delete record?", mtConfirmation, {mbYes, mbNo}) == mrYes)
        DataSet->Delete();
      break;
    case nbEdit:
      DataSet->Edit();
      break;
    case nbPost:
      DataSet->Post();
      break;
    case nbCancel:
      DataSet->Cancel();
      break;
    case nbRefresh:
      DataSet->Refresh();
      break;
  }
}

void TDBNavigator::ButtonClick(TObject* Sender) {
  const auto Found = std::find(FButtons.begin(), FButtons.end(), Sender);
  if (Found != FButtons.end())
    BtnClick(static_cast<TNavigateBtn>(Found - FButtons.begin()));
}

void TDBNavigator::AlignControls(TRect& Rect) {
  const int32_t Width = GetClientWidth();
  const int32_t Height = GetClientHeight();
  for (int I = 0; I < NavigateButtonCount; ++I) {
    const int32_t Left = I * Width / NavigateButtonCount;
    const int32_t Right = (I + 1) * Width / NavigateButtonCount;
    FButtons[static_cast<size_t>(I)]->SetBounds(Left, 0, Right - Left, Height);
  }
  TWinControl::AlignControls(Rect);
}

void TDBNavigator::UpdateButtons() {
  const TDataSet* DataSet = FDataLink->GetActive() ? FDataLink->GetDataSet() : nullptr;
  const bool Active = DataSet != nullptr;
  const bool Editing = FDataLink->GetEditing();
  const bool Bof = !Active || DataSet->GetBof();
  const bool Eof = !Active || DataSet->GetEof();
  const bool CanModify = Active && DataSet->GetCanModify();
  const std::array<bool, NavigateButtonCount> Enabled{
      !Bof,    !Bof,    !Eof,  !Eof, CanModify, CanModify && !(Bof && Eof), CanModify && !Editing,
      Editing, Editing, Active};
  for (int I = 0; I < NavigateButtonCount; ++I)
    FButtons[static_cast<size_t>(I)]->SetEnabled(Enabled[static_cast<size_t>(I)]);
}

}  // namespace zorv
