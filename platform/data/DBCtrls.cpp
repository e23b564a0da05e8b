/*
 * Connects a text edit and a row of buttons to a dataset through data links. TFieldDataLink
 * narrows a link to one named field and remembers whether the control holds an edit not yet
 * written. TDBEdit handles that link's events: text goes from the field to the edit in DataChange,
 * and back in UpdateData when Enter, the loss of focus or the dataset asks for it. TDBNavigator
 * passes clicks on to the dataset and works out anew which buttons are enabled when its link
 * reports a change.
 */
#include "platform/data/DBCtrls.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>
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

// Indexed by TNavigateBtn, so the rows keep the order of that enumeration: index 5 is nbDelete and
// gives "Delete record".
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
  // Scrolls and layout changes arrive here too, as the base reactions forward them. A single field
  // write goes to RecordChanged instead and leaves the buttons alone.
  void DataSetChanged() override { FNavigator->UpdateButtons(); }

 private:
  TDBNavigator* const FNavigator;
};

struct TFieldDataLink::TPrivate {
  std::string FFieldName;
  // True from Modified until the edit is written or dropped; without it UpdateData raises no
  // event.
  bool FModified = false;
};

struct TDBEdit::TPrivate {
  TFieldDataLink FDataLink;
  bool FFocused = false;
  // Set while the text is being taken from the field, and while the dataset goes into edit state
  // for what the user typed, whose text is not to be replaced meanwhile.
  bool FShowingField = false;
  bool FTyping = false;
};

struct TDBNavigator::TPrivate {
  explicit TPrivate(TDBNavigator* Navigator) : FDataLink(Navigator) {}

  // Built while the navigator's own d is still unset, so the link only stores the pointer; being
  // detached, it calls nothing back before SetDataSource.
  TNavDataLink FDataLink;
  std::array<TButton*, NavigateButtonCount> FButtons{};
  bool FConfirmDelete = true;
};

const TClassInfo& TFieldDataLink::StaticClassInfo() {
  static const TClassInfo Info{.Name = "TFieldDataLink", .Parent = &TDataLink::StaticClassInfo()};
  return Info;
}

TFieldDataLink::TFieldDataLink() : d(std::make_unique<TPrivate>()) {}

TFieldDataLink::~TFieldDataLink() = default;

const std::string& TFieldDataLink::GetFieldName() const {
  return d->FFieldName;
}

// A pending edit was meant for the former field, so it is dropped before the control is told to
// show the new one.
void TFieldDataLink::SetFieldName(const std::string& Value) {
  d->FFieldName = Value;
  d->FModified = false;
  Raise(OnDataChange, this);
}

// Looked up by name at each call rather than kept, so no pointer outlives the fields a dataset
// frees when it closes.
TField* TFieldDataLink::GetField() const {
  const TDataSet* DataSet = GetActive() ? GetDataSet() : nullptr;
  return DataSet && !d->FFieldName.empty() ? DataSet->FindField(d->FFieldName) : nullptr;
}

bool TFieldDataLink::GetCanModify() const {
  // The order matters: a field is found only through a dataset, so GetDataSet is not null by the
  // time it is dereferenced.
  return GetActive() && !GetReadOnly() && GetField() && GetDataSet()->GetCanModify();
}

bool TFieldDataLink::Edit() {
  if (GetCanModify() && !GetEditing())
    GetDataSet()->Edit();
  // Read again rather than assumed: the dataset's change of state updates the link's flag, and a
  // link that may not modify just reports what it already had.
  return GetEditing();
}

void TFieldDataLink::Modified() {
  d->FModified = true;
}

// No field stands for the whole record, which passes the filter in RecordChanged. The dataset's
// state is left as it is.
void TFieldDataLink::Reset() {
  RecordChanged(nullptr);
}

// OnActiveChange comes first, so that a control has settled whether it can be edited before it
// shows the value.
void TFieldDataLink::ActiveChanged() {
  d->FModified = false;
  Raise(OnActiveChange, this);
  Raise(OnDataChange, this);
}

void TFieldDataLink::EditingChanged() {
  Raise(OnEditingChange, this);
}

void TFieldDataLink::RecordChanged(TField* Field) {
  // A write to another field of the record must not cost this control its pending edit.
  if (Field && Field != GetField())
    return;
  d->FModified = false;
  Raise(OnDataChange, this);
}

