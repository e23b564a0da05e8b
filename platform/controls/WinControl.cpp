/*
 * Gives a control a window of its own and keeps the two in step. A window is made on demand,
 * parents before children, and CreateHandle then copies the control's state to it. Messages from
 * the window arrive through FObjectInstance at WndProc, which hands them to virtual handlers.
 * Bounds travel both ways: SetBounds moves the window and UpdateBounds reads it back, with
 * FUpdatingBounds stopping one from setting off the other again. A change of size docks the
 * controls inside through Realign. The custom control adds a canvas that is lent a context while
 * it paints.
 */
#include "platform/controls/WinControl.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/controls/Application.h"
#include "platform/controls/private/ControlPrivate.h"
#include "platform/core/SysUtils.h"
#include "platform/core/private/FlagScope.h"
#include "platform/graphics/DeviceContext.h"
#include "platform/windows/Accessibility.h"

namespace zorv {

struct TWinControl::TPrivate {
  explicit TPrivate(WNDPROC ObjectInstance) : FObjectInstance(ObjectInstance) {}

  HWND FHandle = nullptr;
  WNDPROC const FObjectInstance;
  std::vector<TControl*> FControls;
  bool FAligning = false;
  bool FUpdatingBounds = false;
};

struct TCustomControl::TPrivate {
  explicit TPrivate(std::unique_ptr<TCanvas> Canvas) : FCanvas(std::move(Canvas)) {}

  std::unique_ptr<TCanvas> const FCanvas;
};

namespace {

// The canvas of a custom-painted control: while the control has a window and no context was
// lent to the canvas, it makes a context of the window when it first needs one.
class TControlCanvas : public TCanvas {
 public:
  explicit TControlCanvas(TWinControl* Control) : FControl(Control) {}

 protected:
  void CreateHandle() override {
    if (!FControl->HandleAllocated())
      TCanvas::CreateHandle();
    AdoptHandle(GetWindowDC(FControl->GetHandle()));
  }

