/*
 * Keeps a form's caption, border, state, position and size constraints, and carries them over to
 * its native window. A value set before the window exists is only remembered, and CreateWnd
 * applies it once there is one. Size changes pass through SetBounds, which clamps them and adjusts
 * the window's limits before resizing. Becoming visible creates the window in CMVisibleChanged,
 * and UpdateWindowShowing places it just before it appears. In the other direction, WMSize takes
 * the state the window reports, and WM_CLOSE ends in Close.
 */
#include "platform/controls/Forms.h"

#include <algorithm>

#include "platform/controls/Application.h"
#include "platform/core/TypInfo.h"

namespace zorv {

// In every field 0 means no limit, and Change keeps negative values out.
struct TSizeConstraints::TPrivate {
  int32_t FMinWidth = 0;
  int32_t FMinHeight = 0;
  int32_t FMaxWidth = 0;
  int32_t FMaxHeight = 0;
};

struct TCustomForm::TPrivate {
  std::string FCaption;
  TFormBorderStyle FBorderStyle = bsSizeable;
  TWindowState FWindowState = wsNormal;
  TPosition FPosition = poDesigned;
  // The form owns its constraints and the pointer is const, so what GetConstraints returns stays
  // valid as long as the form lives.
  std::unique_ptr<TSizeConstraints> const FConstraints = std::make_unique<TSizeConstraints>();
  bool FCreated = false;
};

const TIdentMap FormBorderStyleIdents{"TFormBorderStyle",
                                      {{bsNone, "bsNone"},
                                       {bsSingle, "bsSingle"},
                                       {bsSizeable, "bsSizeable"},
                                       {bsDialog, "bsDialog"},
                                       {bsToolWindow, "bsToolWindow"},
                                       {bsSizeToolWin, "bsSizeToolWin"}}};

const TIdentMap WindowStateIdents{
    "TWindowState",
    {{wsNormal, "wsNormal"}, {wsMinimized, "wsMinimized"}, {wsMaximized, "wsMaximized"}}};

const TIdentMap PositionIdents{"TPosition",
                               {{poDesigned, "poDesigned"},
                                {poDefault, "poDefault"},
                                {poDefaultPosOnly, "poDefaultPosOnly"},
                                {poDefaultSizeOnly, "poDefaultSizeOnly"},
                                {poScreenCenter, "poScreenCenter"},
                                {poDesktopCenter, "poDesktopCenter"},
                                {poMainFormCenter, "poMainFormCenter"},
                                {poOwnerFormCenter, "poOwnerFormCenter"}}};

namespace {

bool IsSizeable(TFormBorderStyle Style) {
  return Style == bsSizeable || Style == bsSizeToolWin;
}

// The styles that give a top-level window the frame of Style, as GWL_STYLE and GWL_EXSTYLE.
struct TWindowStyles {
  LONG_PTR Style;
  LONG_PTR ExStyle;
};

// bsSingle and bsSizeable share the default case, and the two tool window styles share theirs.
// Within each pair the styles are equal, and only the limits set by ApplySizeLimits decide whether
// the user can resize the window.
TWindowStyles WindowStylesOf(TFormBorderStyle Style) {
  switch (Style) {
    case bsNone:
      return {WS_POPUP, 0};
    case bsDialog:
      return {WS_OVERLAPPED, WS_EX_DLGMODALFRAME};
    case bsToolWindow:
    case bsSizeToolWin:
      return {WS_OVERLAPPED, WS_EX_TOOLWINDOW};
    default:
      return {WS_OVERLAPPED, 0};
  }
}

WPARAM SizeKindOf(TWindowState State) {
  switch (State) {
    case wsMinimized:
      return SIZE_MINIMIZED;
    case wsMaximized:
      return SIZE_MAXIMIZED;
    default:
      return SIZE_RESTORED;
  }
}

// Whether Wnd is a live window that lies inside no other.
bool IsTopLevelWindow(HWND Wnd) {
  return IsWindow(Wnd) && !(GetWindowLong(Wnd, GWL_STYLE) & WS_CHILD);
}

// Brings Value inside Min..Max, where 0 stands for no limit.
int32_t Constrained(int32_t Value, int32_t Min, int32_t Max) {
  // The minimum is applied last, so it wins when the limits contradict each other: with Min 300
  // and Max 200, a Value of 250 becomes 200 and then 300.
  if (Max > 0)
    Value = std::min(Value, Max);
  return Min > 0 ? std::max(Value, Min) : Value;
}

}  // namespace

const TClassInfo& TSizeConstraints::StaticClassInfo() {
  using C = TSizeConstraints;
  static const TClassInfo Info{
      .Name = "TSizeConstraints",
      .Parent = &TPersistent::StaticClassInfo(),
      .Properties = {IntegerProp<C, int32_t>("MaxHeight", &C::GetMaxHeight, &C::SetMaxHeight, 0),
                     IntegerProp<C, int32_t>("MaxWidth", &C::GetMaxWidth, &C::SetMaxWidth, 0),
                     IntegerProp<C, int32_t>("MinHeight", &C::GetMinHeight, &C::SetMinHeight, 0),
                     IntegerProp<C, int32_t>("MinWidth", &C::GetMinWidth, &C::SetMinWidth, 0)}};
  return Info;
}

TSizeConstraints::TSizeConstraints() : d(std::make_unique<TPrivate>()) {}

// Defined here because the unique_ptr needs the complete TPrivate to delete it.
TSizeConstraints::~TSizeConstraints() = default;

int32_t TSizeConstraints::GetMinWidth() const {
  return d->FMinWidth;
}

void TSizeConstraints::SetMinWidth(int32_t Value) {
  Change(d->FMinWidth, Value);
}

int32_t TSizeConstraints::GetMinHeight() const {
  return d->FMinHeight;
}

void TSizeConstraints::SetMinHeight(int32_t Value) {
  Change(d->FMinHeight, Value);
}

int32_t TSizeConstraints::GetMaxWidth() const {
  return d->FMaxWidth;
}

void TSizeConstraints::SetMaxWidth(int32_t Value) {
  Change(d->FMaxWidth, Value);
}

int32_t TSizeConstraints::GetMaxHeight() const {
  return d->FMaxHeight;
}

void TSizeConstraints::SetMaxHeight(int32_t Value) {
  Change(d->FMaxHeight, Value);
}

// Field refers to one of the limits in d. A negative value becomes 0, so -5 on an unlimited field
// counts as no change and raises nothing. The new limit is stored before OnChange, because the
// handler reads the limits back through the getters.
void TSizeConstraints::Change(int32_t& Field, int32_t Value) {
  Value = std::max(Value, 0);
  if (Value == Field)
    return;
  Field = Value;
  if (OnChange.Assigned())
    OnChange(this);
}

const TClassInfo& TCustomForm::StaticClassInfo() {
  static const TClassInfo Info{.Name = "TCustomForm", .Parent = &TCustomControl::StaticClassInfo()};
  return Info;
}

const TClassInfo& TForm::StaticClassInfo() {
  using F = TForm;
  // The defaults given here have to agree with the initial values in TPrivate and the colour set
  // by the constructor, since a value equal to its default may be left out of a stored form.
  static const TClassInfo Info{
      .Name = "TForm",
      .Parent = &TCustomForm::StaticClassInfo(),
      .Create = [](TPersistent* Owner) -> TPersistent* {
        // The cast is unchecked, so Owner must really be a TComponent or null.
        return new TForm(static_cast<TComponent*>(Owner));
      },
      .Properties = {
          EnumProp<F, TFormBorderStyle>("BorderStyle", &F::GetBorderStyle, &F::SetBorderStyle,
                                        FormBorderStyleIdents, bsSizeable),
          StringProp<F>("Caption", &F::GetCaption, &F::SetCaption),
          IntegerProp<F, int32_t>("ClientHeight", &F::GetClientHeight, &F::SetClientHeight,
                                  std::nullopt),
          IntegerProp<F, int32_t>("ClientWidth", &F::GetClientWidth, &F::SetClientWidth,
                                  std::nullopt),
          IntegerProp<F, TColor>("Color", &F::GetColor, &F::SetColor, clBtnFace, &F::IsColorStored,
                                 &ColorIdents),
          ObjectProp<F>("Constraints", &F::GetConstraints),
          ObjectProp<F>("Font", &F::GetFont, &F::IsFontStored),
          EnumProp<F, TPosition>("Position", &F::GetPosition, &F::SetPosition, PositionIdents,
                                 poDesigned),
          BoolProp<F>("ShowHint", &F::GetShowHint, &F::SetShowHint, false, &F::IsShowHintStored),
          EnumProp<F, TWindowState>("WindowState", &F::GetWindowState, &F::SetWindowState,
                                    WindowStateIdents, wsNormal),
          EventProp<F, TNotifyEvent>("OnCreate", &F::OnCreate)}};
  return Info;
}

// While the base constructor runs, virtual calls do not reach this class yet, so the SetBounds
// below, which reads d, cannot run before d exists.
TCustomForm::TCustomForm(TComponent* AOwner)
    : TCustomControl(AOwner), d(std::make_unique<TPrivate>()) {
  d->FConstraints->OnChange = TNotifyEvent(this, &TCustomForm::ConstraintsChanged);
  SetVisible(false);
  // All constraints are still 0 here, so this size passes through unclamped.
  SetBounds(0, 0, 320, 240);
  // Setting the colour directly already stops it following a parent; font and ShowHint are not set
  // here, so the next two calls end their following explicitly.
  SetColor(clBtnFace);
  SetParentFont(false);
  SetParentShowHint(false);
}

TCustomForm::~TCustomForm() = default;

const std::string& TCustomForm::GetCaption() const {
  return d->FCaption;
}

TFormBorderStyle TCustomForm::GetBorderStyle() const {
  return d->FBorderStyle;
}

TWindowState TCustomForm::GetWindowState() const {
  return d->FWindowState;
}

TPosition TCustomForm::GetPosition() const {
  return d->FPosition;
}

// Only records the choice. It takes effect when the window next goes from hidden to shown, so a
// form already on screen does not move.
void TCustomForm::SetPosition(TPosition Value) {
  d->FPosition = Value;
}

TSizeConstraints* TCustomForm::GetConstraints() const {
  return d->FConstraints.get();
}

// The text is kept as well as sent, because ApplyWindowStyle sets it again on a window created
// later.
void TCustomForm::SetCaption(const std::string& Value) {
  d->FCaption = Value;
  SetWindowText(GetAllocatedHandle(), Value);
}

void TCustomForm::SetBorderStyle(TFormBorderStyle Value) {
  if (Value == d->FBorderStyle)
    return;
  d->FBorderStyle = Value;
  // New window flags hide a window, so it is shown again when it should be.
  ApplyWindowStyle();
  UpdateWindowShowing();
}

// The field is stored before the window is told, and CreateWnd reads it for a window that does not
// exist yet.
void TCustomForm::SetWindowState(TWindowState Value) {
  if (Value == d->FWindowState)
    return;
  d->FWindowState = Value;
  SetWindowSizeState(GetAllocatedHandle(), SizeKindOf(Value));
}

// Clamps the size but never the position: with MinWidth 200, a request for 150 gives 200 and ALeft
// stays as passed.
void TCustomForm::SetBounds(int32_t ALeft, int32_t ATop, int32_t AWidth, int32_t AHeight) {
  AWidth = Constrained(AWidth, d->FConstraints->GetMinWidth(), d->FConstraints->GetMaxWidth());
  AHeight = Constrained(AHeight, d->FConstraints->GetMinHeight(), d->FConstraints->GetMaxHeight());
  // The window's limits move first, or a window of fixed size would refuse the new size.
  ApplySizeLimits(AWidth, AHeight);
  TCustomControl::SetBounds(ALeft, ATop, AWidth, AHeight);
}

// Visibility comes first because becoming visible is what creates the window that is then brought
// to the front.
void TCustomForm::Show() {
  SetVisible(true);
  SetForegroundWindow(GetAllocatedHandle());
}

// Hides the form without destroying it, so it can be shown again. Closing the main form also ends
// the application.
void TCustomForm::Close() {
  SetVisible(false);
  if (Application->GetMainForm() == this)
    Application->Terminate();
}

// The inherited part runs first, so that an OnCreate handler finds loading finished.
void TCustomForm::Loaded() {
  TCustomControl::Loaded();
  DoCreate();
}

void TCustomForm::DoCreate() {
  if (d->FCreated)
    return;
  // Set before the handler runs, so a handler that leads back here, or one that raises an
  // exception, does not cause a second OnCreate.
  d->FCreated = true;
  if (OnCreate.Assigned())
    OnCreate(this);
}

void TCustomForm::CreateWnd() {
  if (GetParent()) {
    TCustomControl::CreateWnd();
    return;
  }
  // The window must exist before the next two calls, as ApplyWindowStyle returns at once without a
  // live one. They bring it the border, caption, limits and state set so far.
  CreateWindowHandle(nullptr);
  ApplyWindowStyle();
  SetWindowSizeState(GetAllocatedHandle(), SizeKindOf(d->FWindowState));
}

void TCustomForm::ApplyWindowStyle() {
  const HWND Wnd = GetAllocatedHandle();
  if (!IsTopLevelWindow(Wnd))
    return;
  const TWindowStyles Styles = WindowStylesOf(d->FBorderStyle);
  SetWindowLong(Wnd, GWL_EXSTYLE, Styles.ExStyle);
  // This replaces the whole style word, including the visible flag, which none of the styles from
  // WindowStylesOf contains.
  SetWindowLong(Wnd, GWL_STYLE, Styles.Style);
  SetWindowText(Wnd, d->FCaption);
  // Changing the border can turn a resizable window into a fixed one or back, so the limits are
  // worked out again for the current size.
  ApplySizeLimits(GetWidth(), GetHeight());
}

// A sizeable border takes its limits from the constraints. Any other gets its own size as both
// minimum and maximum: a bsDialog form of 400 by 300 is held at exactly 400 by 300.
void TCustomForm::ApplySizeLimits(int32_t Width, int32_t Height) {
  const HWND Wnd = GetAllocatedHandle();
  if (!IsTopLevelWindow(Wnd))
    return;
  if (IsSizeable(d->FBorderStyle))
    SetWindowSizeLimits(Wnd, d->FConstraints->GetMinWidth(), d->FConstraints->GetMinHeight(),
                        d->FConstraints->GetMaxWidth(), d->FConstraints->GetMaxHeight());
  else
    SetWindowSizeLimits(Wnd, Width, Height, Width, Height);
}

// Setting the bounds to themselves applies the new limits: a form 300 wide grows to 500 when
// MinWidth becomes 500. Even when the size already fits, a sizeable window still receives the
// changed limits.
void TCustomForm::ConstraintsChanged(TObject*) {
  SetBounds(GetLeft(), GetTop(), GetWidth(), GetHeight());
}

void TCustomForm::UpdateWindowShowing() {
  const HWND Wnd = GetAllocatedHandle();
  // Placement happens only on the way from hidden to shown, so a visible form that the user has
  // moved is not centred again. It precedes the inherited call so that the window appears in its
  // final place.
  if (IsWindow(Wnd) && GetVisible() && !IsWindowVisible(Wnd))
    PlaceForShowing();
  TCustomControl::UpdateWindowShowing();
}

void TCustomForm::PlaceForShowing() {
  // This relies on the order of the enum: positions below poScreenCenter keep the bounds the form
  // already has.
  if (d->FPosition < poScreenCenter || GetParent())
    return;
  TRect Area;
  const TCustomForm* MainForm = Application->GetMainForm();
  const bool OverMainForm = d->FPosition == poMainFormCenter || d->FPosition == poOwnerFormCenter;
  // Both form-centred positions use the main form. When this form is itself the main form, or the
  // main form is absent or has no window, the work area is used instead.
  if (OverMainForm && MainForm && MainForm != this && MainForm->HandleAllocated())
    Area = {MainForm->GetLeft(), MainForm->GetTop(), MainForm->GetLeft() + MainForm->GetWidth(),
            MainForm->GetTop() + MainForm->GetHeight()};
  else if (!GetWorkArea(Area))
    return;
  // In a 1920 by 1040 area at 0, 0, a 320 by 240 form lands at 800, 400. A form larger than the
  // area gets a negative offset and overhangs both sides equally.
  if (Area.Width() > 0 && Area.Height() > 0)
    SetBounds(Area.Left + (Area.Width() - GetWidth()) / 2,
              Area.Top + (Area.Height() - GetHeight()) / 2, GetWidth(), GetHeight());
}

// WM_CLOSE is not passed on to the inherited handling, so Close alone decides what closing means.
void TCustomForm::WndProc(TMessage& Message) {
  if (Message.Msg == WM_CLOSE)
    WMClose(Message);
  else
    TCustomControl::WndProc(Message);
}

// Keeps WindowState in step when the user maximizes, minimizes or restores the window. The field
// is written directly, since SetWindowState would send the state back to the window. Any kind
// other than the two tested counts as wsNormal.
void TCustomForm::WMSize(TMessage& Message) {
  if (!GetParent())
    d->FWindowState = Message.WParam == SIZE_MAXIMIZED   ? wsMaximized
                      : Message.WParam == SIZE_MINIMIZED ? wsMinimized
                                                         : wsNormal;
  TCustomControl::WMSize(Message);
}

void TCustomForm::WMClose(TMessage&) {
  Close();
}

// The window is created before the inherited handling runs, since UpdateWindowShowing can place
// only a window that exists. Hiding a form never creates one here.
void TCustomForm::CMVisibleChanged(TMessage& Message) {
  if (GetVisible())
    HandleNeeded();
  TCustomControl::CMVisibleChanged(Message);
}

}  // namespace zorv