void TFieldDataLink::UpdateData() {
  if (!d->FModified)
    return;
  Raise(OnUpdateData, this);
  // Cleared only after the handler returns: when the field refuses the text with an exception, the
  // edit stays pending and the next UpdateRecord tries it again.
  d->FModified = false;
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

TDBEdit::TDBEdit(TComponent* AOwner) : TEdit(AOwner), d(std::make_unique<TPrivate>()) {
  d->FDataLink.OnDataChange = TNotifyEvent(this, &TDBEdit::DataChange);
  d->FDataLink.OnActiveChange = TNotifyEvent(this, &TDBEdit::ActiveChange);
  d->FDataLink.OnUpdateData = TNotifyEvent(this, &TDBEdit::UpdateData);
  // Needed here because the base constructor cannot reach this class's CanEdit. With no data
  // source yet, CanEdit is false.
  UpdateEditable();
}

TDBEdit::~TDBEdit() = default;

TDataSource* TDBEdit::GetDataSource() const {
  return d->FDataLink.GetDataSource();
}

// The link raises events only when its Active flag flips. Going from one open source to another
// flips nothing, so both handlers are called directly.
void TDBEdit::SetDataSource(TDataSource* Value) {
  d->FDataLink.SetDataSource(Value);
  ActiveChange(this);
  DataChange(this);
}

const std::string& TDBEdit::GetDataField() const {
  return d->FDataLink.GetFieldName();
}

void TDBEdit::SetDataField(const std::string& Value) {
  d->FDataLink.SetFieldName(Value);
  // SetFieldName has the value shown anew, but whether the edit is editable also depends on the
  // field being found.
  UpdateEditable();
}

TField* TDBEdit::GetField() const {
  return d->FDataLink.GetField();
}

bool TDBEdit::CanEdit() const {
  return TEdit::CanEdit() && d->FDataLink.GetCanModify();
}

void TDBEdit::Change() {
  // Text set by DataChange passes through here as well; counting it as an edit would write the
  // field's own display text back into it.
  if (!d->FShowingField && d->FDataLink.GetEditing())
    d->FDataLink.Modified();
  TEdit::Change();
}

void TDBEdit::CNCommand(TMessage& Message) {
  if (Message.WParam == EN_RETURN) {
    d->FDataLink.UpdateRecord();
    return;
  }
  // The typed text is already in the edit at this point. On an empty dataset Edit turns into an
  // insert, whose data change would have DataChange replace that text with the new record's value;
  // FTyping prevents it. Editing starts before the base handles the message, so that a Change it
  // leads to finds the link editing.
  if (Message.WParam == EN_CHANGE && !d->FDataLink.GetEditing()) {
    const TFlagScope Typing(d->FTyping);
    d->FDataLink.Edit();
  }
  TEdit::CNCommand(Message);
}

void TDBEdit::CMEnter(TMessage& Message) {
  TEdit::CMEnter(Message);
  // Set before DataChange, which picks the text to edit instead of the display text by this flag.
  d->FFocused = true;
  DataChange(this);
}

void TDBEdit::CMExit(TMessage& Message) {
  TEdit::CMExit(Message);
  // Cleared before the write, so that the display text is shown whether the write succeeds or
  // Reset follows a failure.
  d->FFocused = false;
  try {
    d->FDataLink.UpdateRecord();
  } catch (...) {
    // The refused text goes, so that the edit shows what the record holds; the error still
    // reaches the user.
    d->FDataLink.Reset();
    throw;
  }
  // The link does not hear of its own field write, so the value as the field now formats it has to
  // be fetched here.
  DataChange(this);
}

void TDBEdit::WndProc(TMessage& Message) {
  // Escape is consumed only while the link edits; otherwise it goes on to the base. The dataset
  // stays in its edit state.
  if (Message.Msg == WM_KEYDOWN && Message.WParam == VK_ESCAPE && d->FDataLink.GetEditing()) {
    d->FDataLink.Reset();
    return;
  }
  TEdit::WndProc(Message);
}

void TDBEdit::DataChange(TObject*) {
  if (d->FTyping)
    return;
  const TField* Field = d->FDataLink.GetField();
  const auto* Text = dynamic_cast<const TStringField*>(Field);
  // Set before the text and renewed each time, since another field may have another Size; a field
  // that is not a TStringField gives 0.
  SetMaxLength(Text ? Text->GetSize() : 0);
  const TFlagScope Showing(d->FShowingField);
  if (!Field)
    SetText({});
  else if (d->FFocused && d->FDataLink.GetCanModify())
    SetText(Field->GetAsString());
  else
    SetText(Field->GetDisplayText());
}

void TDBEdit::ActiveChange(TObject*) {
  UpdateEditable();
}

// An exception from SetAsString passes through the link to whoever asked for the write, which
// keeps a dataset's Post from going on.
void TDBEdit::UpdateData(TObject*) {
  if (TField* Field = d->FDataLink.GetField())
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
    : TWinControl(AOwner), d(std::make_unique<TPrivate>(this)) {
  for (int I = 0; I < NavigateButtonCount; ++I) {
    auto* Button = new TButton(this);
    Button->SetCaption(NavigateButtonLooks[static_cast<size_t>(I)].Caption);
    Button->SetHint(NavigateButtonLooks[static_cast<size_t>(I)].Hint);
    Button->OnClick = TNotifyEvent(this, &TDBNavigator::ButtonClick);
    d->FButtons[static_cast<size_t>(I)] = Button;
  }
  // A second loop, because AlignControls uses the whole array: it has to be filled before a button
  // gets a parent, which may start an alignment.
  for (TButton* Button : d->FButtons)
    Button->SetParent(this);
  SetBounds(0, 0, 240, 25);
  UpdateButtons();
}

// The link goes first, so that no notice reaches the buttons while they are freed.
TDBNavigator::~TDBNavigator() = default;

TDataSource* TDBNavigator::GetDataSource() const {
  return d->FDataLink.GetDataSource();
}

void TDBNavigator::SetDataSource(TDataSource* Value) {
  d->FDataLink.SetDataSource(Value);
  // Called directly because a change between two open sources flips no flag of the link.
  UpdateButtons();
}

bool TDBNavigator::GetConfirmDelete() const {
  return d->FConfirmDelete;
}

void TDBNavigator::SetConfirmDelete(bool Value) {
  d->FConfirmDelete = Value;
}

// Index has to be one of the enumerators; the array access does not check it.
TButton* TDBNavigator::GetButton(TNavigateBtn Index) const {
  return d->FButtons[Index];
}

// Does not look at whether the button is enabled, so a call from code meets the dataset's own
// checks and their exceptions. Without an open dataset it does nothing.
void TDBNavigator::BtnClick(TNavigateBtn Index) {
  TDataSet* DataSet = d->FDataLink.GetActive() ? d->FDataLink.GetDataSet() : nullptr;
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
      if (!d->FConfirmDelete ||
          MessageDlg("Delete record?", mtConfirmation, {mbYes, mbNo}) == mrYes)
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

// A button's place in FButtons is its TNavigateBtn value; a sender that is not among them is
// ignored.
void TDBNavigator::ButtonClick(TObject* Sender) {
  const auto Found = std::find(d->FButtons.begin(), d->FButtons.end(), Sender);
  if (Found != d->FButtons.end())
    BtnClick(static_cast<TNavigateBtn>(Found - d->FButtons.begin()));
}

void TDBNavigator::AlignControls(TRect& Rect) {
  const int32_t Width = GetClientWidth();
  const int32_t Height = GetClientHeight();
  for (int I = 0; I < NavigateButtonCount; ++I) {
    // Each edge is computed from the full width, so neighbours meet without gaps and the last
    // button ends at the border. A width of 245 gives edges 0, 24, 49, 73 and so on to 245, with
    // buttons 24 or 25 wide.
    const int32_t Left = I * Width / NavigateButtonCount;
    const int32_t Right = (I + 1) * Width / NavigateButtonCount;
    d->FButtons[static_cast<size_t>(I)]->SetBounds(Left, 0, Right - Left, Height);
  }
  TWinControl::AlignControls(Rect);
}

void TDBNavigator::UpdateButtons() {
  const TDataSet* DataSet = d->FDataLink.GetActive() ? d->FDataLink.GetDataSet() : nullptr;
  const bool Active = DataSet != nullptr;
  const bool Editing = d->FDataLink.GetEditing();
  const bool Bof = !Active || DataSet->GetBof();
  const bool Eof = !Active || DataSet->GetEof();
  const bool CanModify = Active && DataSet->GetCanModify();
  // Listed in the order of TNavigateBtn. An empty dataset has both Bof and Eof, which disables the
  // four moves and Delete but leaves Insert and Edit to CanModify.
  const std::array<bool, NavigateButtonCount> Enabled{
      !Bof,    !Bof,    !Eof,  !Eof, CanModify, CanModify && !(Bof && Eof), CanModify && !Editing,
      Editing, Editing, Active};
  for (int I = 0; I < NavigateButtonCount; ++I)
    d->FButtons[static_cast<size_t>(I)]->SetEnabled(Enabled[static_cast<size_t>(I)]);
}

}  // namespace zorv
