/*
 * The property tables of the standard controls, and the workings of the button, the edit, the
 * check box and the scroll bar, which wrap Qt widgets. Each of these four keeps its state in a
 * private record, so that properties can be read and set before a widget exists. The widget is
 * filled from that record when the window is created, and setters pass later changes on to it. In
 * the other direction a widget's signal is sent to the window as a command, and CNCommand takes
 * over the new state and fires the event.
 */
#include "platform/stdctrls/StdCtrls.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <algorithm>

#include "platform/controls/ControlProperties.h"
#include "platform/core/TypInfo.h"
#include "platform/stdctrls/qt/NativeControl.h"

namespace zorv {

struct TButton::TPrivate {
  std::string FCaption;
};

struct TEdit::TPrivate {
  std::string FText;
  bool FReadOnly = false;
  // Zero or less means that the control sets no limit of its own.
  int32_t FMaxLength = 0;
};

struct TCheckBox::TPrivate {
  std::string FCaption;
  bool FChecked = false;
};

// SetParams keeps FMax at or above FMin, and FPosition between FMin and MaxPosition(). Code that
// changes the range or the page size has to go through it.
struct TScrollBar::TPrivate {
  TScrollBarKind FKind = sbHorizontal;
  int32_t FMin = 0;
  int32_t FMax = 100;
  int32_t FPosition = 0;
  // Zero means that the bar has no page; SetPageSize turns negative values into zero.
  int32_t FPageSize = 0;
  int32_t FSmallChange = 1;
  // Sets the widget's page step only while FPageSize is zero.
  int32_t FLargeChange = 1;
};

const TIdentMap ComboBoxStyleIdents{"TComboBoxStyle",
                                    {{csDropDown, "csDropDown"},
                                     {csSimple, "csSimple"},
                                     {csDropDownList, "csDropDownList"},
                                     {csOwnerDrawFixed, "csOwnerDrawFixed"},
                                     {csOwnerDrawVariable, "csOwnerDrawVariable"}}};

const TIdentMap ScrollBarKindIdents{"TScrollBarKind",
                                    {{sbHorizontal, "sbHorizontal"}, {sbVertical, "sbVertical"}}};

namespace {

// The length a line edit takes when nothing limits it.
constexpr int QLineEditDefaultMaxLength = 32767;

// A string-list property, which the property builders do not make.
template <class C>
TPropInfo StringsProp(std::string_view Name, const std::vector<std::string>& (C::*Get)() const,
                      void (C::*Set)(const std::vector<std::string>&)) {
  // The accessors cast the instance to C without a check, so the property belongs only in the
  // table of C or of a class derived from it. Set expects the value to hold a vector of strings.
  TPropInfo Prop;
  Prop.Name = Name;
  Prop.Kind = tkStrings;
  Prop.Get = [Get](const TPersistent& Instance) {
    return TValue((static_cast<const C&>(Instance).*Get)());
  };
  Prop.Set = [Set](TPersistent& Instance, const TValue& Value) {
    (static_cast<C&>(Instance).*Set)(std::get<std::vector<std::string>>(Value));
  };
  return Prop;
}

// Whether Control is being read from a definition, when its events stay quiet.
bool Loading(const TComponent& Control) {
  return Control.GetComponentState().Contains(csLoading);
}

}  // namespace

const TClassInfo& TLabel::StaticClassInfo() {
  using L = TLabel;
  // The table is built on the first call and then shared. Taking the parent's table by a call
  // builds that one first, whatever the order in which source files are initialised. The values
  // that end the BoolProp entries equal the initial values in TLabel::TPrivate; keep the two
  // equal.
  static const TClassInfo Info{
      .Name = "TLabel",
      .Parent = &TCustomControl::StaticClassInfo(),
      .Create = ComponentCreator<L>(),
      .Properties = WithControlProperties(
          {BoolProp<L>("AutoSize", &L::GetAutoSize, &L::SetAutoSize, true),
           StringProp<L>("Caption", &L::GetCaption, &L::SetCaption),
           ComponentProp<L, TWinControl>("FocusControl", &L::GetFocusControl, &L::SetFocusControl),
           BoolProp<L>("Transparent", &L::GetTransparent, &L::SetTransparent, false),
           BoolProp<L>("WordWrap", &L::GetWordWrap, &L::SetWordWrap, false)})};
  return Info;
}

const TClassInfo& TButton::StaticClassInfo() {
  using B = TButton;
  static const TClassInfo Info{
      .Name = "TButton",
      .Parent = &TNativeControl::StaticClassInfo(),
      .Create = ComponentCreator<B>(),
      .Properties = WithControlProperties({StringProp<B>("Caption", &B::GetCaption, &B::SetCaption),
                                           EventProp<B, TNotifyEvent>("OnClick", &B::OnClick)})};
  return Info;
}

const TClassInfo& TEdit::StaticClassInfo() {
  using E = TEdit;
  // MaxLength has no entry in this table, so it is set from code through SetMaxLength.
  static const TClassInfo Info{
      .Name = "TEdit",
      .Parent = &TNativeControl::StaticClassInfo(),
      .Create = ComponentCreator<E>(),
      .Properties =
          WithControlProperties({BoolProp<E>("ReadOnly", &E::GetReadOnly, &E::SetReadOnly, false),
                                 StringProp<E>("Text", &E::GetText, &E::SetText),
                                 EventProp<E, TNotifyEvent>("OnChange", &E::OnChange)},
                                clWindow)};
  return Info;
}

const TClassInfo& TCheckBox::StaticClassInfo() {
  using K = TCheckBox;
  static const TClassInfo Info{.Name = "TCheckBox",
                               .Parent = &TNativeControl::StaticClassInfo(),
                               .Create = ComponentCreator<K>(),
                               .Properties = WithControlProperties(
                                   {StringProp<K>("Caption", &K::GetCaption, &K::SetCaption),
                                    BoolProp<K>("Checked", &K::GetChecked, &K::SetChecked, false),
                                    EventProp<K, TNotifyEvent>("OnClick", &K::OnClick)})};
  return Info;
}

const TClassInfo& TComboBox::StaticClassInfo() {
  using C = TComboBox;
  static const TClassInfo Info{
      .Name = "TComboBox",
      .Parent = &TNativeControl::StaticClassInfo(),
      .Create = ComponentCreator<C>(),
      .Properties = WithControlProperties(
          {EnumProp<C, TComboBoxStyle>("Style", &C::GetStyle, &C::SetStyle, ComboBoxStyleIdents,
                                       csDropDown),
           IntegerProp<C, int32_t>("DropDownCount", &C::GetDropDownCount, &C::SetDropDownCount, 8),
           IntegerProp<C, int32_t>("ItemHeight", &C::GetItemHeight, &C::SetItemHeight, 16),
           StringsProp<C>("Items", &C::GetItems, &C::SetItems),
           IntegerProp<C, int>("ItemIndex", &C::GetItemIndex, &C::SetItemIndex, -1),
           StringProp<C>("Text", &C::GetText, &C::SetText, &C::IsTextStored),
           EventProp<C, TNotifyEvent>("OnChange", &C::OnChange),
           EventProp<C, TDrawItemEvent>("OnDrawItem", &C::OnDrawItem)},
          clWindow)};
  return Info;
}

const TClassInfo& TScrollBar::StaticClassInfo() {
  using S = TScrollBar;
  // The numbers that end these entries equal the initial values in TScrollBar::TPrivate, so a
  // change to one needs the same change to the other.
  static const TClassInfo Info{
      .Name = "TScrollBar",
      .Parent = &TNativeControl::StaticClassInfo(),
      .Create = ComponentCreator<S>(),
      .Properties = WithControlProperties(
          {EnumProp<S, TScrollBarKind>("Kind", &S::GetKind, &S::SetKind, ScrollBarKindIdents,
                                       sbHorizontal),
           IntegerProp<S, int32_t>("LargeChange", &S::GetLargeChange, &S::SetLargeChange, 1),
           IntegerProp<S, int32_t>("Max", &S::GetMax, &S::SetMax, 100),
           IntegerProp<S, int32_t>("Min", &S::GetMin, &S::SetMin, 0),
           IntegerProp<S, int32_t>("PageSize", &S::GetPageSize, &S::SetPageSize, 0),
           IntegerProp<S, int32_t>("Position", &S::GetPosition, &S::SetPosition, 0),
           IntegerProp<S, int32_t>("SmallChange", &S::GetSmallChange, &S::SetSmallChange, 1),
           EventProp<S, TNotifyEvent>("OnChange", &S::OnChange)})};
  return Info;
}

TButton::TButton(TComponent* AOwner) : TNativeControl(AOwner), d(std::make_unique<TPrivate>()) {
  SetBounds(0, 0, 75, 25);
}

TButton::~TButton() = default;

const std::string& TButton::GetCaption() const {
  return d->FCaption;
}

void TButton::SetCaption(const std::string& Value) {
  d->FCaption = Value;
  // Without a widget the caption is only stored, and CreateNative hands it to the button later.
  if (auto* Button = NativeOf<QPushButton>(*this))
    Button->setText(QString::fromStdString(Value));
}

void TButton::CreateNative() {
  TWindowWidget* Window = WindowOf(*this);
  auto* Button = new QPushButton(QString::fromStdString(d->FCaption), Window);
  // The handler holds the window's handle, not the control, and Qt drops the connection when the
  // window widget is destroyed.
  QObject::connect(Button, &QPushButton::clicked, Window,
                   [Wnd = Window->GetHandle()] { NotifyControl(Wnd, BN_CLICKED); });
}

void TButton::CNCommand(TMessage& Message) {
  if (Message.WParam == BN_CLICKED)
    Click();
}

TEdit::TEdit(TComponent* AOwner) : TNativeControl(AOwner), d(std::make_unique<TPrivate>()) {
  SetBounds(0, 0, 121, 21);
  // Its text sits on the window colour whatever the parent's colour (a new control's own).
  SetParentColor(false);
}

TEdit::~TEdit() = default;

const std::string& TEdit::GetText() const {
  return d->FText;
}

bool TEdit::GetReadOnly() const {
  return d->FReadOnly;
}

int32_t TEdit::GetMaxLength() const {
  return d->FMaxLength;
}

// UpdateEditable and CreateNative both ask this method and not the field, so the rule for when the
// text can be edited stands in one place.
bool TEdit::CanEdit() const {
  return !d->FReadOnly;
}

void TEdit::SetText(const std::string& Value) {
  // Setting the same text again neither touches the widget, where it would move the caret, nor
  // fires OnChange.
  if (Value == d->FText)
    return;
  d->FText = Value;
  // QLineEdit::setText does not emit textEdited, the signal CreateNative connects, so this change
  // does not come back as a command and OnChange fires once, from the call below.
  if (auto* Edit = NativeOf<QLineEdit>(*this))
    Edit->setText(QString::fromStdString(Value));
  Change();
}

void TEdit::SetReadOnly(bool Value) {
  d->FReadOnly = Value;
  UpdateEditable();
}

void TEdit::SetMaxLength(int32_t Value) {
  // Qt's edit sets its text anew on every new limit, which tells readers of a text change and a
  // caret move; a data edit sets the limit each time it takes the focus, and a caret move before
  // the focus event keeps readers from announcing the edit.
  if (Value == d->FMaxLength)
    return;
  d->FMaxLength = Value;
  // The widget needs a real number: SetMaxLength(20) passes 20 on, while 0 or -1 restores Qt's
  // default length.
  if (auto* Edit = NativeOf<QLineEdit>(*this))
    Edit->setMaxLength(Value > 0 ? Value : QLineEditDefaultMaxLength);
}

void TEdit::Change() {
  if (OnChange.Assigned())
    OnChange(this);
}

void TEdit::UpdateEditable() {
  if (auto* Edit = NativeOf<QLineEdit>(*this))
    Edit->setReadOnly(!CanEdit());
}

void TEdit::CreateNative() {
  TWindowWidget* Window = WindowOf(*this);
  auto* Edit = new QLineEdit(QString::fromStdString(d->FText), Window);
  // A new Qt edit has not yet told where its caret is, so the first time it takes the focus from
  // the keyboard it tells readers of a caret move before the focus event; a reader then takes
  // the edit for the one it is already on and does not announce it. Telling the caret now, while
  // the edit has no focus, keeps the focus event first.
  Edit->setCursorPosition(Edit->cursorPosition());
  Edit->setReadOnly(!CanEdit());
  // A new line edit already has the default length, so only a limit above zero has to be set.
  if (d->FMaxLength > 0)
    Edit->setMaxLength(d->FMaxLength);
  // Signals textEdited and not textChanged: it is emitted for the user's typing but not for
  // setText, which SetText follows with its own Change.
  QObject::connect(Edit, &QLineEdit::textEdited, Window,
                   [Wnd = Window->GetHandle()] { NotifyControl(Wnd, EN_CHANGE); });
  // CNCommand below ignores this code, so Return changes nothing in a plain edit.
  QObject::connect(Edit, &QLineEdit::returnPressed, Window,
                   [Wnd = Window->GetHandle()] { NotifyControl(Wnd, EN_RETURN); });
}

void TEdit::CNCommand(TMessage& Message) {
  if (Message.WParam != EN_CHANGE)
    return;
  if (const auto* Edit = NativeOf<QLineEdit>(*this)) {
    // The command carries no text; the widget's current text is read when the command is handled.
    d->FText = Edit->text().toStdString();
    Change();
  }
}

TCheckBox::TCheckBox(TComponent* AOwner) : TNativeControl(AOwner), d(std::make_unique<TPrivate>()) {
  SetBounds(0, 0, 97, 17);
}

TCheckBox::~TCheckBox() = default;

const std::string& TCheckBox::GetCaption() const {
  return d->FCaption;
}

bool TCheckBox::GetChecked() const {
  return d->FChecked;
}

void TCheckBox::SetCaption(const std::string& Value) {
  d->FCaption = Value;
  if (auto* Box = NativeOf<QCheckBox>(*this))
    Box->setText(QString::fromStdString(Value));
}

// A change made by the program counts as a click, as one made by the user does, except while the
// control is being loaded. Setting the present state again does nothing.
void TCheckBox::SetChecked(bool Value) {
  if (Value == d->FChecked)
    return;
  d->FChecked = Value;
  // QCheckBox::setChecked does not emit clicked, so no command follows and Click runs once, from
  // the call below.
  if (auto* Box = NativeOf<QCheckBox>(*this))
    Box->setChecked(Value);
  if (!Loading(*this))
    Click();
}

void TCheckBox::CreateNative() {
  TWindowWidget* Window = WindowOf(*this);
  auto* Box = new QCheckBox(QString::fromStdString(d->FCaption), Window);
  Box->setChecked(d->FChecked);
  QObject::connect(Box, &QCheckBox::clicked, Window,
                   [Wnd = Window->GetHandle()] { NotifyControl(Wnd, BN_CLICKED); });
}

void TCheckBox::CNCommand(TMessage& Message) {
  const auto* Box = NativeOf<QCheckBox>(*this);
  // A click that leaves the box in the state already stored is no change and fires nothing.
  if (Message.WParam != BN_CLICKED || !Box || Box->isChecked() == d->FChecked)
    return;
  d->FChecked = Box->isChecked();
  Click();
}

TScrollBar::TScrollBar(TComponent* AOwner)
    : TNativeControl(AOwner), d(std::make_unique<TPrivate>()) {
  SetBounds(0, 0, 121, 16);
}

TScrollBar::~TScrollBar() = default;

TScrollBarKind TScrollBar::GetKind() const {
  return d->FKind;
}

int32_t TScrollBar::GetMin() const {
  return d->FMin;
}

// A minimum above the maximum pulls the maximum up with it: from 0..100 at position 0, SetMin(120)
// gives the range 120..120 and position 120, and OnChange fires.
void TScrollBar::SetMin(int32_t Value) {
  SetParams(d->FPosition, Value, d->FMax);
}

int32_t TScrollBar::GetMax() const {
  return d->FMax;
}

void TScrollBar::SetMax(int32_t Value) {
  SetParams(d->FPosition, d->FMin, Value);
}

int32_t TScrollBar::GetPosition() const {
  return d->FPosition;
}

// The position is clamped to the range of the moment, so a wider range has to be set first. With
// 0..100, SetPosition(150) stops at 100, and a later SetMax(200) leaves it there.
void TScrollBar::SetPosition(int32_t Value) {
  SetParams(Value, d->FMin, d->FMax);
}

int32_t TScrollBar::GetPageSize() const {
  return d->FPageSize;
}

int32_t TScrollBar::GetSmallChange() const {
  return d->FSmallChange;
}

int32_t TScrollBar::GetLargeChange() const {
  return d->FLargeChange;
}

void TScrollBar::SetKind(TScrollBarKind Value) {
  d->FKind = Value;
  UpdateNative();
}

void TScrollBar::SetPageSize(int32_t Value) {
  d->FPageSize = std::max(Value, 0);
  // A larger page lowers the highest position, so the present one is clamped again: at 100 in
  // 0..100, a page of 10 moves it to 91.
  SetParams(d->FPosition, d->FMin, d->FMax);
  UpdateNative();
}

void TScrollBar::SetSmallChange(int32_t Value) {
  d->FSmallChange = Value;
  UpdateNative();
}

void TScrollBar::SetLargeChange(int32_t Value) {
  d->FLargeChange = Value;
  UpdateNative();
}

// All changes of range and position made by the program meet here. Position changes during loading
// stay quiet, and so does a call that leaves the position where it was.
void TScrollBar::SetParams(int32_t APosition, int32_t AMin, int32_t AMax) {
  d->FMin = AMin;
  // The limits are stored before the position is clamped because MaxPosition reads them. Its
  // result is never below FMin, as std::clamp requires of its bounds.
  d->FMax = std::max(AMax, AMin);
  const int32_t Position = std::clamp(APosition, d->FMin, MaxPosition());
  const bool Moved = Position != d->FPosition;
  d->FPosition = Position;
  // The widget is updated before OnChange fires, so a handler finds the control and its bar in
  // agreement.
  UpdateNative();
  if (Moved && !Loading(*this))
    Change();
}

// The highest position is the one at which the page ends on FMax. In 0..100 a page of 10 gives 91,
// since it covers 91 to 100; a page of 200 would give -99 and is held at FMin.
int32_t TScrollBar::MaxPosition() const {
  return d->FPageSize > 0 ? std::max(d->FMin, d->FMax - d->FPageSize + 1) : d->FMax;
}

void TScrollBar::Change() {
  if (OnChange.Assigned())
    OnChange(this);
}

void TScrollBar::UpdateNative() {
  auto* Bar = NativeOf<QScrollBar>(*this);
  // Setters may run before the window exists; TNativeControl::CreateWnd calls this method again
  // once the widget is there.
  if (!Bar)
    return;
  // The widget follows the control here; only the user's moves are to come back as messages.
  const QSignalBlocker Quiet(Bar);
  Bar->setOrientation(d->FKind == sbHorizontal ? Qt::Horizontal : Qt::Vertical);
  // Qt inverts a scroll bar's keys so that Up moves a vertical one towards its minimum, which
  // would make Left move a horizontal one towards its maximum.
  Bar->setInvertedControls(d->FKind == sbVertical);
  // The range goes before the value, because Qt clamps a new value to the range the bar has at
  // that moment.
  Bar->setRange(d->FMin, MaxPosition());
  Bar->setSingleStep(d->FSmallChange);
  // With a page, clicking the trough or pressing Page Down moves by that page and LargeChange has
  // no effect.
  Bar->setPageStep(d->FPageSize > 0 ? d->FPageSize : d->FLargeChange);
  Bar->setValue(d->FPosition);
}

// Range, steps and value are not set here: UpdateNative fills them in right after, with the
// signals blocked.
void TScrollBar::CreateNative() {
  TWindowWidget* Window = WindowOf(*this);
  auto* Bar = new QScrollBar(Window);
  // Qt's scroll bars take no focus, since they usually serve a view that does; this one stands
  // alone, so Tab reaches it and the arrows, Page Up, Page Down, Home and End move it.
  Bar->setFocusPolicy(Qt::StrongFocus);
  QObject::connect(Bar, &QScrollBar::valueChanged, Window, [Wnd = Window->GetHandle()](int Value) {
    NotifyControl(Wnd, SBN_POSCHANGE, Value);
  });
}

void TScrollBar::CNCommand(TMessage& Message) {
  // A position equal to the stored one has nothing to report.
  if (Message.WParam != SBN_POSCHANGE || Message.LParam == d->FPosition)
    return;
  // The position is stored without SetParams: the widget already shows it and has kept it inside
  // the range that UpdateNative gave it.
  d->FPosition = static_cast<int32_t>(Message.LParam);
  Change();
}

}  // namespace zorv
