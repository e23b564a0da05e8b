/*
 * Keeps a control's position, look and state, and turns messages into method calls and events.
 * Most setters of look and state return early on an unchanged value, store the new one and send a
 * CM_ notice through Perform; WndProc routes it to a handler, which typically marks the control
 * for repainting. Mouse messages take the same route and end in the OnMouse and OnClick events.
 * Font, color, reading direction and hint display can follow the parent, each with a flag that a
 * direct change clears. Layout is left to the parent, which is asked to realign when an aligned
 * control changes.
 */
#include "platform/controls/Control.h"

#include <utility>

#include "platform/controls/Application.h"
#include "platform/controls/WinControl.h"
#include "platform/controls/private/ControlPrivate.h"
#include "platform/core/SysUtils.h"
#include "platform/graphics/TextFormat.h"
#include "platform/windows/KeyState.h"

namespace zorv {

const TIdentMap AlignIdents{"TAlign",
                            {{alNone, "alNone"},
                             {alTop, "alTop"},
                             {alBottom, "alBottom"},
                             {alLeft, "alLeft"},
                             {alRight, "alRight"},
                             {alClient, "alClient"}}};

TShiftState KeysToShiftState(WPARAM Keys) {
  TShiftState Result;
  if (Keys & MK_SHIFT)
    Result.Include(ssShift);
  if (Keys & MK_CONTROL)
    Result.Include(ssCtrl);
  if (Keys & MK_LBUTTON)
    Result.Include(ssLeft);
  if (Keys & MK_RBUTTON)
    Result.Include(ssRight);
  if (Keys & MK_MBUTTON)
    Result.Include(ssMiddle);
  // The key bits of a mouse message have none for Alt, so it is read from the keyboard state,
  // where a negative value means the key is down.
  if (GetKeyState(VK_MENU) < 0)
    Result.Include(ssAlt);
  return Result;
}

const TClassInfo& TControl::StaticClassInfo() {
  // Built on the first call, which also builds the parent's description if needed, so the order in
  // which source files are initialized does not matter.
  static const TClassInfo Info{
      .Name = "TControl",
      .Parent = &TComponent::StaticClassInfo(),
      .Properties = {
          IntegerProp<TControl, int32_t>("Left", &TControl::GetLeft, &TControl::SetLeft,
                                         std::nullopt),
          IntegerProp<TControl, int32_t>("Top", &TControl::GetTop, &TControl::SetTop, std::nullopt),
          IntegerProp<TControl, int32_t>("Width", &TControl::GetWidth, &TControl::SetWidth,
                                         std::nullopt, &TControl::IsSizeStored),
          IntegerProp<TControl, int32_t>("Height", &TControl::GetHeight, &TControl::SetHeight,
                                         std::nullopt, &TControl::IsSizeStored)}};
  return Info;
}

TControl::TControl(TComponent* AOwner) : TComponent(AOwner), d(std::make_unique<TPrivate>()) {
  // From here on a change to the font reaches FontChanged, whether it comes through SetFont or is
  // made directly on the object GetFont returns.
  d->FFont->OnChange = TNotifyEvent(this, &TControl::FontChanged);
}

TControl::~TControl() {
  // Leaves the parent first, so that the parent does not keep a pointer to a destroyed control.
  if (d->FParent)
    d->FParent->RemoveControl(this);
}

TWinControl* TControl::GetParent() const {
  return d->FParent;
}

int32_t TControl::GetLeft() const {
  return d->FLeft;
}

void TControl::SetLeft(int32_t Value) {
  SetBounds(Value, d->FTop, d->FWidth, d->FHeight);
}

int32_t TControl::GetTop() const {
  return d->FTop;
}

void TControl::SetTop(int32_t Value) {
  SetBounds(d->FLeft, Value, d->FWidth, d->FHeight);
}

int32_t TControl::GetWidth() const {
  return d->FWidth;
}

void TControl::SetWidth(int32_t Value) {
  SetBounds(d->FLeft, d->FTop, Value, d->FHeight);
}

int32_t TControl::GetHeight() const {
  return d->FHeight;
}

void TControl::SetHeight(int32_t Value) {
  SetBounds(d->FLeft, d->FTop, d->FWidth, Value);
}

TRect TControl::GetClientRect() const {
  return {0, 0, d->FWidth, d->FHeight};
}

TAlign TControl::GetAlign() const {
  return d->FAlign;
}

TFont* TControl::GetFont() const {
  return d->FFont.get();
}

void TControl::SetFont(const TFont* Value) {
  // The pointer is not kept: the control's own font object stays and takes over the settings. The
  // repaint and the end of following the parent come from FontChanged.
  d->FFont->Assign(Value);
}

bool TControl::GetParentFont() const {
  return d->FParentFont;
}

TBiDiMode TControl::GetBiDiMode() const {
  return d->FBiDiMode;
}

bool TControl::GetParentBiDiMode() const {
  return d->FParentBiDiMode;
}

TColor TControl::GetColor() const {
  return d->FColor;
}

bool TControl::GetParentColor() const {
  return d->FParentColor;
}

bool TControl::GetVisible() const {
  return d->FVisible;
}

bool TControl::GetEnabled() const {
  return d->FEnabled;
}

const std::string& TControl::GetHint() const {
  return d->FHint;
}

void TControl::SetHint(const std::string& Value) {
  // No notice is sent. The application reads the text when the hint pause ends, so a change made
  // during the pause still shows.
  d->FHint = Value;
}

bool TControl::GetShowHint() const {
  return d->FShowHint;
}

bool TControl::GetParentShowHint() const {
  return d->FParentShowHint;
}

TCursor TControl::GetCursor() const {
  return d->FCursor;
}

int32_t TControl::GetHelpContext() const {
  return d->FHelpContext;
}

void TControl::SetHelpContext(int32_t Value) {
  d->FHelpContext = Value;
}

bool TControl::IsBiDiModeStored() const {
  // A value that follows the parent need not be stored, as it can be taken from the parent again.
  // The three methods below apply the same rule to color, font and hint display.
  return !d->FParentBiDiMode;
}

bool TControl::IsColorStored() const {
  return !d->FParentColor;
}

bool TControl::IsFontStored() const {
  return !d->FParentFont;
}

bool TControl::IsShowHintStored() const {
  return !d->FParentShowHint;
}

const TUpdateRegion& TControl::GetUpdateRegion() const {
  return d->FUpdateRegion;
}

void TControl::ValidateAll() {
  d->FUpdateRegion.Clear();
}

void TControl::SetParent(TWinControl* AParent) {
  if (AParent == d->FParent)
    return;
  // The walk starts at the new parent itself, so a control can be neither its own parent nor
  // placed in one of its descendants. It comes before any change, so a refused call leaves the old
  // parent in place. A null parent skips the loop and just detaches the control.
  for (const TControl* Ancestor = AParent; Ancestor; Ancestor = Ancestor->d->FParent)
    if (Ancestor == this)
      throw EInvalidOperation(Format("Control '%s' cannot be placed inside itself", {GetName()}));
  if (d->FParent)
    d->FParent->RemoveControl(this);
  if (AParent)
    AParent->InsertControl(this);
}

TComponent* TControl::GetParentComponent() const {
  return d->FParent;
}

void TControl::SetParentComponent(TComponent* Value) {
  // Null, or a component that is not a TWinControl, leaves the present parent unchanged.
  if (auto* WinControl = dynamic_cast<TWinControl*>(Value))
    SetParent(WinControl);
}

void TControl::SetBounds(int32_t ALeft, int32_t ATop, int32_t AWidth, int32_t AHeight) {
  // The four single setters end here too: SetLeft(5) on a control at 0, 0 sized 80 by 20 becomes
  // SetBounds(5, 0, 80, 20). Returning on equal bounds also stops the chain when a realignment
  // sets the bounds the control already has.
  if (ALeft == d->FLeft && ATop == d->FTop && AWidth == d->FWidth && AHeight == d->FHeight)
    return;
  d->FLeft = ALeft;
  d->FTop = ATop;
  d->FWidth = AWidth;
  d->FHeight = AHeight;
  Invalidate();
  if (d->FAlign != alNone)
    RequestAlign();
}

TPoint TControl::ClientToScreen(TPoint Point) const {
  const TPoint Origin = GetClientOrigin();
  return {Point.X + Origin.X, Point.Y + Origin.Y};
}

TPoint TControl::ScreenToClient(TPoint Point) const {
  const TPoint Origin = GetClientOrigin();
  return {Point.X - Origin.X, Point.Y - Origin.Y};
}

TPoint TControl::GetClientOrigin() const {
  // Offsets add up along the chain of parents: a control at 10, 5 in a parent whose origin is 100,
  // 200 has its origin at 110, 205, and its point 3, 4 maps to 113, 209 on the screen. Without a
  // parent, Left and Top are taken as the origin.
  if (!d->FParent)
    return {d->FLeft, d->FTop};
  const TPoint Origin = d->FParent->GetClientOrigin();
  return {Origin.X + d->FLeft, Origin.Y + d->FTop};
}

void TControl::SetAlign(TAlign Value) {
  if (Value == d->FAlign)
    return;
  d->FAlign = Value;
  // Asked for even when the new value is alNone, since the control then gives up its place in the
  // parent's layout.
  RequestAlign();
}

void TControl::RequestAlign() {
  if (d->FParent)
    d->FParent->Realign();
}

void TControl::SetParentFont(bool Value) {
  if (Value == d->FParentFont)
    return;
  d->FParentFont = Value;
  // Turning the flag on takes the parent's font at once through the notice; turning it off keeps
  // the present font. The other SetParent... flag setters work alike.
  Perform(CM_PARENTFONTCHANGED, 0, 0);
}

void TControl::SetBiDiMode(TBiDiMode Value) {
  if (Value == d->FBiDiMode)
    return;
  d->FBiDiMode = Value;
  // Cleared before the notice goes out, so its handlers already see a value of the control's own.
  // Setting the value it already has returns above and leaves the flag as it was.
  d->FParentBiDiMode = false;
  Perform(CM_BIDIMODECHANGED, 0, 0);
}

void TControl::SetParentBiDiMode(bool Value) {
  if (Value == d->FParentBiDiMode)
    return;
  d->FParentBiDiMode = Value;
  Perform(CM_PARENTBIDIMODECHANGED, 0, 0);
}

bool TControl::UseRightToLeftAlignment() const {
  return UsesRightToLeftAlignment(d->FBiDiMode);
}

bool TControl::UseRightToLeftReading() const {
  return UsesRightToLeftReading(d->FBiDiMode);
}

uint32_t TControl::DrawTextBiDiModeFlagsReadingOnly() const {
  return BiDiReadingFlags(d->FBiDiMode);
}

uint32_t TControl::DrawTextBiDiModeFlags(uint32_t Flags) const {
  return BiDiDrawTextFlags(d->FBiDiMode, Flags);
}

void TControl::SetColor(TColor Value) {
  if (Value == d->FColor)
    return;
  d->FColor = Value;
  d->FParentColor = false;
  Perform(CM_COLORCHANGED, 0, 0);
}

void TControl::SetParentColor(bool Value) {
  if (Value == d->FParentColor)
    return;
  d->FParentColor = Value;
  Perform(CM_PARENTCOLORCHANGED, 0, 0);
}

void TControl::SetVisible(bool Value) {
  if (Value == d->FVisible)
    return;
  d->FVisible = Value;
  Perform(CM_VISIBLECHANGED, Value, 0);
}

void TControl::SetEnabled(bool Value) {
  if (Value == d->FEnabled)
    return;
  d->FEnabled = Value;
  Perform(CM_ENABLEDCHANGED, 0, 0);
}

void TControl::SetShowHint(bool Value) {
  if (Value == d->FShowHint)
    return;
  d->FShowHint = Value;
  d->FParentShowHint = false;
  Perform(CM_SHOWHINTCHANGED, 0, 0);
}

void TControl::SetParentShowHint(bool Value) {
  if (Value == d->FParentShowHint)
    return;
  d->FParentShowHint = Value;
  Perform(CM_PARENTSHOWHINTCHANGED, 0, 0);
}

void TControl::SetCursor(TCursor Value) {
  if (Value == d->FCursor)
    return;
  d->FCursor = Value;
  Perform(CM_CURSORCHANGED, 0, 0);
}

void TControl::Click() {
  if (OnClick.Assigned())
    OnClick(this);
}

void TControl::DblClick() {
  if (OnDblClick.Assigned())
    OnDblClick(this);
}

LRESULT TControl::Perform(uint32_t Msg, WPARAM WParam, LPARAM LParam) {
  // Handled at once, not queued: when a setter returns, its notice has been dealt with. The result
  // is 0 unless a handler sets it.
  TMessage Message{Msg, WParam, LParam, 0};
  WndProc(Message);
  return Message.Result;
}

void TControl::Invalidate() {
  // Only records what needs repainting; nothing is drawn here. ValidateAll empties the region
  // again.
  d->FUpdateRegion.AddAll();
}

void TControl::InvalidateRect(const TRect& R) {
  d->FUpdateRegion.Add(R);
}

void TControl::WndProc(TMessage& Message) {
  // Hints come before the control's own handling, so a button press has put the hint away by the
  // time its event handlers run.
  if (Message.Msg >= WM_MOUSEFIRST && Message.Msg <= WM_MOUSELAST)
    Application->HintMouseMessage(this, Message);
  switch (Message.Msg) {
    case WM_LBUTTONDOWN:
      WMLButtonDown(Message);
      break;
    case WM_LBUTTONUP:
      WMLButtonUp(Message);
      break;
    case WM_LBUTTONDBLCLK:
      WMLButtonDblClk(Message);
      break;
    case WM_RBUTTONDOWN:
      WMRButtonDown(Message);
      break;
    case WM_RBUTTONUP:
      WMRButtonUp(Message);
      break;
    case WM_MOUSEMOVE:
      WMMouseMove(Message);
      break;
    case CM_FONTCHANGED:
      CMFontChanged(Message);
      break;
    case CM_BIDIMODECHANGED:
      CMBiDiModeChanged(Message);
      break;
    case CM_COLORCHANGED:
      CMColorChanged(Message);
      break;
    case CM_SHOWHINTCHANGED:
      CMShowHintChanged(Message);
      break;
    case CM_VISIBLECHANGED:
      CMVisibleChanged(Message);
      break;
    case CM_ENABLEDCHANGED:
      CMEnabledChanged(Message);
      break;
    case CM_CURSORCHANGED:
      CMCursorChanged(Message);
      break;
    case CM_PARENTFONTCHANGED:
      CMParentFontChanged(Message);
      break;
    case CM_PARENTCOLORCHANGED:
      CMParentColorChanged(Message);
      break;
    case CM_PARENTBIDIMODECHANGED:
      CMParentBiDiModeChanged(Message);
      break;
    case CM_PARENTSHOWHINTCHANGED:
      CMParentShowHintChanged(Message);
      break;
    case CM_MOUSELEAVE:
      CMMouseLeave(Message);
      break;
    default:
      DefaultHandler(Message);
  }
}

void TControl::DefaultHandler(TMessage&) {}

void TControl::WMLButtonDown(TMessage& Message) {
  // Remembers that the press began on this control; WMLButtonUp needs it to tell a click from a
  // mere release.
  d->FClicking = true;
  MouseButtonDown(Message, mbLeft, {});
}

void TControl::WMLButtonUp(TMessage& Message) {
  // Read and cleared in one step before any event runs, so one press yields at most one click. The
  // release must also fall inside the control: at 80 by 20, 79, 19 counts but 80, 19 does not, as
  // PtInRect leaves out the right and bottom edges. OnMouseUp comes before OnClick.
  const bool Clicked = std::exchange(d->FClicking, false);
  MouseButtonUp(Message, mbLeft);
  if (Clicked && PtInRect(GetClientRect(), LParamToPoint(Message.LParam)))
    Click();
}

void TControl::WMLButtonDblClk(TMessage& Message) {
  // Leaves FClicking false, so the release that follows raises OnMouseUp but no second click. A
  // double click thus gives one OnClick, from the first release, and then one OnDblClick.
  MouseButtonDown(Message, mbLeft, {ssDouble});
  DblClick();
}

void TControl::WMRButtonDown(TMessage& Message) {
  MouseButtonDown(Message, mbRight, {});
}

void TControl::WMRButtonUp(TMessage& Message) {
  MouseButtonUp(Message, mbRight);
}

void TControl::WMMouseMove(TMessage& Message) {
  const TPoint Point = LParamToPoint(Message.LParam);
  MouseMove(KeysToShiftState(Message.WParam), Point.X, Point.Y);
}

void TControl::MouseButtonDown(const TMessage& Message, TMouseButton Button, TShiftState Extra) {
  const TPoint Point = LParamToPoint(Message.LParam);
  // Extra carries what the message's key bits do not tell, such as ssDouble for the second press
  // of a double click.
  MouseDown(Button, KeysToShiftState(Message.WParam) + Extra, Point.X, Point.Y);
}

void TControl::MouseButtonUp(const TMessage& Message, TMouseButton Button) {
  const TPoint Point = LParamToPoint(Message.LParam);
  MouseUp(Button, KeysToShiftState(Message.WParam), Point.X, Point.Y);
}

void TControl::MouseDown(TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y) {
  if (OnMouseDown.Assigned())
    OnMouseDown(this, Button, Shift, X, Y);
}

void TControl::MouseUp(TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y) {
  if (OnMouseUp.Assigned())
    OnMouseUp(this, Button, Shift, X, Y);
}

void TControl::MouseMove(TShiftState Shift, int32_t X, int32_t Y) {
  if (OnMouseMove.Assigned())
    OnMouseMove(this, Shift, X, Y);
}

void TControl::CMFontChanged(TMessage&) {
  Invalidate();
}

void TControl::CMBiDiModeChanged(TMessage&) {
  // The mode is stored either way, but the control is repainted for it only while the Middle-East
  // flag is on.
  if (SysLocale.MiddleEast)
    Invalidate();
}

void TControl::CMColorChanged(TMessage&) {
  Invalidate();
}

void TControl::CMShowHintChanged(TMessage&) {}

void TControl::CMVisibleChanged(TMessage&) {
  Invalidate();
  // An aligned control that appears or disappears changes the room left for its siblings; an
  // unaligned one does not.
  if (d->FAlign != alNone)
    RequestAlign();
}

void TControl::CMEnabledChanged(TMessage&) {
  Invalidate();
}

void TControl::CMCursorChanged(TMessage&) {}

// Each parent notice takes the parent's value while the control follows it. Taking it ends the
// following, as any direct setting does, so the flag is put back afterwards.
void TControl::CMParentFontChanged(TMessage&) {
  // Nothing is taken while the control has its own font or has no parent yet.
  if (!d->FParentFont || !d->FParent)
    return;
  SetFont(d->FParent->GetFont());
  d->FParentFont = true;
}

void TControl::CMParentColorChanged(TMessage&) {
  if (!d->FParentColor || !d->FParent)
    return;
  // SetColor clears the flag and sends CM_COLORCHANGED, so that notice is handled with the flag
  // still false; the next line then resumes the following.
  SetColor(d->FParent->GetColor());
  d->FParentColor = true;
}

void TControl::CMParentBiDiModeChanged(TMessage&) {
  if (!d->FParentBiDiMode || !d->FParent)
    return;
  SetBiDiMode(d->FParent->GetBiDiMode());
  d->FParentBiDiMode = true;
}

void TControl::CMParentShowHintChanged(TMessage&) {
  if (!d->FParentShowHint || !d->FParent)
    return;
  SetShowHint(d->FParent->GetShowHint());
  d->FParentShowHint = true;
}

void TControl::CMMouseLeave(TMessage&) {
  // Also makes the application forget the control, so that coming back to it starts the hint pause
  // anew.
  Application->CancelHint();
}

void TControl::FontChanged(TObject*) {
  // Any change to the font counts as the control's own, even one copied from the parent, which is
  // why CMParentFontChanged sets the flag again after SetFont.
  d->FParentFont = false;
  Perform(CM_FONTCHANGED, 0, 0);
}

}  // namespace zorv
