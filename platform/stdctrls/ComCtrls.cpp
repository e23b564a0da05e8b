/*
 * Implements the up-down control, a pair of arrows that steps a number shown in an associated
 * control, and the class information of the up-down, page control and tab sheet. Arrow clicks and
 * the associate's Up and Down keys both send UDN_DELTAPOS to the up-down's window; CNCommand turns
 * it into Step, which ends in SetPosition. The position lives in two places, FPosition and the
 * text of an associated edit: GetPosition takes in what was typed, and UpdateAssociate writes the
 * number back.
 */
#include "platform/stdctrls/ComCtrls.h"

#include <QKeyEvent>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <charconv>

#include "platform/controls/ControlProperties.h"
#include "platform/core/TypInfo.h"
#include "platform/stdctrls/qt/NativeControl.h"

namespace zorv {

struct TUpDown::TPrivate {
  // Not owned; Notification clears it when the associate is removed.
  TWinControl* FAssociate = nullptr;
  int16_t FMin = 0;
  int16_t FMax = 100;
  // The last valid position, which reading a number typed into the associate updates.
  int16_t FPosition = 0;
  int32_t FIncrement = 1;
  bool FWrap = false;
};

namespace {

// An arrow button of an up-down control, which repeats while held down.
QToolButton* ArrowButton(TWindowWidget* Window, QWidget* Parent, Qt::ArrowType Arrow,
                         LPARAM Direction) {
  auto* Button = new QToolButton(Parent);
  Button->setArrowType(Arrow);
  Button->setAccessibleName(Arrow == Qt::UpArrow ? QStringLiteral("Up") : QStringLiteral("Down"));
  Button->setAutoRepeat(true);
  // A click on an arrow leaves the keyboard focus where it is, such as in the associate.
  Button->setFocusPolicy(Qt::NoFocus);
  Button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  // Window is the context object, so the connection ends with it; the lambda holds only the
  // handle.
  QObject::connect(Button, &QToolButton::clicked, Window, [Wnd = Window->GetHandle(), Direction] {
    NotifyControl(Wnd, UDN_DELTAPOS, Direction);
  });
  return Button;
}

// Steps an up-down with the Up and Down keys pressed in its associate, so that the keyboard
// reaches what its arrows do. It lives in the up-down's window and ends with it.
class TArrowKeys : public QObject {
 public:
  static inline const QString Name = QStringLiteral("arrowKeys");

  TArrowKeys(TWindowWidget* UpDown, QWidget* Associate)
      : QObject(UpDown), FHandle(UpDown->GetHandle()) {
    setObjectName(Name);
    Associate->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject*, QEvent* Event) override {
    if (Event->type() != QEvent::KeyPress)
      return false;
    const int Key = static_cast<QKeyEvent*>(Event)->key();
    if (Key != Qt::Key_Up && Key != Qt::Key_Down)
      return false;
    // The same directions as the arrow buttons: 1 for up, -1 for down.
    NotifyControl(FHandle, UDN_DELTAPOS, Key == Qt::Key_Up ? 1 : -1);
    // The key stops here; the associate does not see it, while other events pass through.
    return true;
  }