 private:
  TWinControl* const FControl;
};

}  // namespace

const TClassInfo& TWinControl::StaticClassInfo() {
  static const TClassInfo Info{.Name = "TWinControl", .Parent = &TControl::StaticClassInfo()};
  return Info;
}

TWinControl::TWinControl(TComponent* AOwner)
    : TControl(AOwner),
      d(std::make_unique<TPrivate>(
          MakeObjectInstance([this](TMessage& Message) { WndProc(Message); }))) {}

TWinControl::~TWinControl() {
  // The window goes first, while the list still leads to the windows inside it. The controls
  // inside are not freed here, only left without a parent, and the window procedure is freed last
  // because the window uses it until then.
  DestroyHandle();
  for (TControl* Control : d->FControls)
    Control->d->FParent = nullptr;
  d->FControls.clear();
  FreeObjectInstance(d->FObjectInstance);
}

bool TWinControl::HandleAllocated() const {
  return d->FHandle != nullptr;
}

HWND TWinControl::GetAllocatedHandle() const {
  return d->FHandle;
}

int TWinControl::GetControlCount() const {
  return static_cast<int>(d->FControls.size());
}

HWND TWinControl::GetHandle() {
  HandleNeeded();
  return d->FHandle;
}

void TWinControl::HandleNeeded() {
  if (d->FHandle)
    return;
  // Making the parent's window makes this one too.
  if (TWinControl* Parent = GetParent())
    Parent->HandleNeeded();
  // Does the work when the parent already had its window or there is no parent; when making the
  // parent's window made this one too, it returns at once.
  CreateHandle();
}

void TWinControl::RecreateWnd() {
  if (!d->FHandle)
    return;
  DestroyHandle();
  HandleNeeded();
}

void TWinControl::CreateHandle() {
  if (d->FHandle)
    return;
  CreateWnd();
  if (!d->FHandle)
    return;
  // State set while there was no window reaches it here, and showing waits until the windows
  // inside have been made.
  MoveWindow(d->FHandle, GetLeft(), GetTop(), GetWidth(), GetHeight());
  EnableWindow(d->FHandle, GetEnabled());
  SetWindowCursor(d->FHandle, GetCursor());
  for (TControl* Control : d->FControls)
    if (auto* WinControl = dynamic_cast<TWinControl*>(Control))
      WinControl->CreateHandle();
  UpdateWindowShowing();
}

void TWinControl::DestroyHandle() {
  if (!d->FHandle)
    return;
  // Inner windows go first, so that each control clears its own handle instead of keeping one to a
  // window that went with its parent.
  for (TControl* Control : d->FControls)
    if (auto* WinControl = dynamic_cast<TWinControl*>(Control))
      WinControl->DestroyHandle();
  DestroyWnd();
}

void TWinControl::CreateWnd() {
  const TWinControl* Parent = GetParent();
  if (!Parent || !Parent->HandleAllocated())
    throw EInvalidOperation(Format("Control '%s' has no parent window", {GetName()}));
  CreateWindowHandle(Parent->d->FHandle);
}

void TWinControl::DestroyWnd() {
  DestroyClientWindow(d->FHandle);
  d->FHandle = nullptr;
}

void TWinControl::CreateWindowHandle(HWND ParentWnd) {
  d->FHandle = CreateClientWindow(this, d->FObjectInstance, ParentWnd);
}

void TWinControl::UpdateWindowShowing() {
  ShowWindow(d->FHandle, GetVisible() ? SW_SHOW : SW_HIDE);
}

TControl* TWinControl::GetControls(int Index) const {
  if (Index < 0 || Index >= GetControlCount())
    throw EListError(Format("List index out of bounds (%d)", {int64_t{Index}}));
  return d->FControls[static_cast<size_t>(Index)];
}

void TWinControl::InsertControl(TControl* Control) {
  d->FControls.push_back(Control);
  // The parent is set before the messages are sent, because they announce the parent's font,
  // colour, reading direction and hint setting to the control.
  Control->d->FParent = this;
  for (uint32_t Msg : {CM_PARENTFONTCHANGED, CM_PARENTCOLORCHANGED, CM_PARENTBIDIMODECHANGED,
                       CM_PARENTSHOWHINTCHANGED})
    Control->Perform(Msg, 0, 0);
  if (auto* WinControl = dynamic_cast<TWinControl*>(Control); WinControl && d->FHandle)
    WinControl->CreateHandle();
  Realign();
}

void TWinControl::RemoveControl(TControl* Control) {
  if (auto* WinControl = dynamic_cast<TWinControl*>(Control))
    WinControl->DestroyHandle();
  d->FControls.erase(std::remove(d->FControls.begin(), d->FControls.end(), Control),
                     d->FControls.end());
  Control->d->FParent = nullptr;
  Realign();
}

void TWinControl::Realign() {
  // Docking calls SetBounds on the controls, which can lead back here; the flag turns such a
  // nested call into nothing.
  if (d->FAligning)
    return;
  TFlagScope Aligning(d->FAligning);
  TRect Rect = GetClientRect();
  AlignControls(Rect);
}

// In a 200 x 100 area at (0, 0), a top control 20 high takes the full width and moves Rect.Top to
// 20; a left control 50 wide then gets height 80, and a client control gets 150 x 80 at (50, 20).
// The client filler does not shrink Rect, so several would cover the same area. Hidden controls
// take no space. The list must not change while this runs.
void TWinControl::AlignControls(TRect& Rect) {
  for (TAlign Kind : {alTop, alBottom, alLeft, alRight, alClient})
    for (TControl* Control : d->FControls) {
      if (Control->GetAlign() != Kind || !Control->GetVisible())
        continue;
      // When docked controls take more than there is, Rect turns inside out: two top controls of
      // 60 in a height of 100 leave -20, and a left control then gets height 0.
      const int32_t Width = std::max(Rect.Width(), 0);
      const int32_t Height = std::max(Rect.Height(), 0);
      const int32_t OwnWidth = Control->GetWidth();
      const int32_t OwnHeight = Control->GetHeight();
      switch (Kind) {
        case alTop:
          Control->SetBounds(Rect.Left, Rect.Top, Width, OwnHeight);
          Rect.Top += OwnHeight;
          break;
        case alBottom:
          Control->SetBounds(Rect.Left, Rect.Bottom - OwnHeight, Width, OwnHeight);
          Rect.Bottom -= OwnHeight;
          break;
        case alLeft:
          Control->SetBounds(Rect.Left, Rect.Top, OwnWidth, Height);
          Rect.Left += OwnWidth;
          break;
        case alRight:
          Control->SetBounds(Rect.Right - OwnWidth, Rect.Top, OwnWidth, Height);
          Rect.Right -= OwnWidth;
          break;
        default:
          Control->SetBounds(Rect.Left, Rect.Top, Width, Height);
      }
    }
}

void TWinControl::NotifyControls(uint32_t Msg) {
  for (TControl* Control : d->FControls)
    Control->Perform(Msg, 0, 0);
}

void TWinControl::SetBounds(int32_t ALeft, int32_t ATop, int32_t AWidth, int32_t AHeight) {
  const int32_t OldWidth = GetWidth();
  const int32_t OldHeight = GetHeight();
  TControl::SetBounds(ALeft, ATop, AWidth, AHeight);
  // The parent may have docked this control anew meanwhile, so the window takes the bounds the
  // control has now rather than the ones asked for.
  if (d->FHandle && !d->FUpdatingBounds) {
    {
      // If the window sends WM_SIZE or WM_MOVE while it is being moved, the flag makes
      // UpdateBounds ignore them until the move is over.
      TFlagScope Moving(d->FUpdatingBounds);
      MoveWindow(d->FHandle, GetLeft(), GetTop(), GetWidth(), GetHeight());
    }
    // The window may refuse a size (a form's size limits); the control then takes the size the
    // window has.
    UpdateBounds();
  }
  // Compares with the size before the call, after the window has had its say: going from width 300
  // to 150 with a window that stops at 200 counts as a change to 200.
  if (GetWidth() != OldWidth || GetHeight() != OldHeight)
    Realign();
}

void TWinControl::UpdateBounds() {
  TRect Bounds;
  if (d->FUpdatingBounds || !GetWindowBounds(d->FHandle, Bounds))
    return;
  // With the flag up, SetBounds takes the window's bounds without moving the window again, but
  // still docks the controls inside when the size differs.
  TFlagScope Updating(d->FUpdatingBounds);
  SetBounds(Bounds.Left, Bounds.Top, Bounds.Width(), Bounds.Height());
}

void TWinControl::Invalidate() {
  if (d->FHandle)
    zorv::InvalidateRect(d->FHandle, nullptr, true);
  else
    TControl::Invalidate();
}

void TWinControl::InvalidateRect(const TRect& R) {
  if (d->FHandle)
    zorv::InvalidateRect(d->FHandle, &R, true);
  else
    TControl::InvalidateRect(R);
}

TPoint TWinControl::GetClientOrigin() const {
  TPoint Origin;
  if (d->FHandle && zorv::ClientToScreen(d->FHandle, Origin))
    return Origin;
  return TControl::GetClientOrigin();
}

void TWinControl::WndProc(TMessage& Message) {
  switch (Message.Msg) {
    case WM_PAINT:
      WMPaint(Message);
      break;
    case WM_ERASEBKGND:
      WMEraseBkgnd(Message);
      break;
    case WM_SIZE:
      WMSize(Message);
      break;
    case WM_MOVE:
      WMMove(Message);
      break;
    default:
      TControl::WndProc(Message);
  }
}

void TWinControl::DefaultHandler(TMessage& Message) {
  if (d->FHandle)
    Message.Result = DefWindowProc(d->FHandle, Message.Msg, Message.WParam, Message.LParam);
}

void TWinControl::WMPaint(TMessage& Message) {
  auto* Given = reinterpret_cast<HDC>(Message.WParam);
  // The context is given back even when painting raises.
  const auto Release = [this](HDC DC) { ReleaseDC(d->FHandle, DC); };
  // A null pointer is not passed to the deleter, so a context lent in WParam is left to its
  // lender.
  const std::unique_ptr<TDeviceContext, decltype(Release)> Own(
      Given ? nullptr : GetWindowDC(d->FHandle), Release);
  HDC DC = Given ? Given : Own.get();
  if (!DC)
    return;
  PaintWindow(DC);
  // Not reached when PaintWindow raises or there is no context, so the update region then keeps
  // waiting to be painted.
  ValidateAll();
}

void TWinControl::WMEraseBkgnd(TMessage& Message) {
  auto* DC = reinterpret_cast<HDC>(Message.WParam);
  if (!DC)
    return;
  TCanvas Canvas;
  Canvas.SetHandle(DC);
  Canvas.GetBrush()->SetColor(GetColor());
  Canvas.FillRect(GetClientRect());
  Message.Result = 1;
}

void TWinControl::WMSize(TMessage&) {
  UpdateBounds();
}

void TWinControl::WMMove(TMessage&) {
  UpdateBounds();
}

void TWinControl::PaintWindow(HDC) {}

// The control handles the change itself before the controls inside hear that their parent changed;
// the three handlers below keep the same order.
void TWinControl::CMFontChanged(TMessage& Message) {
  TControl::CMFontChanged(Message);
  NotifyControls(CM_PARENTFONTCHANGED);
}

void TWinControl::CMBiDiModeChanged(TMessage& Message) {
  TControl::CMBiDiModeChanged(Message);
  NotifyControls(CM_PARENTBIDIMODECHANGED);
}

void TWinControl::CMColorChanged(TMessage& Message) {
  TControl::CMColorChanged(Message);
  NotifyControls(CM_PARENTCOLORCHANGED);
}

void TWinControl::CMShowHintChanged(TMessage& Message) {
  TControl::CMShowHintChanged(Message);
  NotifyControls(CM_PARENTSHOWHINTCHANGED);
}

void TWinControl::CMVisibleChanged(TMessage& Message) {
  TControl::CMVisibleChanged(Message);
  UpdateWindowShowing();
}

void TWinControl::CMEnabledChanged(TMessage& Message) {
  TControl::CMEnabledChanged(Message);
  EnableWindow(d->FHandle, GetEnabled());
}

void TWinControl::CMCursorChanged(TMessage& Message) {
  TControl::CMCursorChanged(Message);
  SetWindowCursor(d->FHandle, GetCursor());
}

TUpdateRegion& TWinControl::GetWindowUpdateRegion() {
  // TWinControl has a d of its own that hides the base's, hence the qualifier.
  return TControl::d->FUpdateRegion;
}

void TWinControl::WindowHintRequest(TMessage& Move) {
  Application->HintMouseMessage(this, Move);
}

HWND TWinControl::GetWindowLabel() const {
  const TWinControl* Parent = GetParent();
  // Without a window of its own, this control would match a source that labels nothing and returns
  // null, so the search is not started.
  if (!Parent || !d->FHandle)
    return nullptr;
  for (int Index = 0; Index < Parent->GetControlCount(); ++Index) {
    const auto* Sibling = dynamic_cast<const TWinControl*>(Parent->GetControls(Index));
    const auto* Source = dynamic_cast<const TAccessibleSource*>(Sibling);
    if (Source && Source->GetAccessibleLabelFor() == d->FHandle)
      return Sibling->GetAllocatedHandle();
  }
  return nullptr;
}

std::string TWinControl::GetWindowHint() const {
  return GetHint();
}

const TClassInfo& TCustomControl::StaticClassInfo() {
  static const TClassInfo Info{.Name = "TCustomControl", .Parent = &TWinControl::StaticClassInfo()};
  return Info;
}

TCustomControl::TCustomControl(TComponent* AOwner)
    : TWinControl(AOwner), d(std::make_unique<TPrivate>(std::make_unique<TControlCanvas>(this))) {}

TCustomControl::~TCustomControl() = default;

TCanvas* TCustomControl::GetCanvas() const {
  return d->FCanvas.get();
}

void TCustomControl::DestroyWnd() {
  // A context the canvas made draws on the window's surface, which goes with the window.
  d->FCanvas->SetHandle(nullptr);
  TWinControl::DestroyWnd();
}

void TCustomControl::Paint() {}

void TCustomControl::PaintParentBackground() {
  const TRect Client = GetClientRect();
  TWinControl* Parent = GetParent();
  if (!Parent || !Parent->HandleAllocated()) {
    d->FCanvas->GetBrush()->SetColor(GetColor());
    d->FCanvas->FillRect(Client);
    return;
  }
  const HWND ParentWnd = Parent->GetHandle();
  HDC ParentDC = GetWindowDC(ParentWnd);
  // A control of 100 x 20 at (30, 40) copies the parent's pixels from (30, 40) to (130, 60), so
  // the parent must have painted there first.
  BitBlt(d->FCanvas->GetHandle(), 0, 0, Client.Width(), Client.Height(), ParentDC, GetLeft(),
         GetTop(), SRCCOPY);
  ReleaseDC(ParentWnd, ParentDC);
}

void TCustomControl::PaintWindow(HDC DC) {
  // The canvas draws on DC only while Paint runs, even when Paint raises.
  const auto Done = [](TCanvas* Canvas) { Canvas->SetHandle(nullptr); };
  // This pointer's deleter detaches the context and frees nothing; the canvas stays owned by d. It
  // is set up before SetHandle so that the context is detached on every way out.
  const std::unique_ptr<TCanvas, decltype(Done)> Painting(d->FCanvas.get(), Done);
  d->FCanvas->SetHandle(DC);
  Paint();
}

}  // namespace zorv