 private:
  const HWND FHandle;
};

}  // namespace

const TClassInfo& TUpDown::StaticClassInfo() {
  using U = TUpDown;
  // Built on the first call, and asking the parent class for its information builds that first, so
  // the order of static initialisation does not matter. The last values of the number and Wrap
  // entries match the initial values in TPrivate; change both together.
  static const TClassInfo Info{
      .Name = "TUpDown",
      .Parent = &TNativeControl::StaticClassInfo(),
      .Create = ComponentCreator<U>(),
      .Properties = WithControlProperties(
          {ComponentProp<U, TWinControl>("Associate", &U::GetAssociate, &U::SetAssociate),
           IntegerProp<U, int32_t>("Increment", &U::GetIncrement, &U::SetIncrement, 1),
           IntegerProp<U, int16_t>("Max", &U::GetMax, &U::SetMax, 100),
           IntegerProp<U, int16_t>("Min", &U::GetMin, &U::SetMin, 0),
           IntegerProp<U, int16_t>("Position", &U::GetPosition, &U::SetPosition, 0),
           BoolProp<U>("Wrap", &U::GetWrap, &U::SetWrap, false)})};
  return Info;
}

const TClassInfo& TPageControl::StaticClassInfo() {
  using P = TPageControl;
  static const TClassInfo Info{
      .Name = "TPageControl",
      .Parent = &TCustomControl::StaticClassInfo(),
      .Create = ComponentCreator<P>(),
      .Properties = WithControlProperties(
          {ComponentProp<P, TTabSheet>("ActivePage", &P::GetActivePage, &P::SetActivePage),
           EventProp<P, TNotifyEvent>("OnChange", &P::OnChange)})};
  return Info;
}

const TClassInfo& TTabSheet::StaticClassInfo() {
  using T = TTabSheet;
  static const TClassInfo Info{.Name = "TTabSheet",
                               .Parent = &TWinControl::StaticClassInfo(),
                               .Create = ComponentCreator<T>(),
                               .Properties = WithControlProperties(
                                   {StringProp<T>("Caption", &T::GetCaption, &T::SetCaption)})};
  return Info;
}

TUpDown::TUpDown(TComponent* AOwner) : TNativeControl(AOwner), d(std::make_unique<TPrivate>()) {
  SetBounds(0, 0, 17, 25);
}

TUpDown::~TUpDown() = default;

TWinControl* TUpDown::GetAssociate() const {
  return d->FAssociate;
}

int16_t TUpDown::GetMin() const {
  return d->FMin;
}

int16_t TUpDown::GetMax() const {
  return d->FMax;
}

int32_t TUpDown::GetIncrement() const {
  return d->FIncrement;
}

void TUpDown::SetIncrement(int32_t Value) {
  d->FIncrement = Value;
}

bool TUpDown::GetWrap() const {
  return d->FWrap;
}

void TUpDown::SetWrap(bool Value) {
  d->FWrap = Value;
}

void TUpDown::SetAssociate(TWinControl* Value) {
  if (Value == d->FAssociate)
    return;
  // The old associate need no longer report its end here.
  if (d->FAssociate)
    d->FAssociate->RemoveFreeNotification(this);
  d->FAssociate = Value;
  CatchArrowKeys();
  if (!Value)
    return;
  Value->FreeNotification(this);
  // Sits against the associate's right edge at its height, keeping its own width: an associate at
  // left 10 and 50 wide puts the up-down at 60.
  SetBounds(Value->GetLeft() + Value->GetWidth(), Value->GetTop(), GetWidth(), Value->GetHeight());
  // Overwrites whatever text an associated edit had with the current position.
  UpdateAssociate();
}

void TUpDown::SetMin(int16_t Value) {
  d->FMin = Value;
  // While loading, the position is left alone, as the range may be only half read. Otherwise it is
  // read, clamped and written back: lowering Max from 100 to 50 with 80 in the edit leaves 50.
  if (!GetComponentState().Contains(csLoading))
    SetPosition(GetPosition());
}

void TUpDown::SetMax(int16_t Value) {
  d->FMax = Value;
  if (!GetComponentState().Contains(csLoading))
    SetPosition(GetPosition());
}

// Reading can change FPosition although the method is const. Text that is not a number keeps the
// last valid position, and the edit's text is not rewritten: with a range of 0 to 100, a typed 250
// reads as 100 but still shows 250.
int16_t TUpDown::GetPosition() const {
  if (const std::optional<int16_t> Typed = TypedPosition())
    d->FPosition = *Typed;
  return d->FPosition;
}

void TUpDown::SetPosition(int16_t Value) {
  d->FPosition = Clamped(Value);
  UpdateAssociate();
}

// Min may lie above Max, so the bounds are sorted first. From 98 with an increment of 5 and a
// range of 0 to 100, btNext reaches 103 and stops at 100, or goes to 0 with Wrap. Next is wider
// than a position, so it can pass a bound before it is brought back.
void TUpDown::Step(TUDBtnType Button) {
  const int32_t Low = std::min(d->FMin, d->FMax);
  const int32_t High = std::max(d->FMin, d->FMax);
  int32_t Next = GetPosition() + (Button == btNext ? d->FIncrement : -d->FIncrement);
  if (Next > High)
    Next = d->FWrap ? Low : High;
  else if (Next < Low)
    Next = d->FWrap ? High : Low;
  SetPosition(static_cast<int16_t>(Next));
}

void TUpDown::Notification(TComponent* AComponent, TOperation Operation) {
  TNativeControl::Notification(AComponent, Operation);
  if (Operation == opRemove && AComponent == d->FAssociate)
    d->FAssociate = nullptr;
}

// None when there is no associate or it is not a TEdit; the position then lives in FPosition
// alone.
TEdit* TUpDown::AssociateEdit() const {
  return dynamic_cast<TEdit*>(d->FAssociate);
}

std::optional<int16_t> TUpDown::TypedPosition() const {
  const TEdit* Edit = AssociateEdit();
  if (!Edit)
    return std::nullopt;
  const std::string& Text = Edit->GetText();
  const size_t First = Text.find_first_not_of(' ');
  const size_t Last = Text.find_last_not_of(' ');
  if (First == std::string::npos)
    return std::nullopt;
  const char* Begin = Text.data() + First;
  const char* End = Text.data() + Last + 1;
  int64_t Typed = 0;
  const auto [Stop, Error] = std::from_chars(Begin, End, Typed);
  // The whole trimmed text must be a number: " 42 " gives 42, while "12a" stops early and gives
  // none. A number beyond 64 bits is an error too, not a clamped value.
  if (Error != std::errc() || Stop != End)
    return std::nullopt;
  return Clamped(Typed);
}

// Takes 64 bits so that a large typed number is compared before it is narrowed; std::clamp needs
// its bounds in order, whichever of Min and Max is larger.
int16_t TUpDown::Clamped(int64_t Value) const {
  return static_cast<int16_t>(
      std::clamp<int64_t>(Value, std::min(d->FMin, d->FMax), std::max(d->FMin, d->FMax)));
}

void TUpDown::UpdateAssociate() {
  // Uses FPosition, not GetPosition, which would read the edit's old text back over the new
  // position.
  if (TEdit* Edit = AssociateEdit())
    Edit->SetText(std::to_string(d->FPosition));
}

void TUpDown::CreateNative() {
  TWindowWidget* Window = WindowOf(*this);
  auto* Arrows = new QWidget(Window);
  auto* Layout = new QVBoxLayout(Arrows);
  Layout->setContentsMargins(0, 0, 0, 0);
  Layout->setSpacing(0);
  // The arrows share whatever height the control has, however small.
  Layout->setSizeConstraint(QLayout::SetNoConstraint);
  Layout->addWidget(ArrowButton(Window, Arrows, Qt::UpArrow, 1));
  Layout->addWidget(ArrowButton(Window, Arrows, Qt::DownArrow, -1));
  // An associate set before the window existed has no key filter yet.
  CatchArrowKeys();
}

// Filters the keys of the associate's widget; a filter deleted is no longer asked.
void TUpDown::CatchArrowKeys() {
  TWindowWidget* Window = WindowOf(*this);
  if (!Window)
    return;
  // Without this the previous associate's keys would go on stepping this control. The filter is
  // found by its object name, as no pointer to it is kept.
  delete Window->findChild<QObject*>(TArrowKeys::Name, Qt::FindDirectChildrenOnly);
  // Without a native widget for the associate no filter is made.
  if (QWidget* Associate = d->FAssociate ? NativeOf<QWidget>(*d->FAssociate) : nullptr)
    new TArrowKeys(Window, Associate);
}

void TUpDown::CNCommand(TMessage& Message) {
  if (Message.WParam == UDN_DELTAPOS)
    Step(Message.LParam > 0 ? btNext : btPrev);
}

}  // namespace zorv
