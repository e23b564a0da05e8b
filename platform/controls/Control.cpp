#include "platform/controls/Control.h"

#include <utility>

#include "platform/controls/Application.h"
#include "platform/controls/WinControl.h"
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
  if (GetKeyState(VK_MENU) < 0)
    Result.Include(ssAlt);
  return Result;
}

const TClassInfo& TControl::StaticClassInfo() {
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

TControl::TControl(TComponent* AOwner) : TComponent(AOwner), FFont(std::make_unique<TFont>()) {
  FFont->OnChange = TNotifyEvent(this, &TControl::FontChanged);
}

TControl::~TControl() {
  if (FParent)
    FParent->RemoveControl(this);
}

void TControl::SetParent(TWinControl* AParent) {
  if (AParent == FParent)
    return;
  for (const TControl* Ancestor = AParent; Ancestor; Ancestor = Ancestor->FParent)
    if (Ancestor == this)
      throw EInvalidOperation(Format("Control '%s' cannot be placed inside itself", {GetName()}));
  if (FParent)
    FParent->RemoveControl(this);
  if (AParent)
    AParent->InsertControl(this);
}

TComponent* TControl::GetParentComponent() const {
  return FParent;
}

void TControl::SetParentComponent(TComponent* Value) {
  if (auto* WinControl = dynamic_cast<TWinControl*>(Value))
    SetParent(WinControl);
}

void TControl::SetBounds(int32_t ALeft, int32_t ATop, int32_t AWidth, int32_t AHeight) {
  if (ALeft == FLeft && ATop == FTop && AWidth == FWidth && AHeight == FHeight)
    return;
  FLeft = ALeft;
  FTop = ATop;
  FWidth = AWidth;
  FHeight = AHeight;
  Invalidate();
  if (FAlign != alNone)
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
  if (!FParent)
    return {FLeft, FTop};
  const TPoint Origin = FParent->GetClientOrigin();
  return {Origin.X + FLeft, Origin.Y + FTop};
}

void TControl::SetAlign(TAlign Value) {
  if (Value == FAlign)
    return;
  FAlign = Value;
  RequestAlign();
}

void TControl::RequestAlign() {
  if (FParent)
    FParent->Realign();
}

void TControl::SetParentFont(bool Value) {
  if (Value == FParentFont)
    return;
  FParentFont = Value;
  Perform(CM_PARENTFONTCHANGED, 0, 0);
}

void TControl::SetBiDiMode(TBiDiMode Value) {
  if (Value == FBiDiMode)
    return;
  FBiDiMode = Value;
  FParentBiDiMode = false;
  Perform(CM_BIDIMODECHANGED, 0, 0);
}

void TControl::SetParentBiDiMode(bool Value) {
  if (Value == FParentBiDiMode)
    return;
  FParentBiDiMode = Value;
  Perform(CM_PARENTBIDIMODECHANGED, 0, 0);
}

bool TControl::UseRightToLeftAlignment() const {
  return UsesRightToLeftAlignment(FBiDiMode);
}

bool TControl::UseRightToLeftReading() const {
  return UsesRightToLeftReading(FBiDiMode);
}

uint32_t TControl::DrawTextBiDiModeFlagsReadingOnly() const {
  return BiDiReadingFlags(FBiDiMode);
}

uint32_t TControl::DrawTextBiDiModeFlags(uint32_t Flags) const {
  return BiDiDrawTextFlags(FBiDiMode, Flags);
}

void TControl::SetColor(TColor Value) {
  if (Value == FColor)
    return;
  FColor = Value;
  FParentColor = false;
  Perform(CM_COLORCHANGED, 0, 0);
}

void TControl::SetParentColor(bool Value) {
  if (Value == FParentColor)
    return;
  FParentColor = Value;
  Perform(CM_PARENTCOLORCHANGED, 0, 0);
}

void TControl::SetVisible(bool Value) {
  if (Value == FVisible)
    return;
  FVisible = Value;
  Perform(CM_VISIBLECHANGED, Value, 0);
}

void TControl::SetEnabled(bool Value) {
  if (Value == FEnabled)
    return;
  FEnabled = Value;
  Perform(CM_ENABLEDCHANGED, 0, 0);
}

void TControl::SetShowHint(bool Value) {
  if (Value == FShowHint)
    return;
  FShowHint = Value;
  FParentShowHint = false;
  Perform(CM_SHOWHINTCHANGED, 0, 0);
}

void TControl::SetParentShowHint(bool Value) {
  if (Value == FParentShowHint)
    return;
  FParentShowHint = Value;
  Perform(CM_PARENTSHOWHINTCHANGED, 0, 0);
}

void TControl::SetCursor(TCursor Value) {
  if (Value == FCursor)
    return;
  FCursor = Value;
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
  TMessage Message{Msg, WParam, LParam, 0};
  WndProc(Message);
  return Message.Result;
}

void TControl::Invalidate() {
  FUpdateRegion.AddAll();
}

void TControl::InvalidateRect(const TRect& R) {
  FUpdateRegion.Add(R);
}

void TControl::WndProc(TMessage& Message) {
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
  FClicking = true;
  MouseButtonDown(Message, mbLeft, {});
}

void TControl::WMLButtonUp(TMessage& Message) {
  const bool Clicked = std::exchange(FClicking, false);
  MouseButtonUp(Message, mbLeft);
  if (Clicked && PtInRect(GetClientRect(), LParamToPoint(Message.LParam)))
    Click();
}

void TControl::WMLButtonDblClk(TMessage& Message) {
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
  if (SysLocale.MiddleEast)
    Invalidate();
}

void TControl::CMColorChanged(TMessage&) {
  Invalidate();
}

void TControl::CMShowHintChanged(TMessage&) {}

void TControl::CMVisibleChanged(TMessage&) {
  Invalidate();
  if (FAlign != alNone)
    RequestAlign();
}

void TControl::CMEnabledChanged(TMessage&) {
  Invalidate();
}

void TControl::CMCursorChanged(TMessage&) {}

// Each parent notice takes the parent's value while the control follows it. Taking it ends the
// following, as any direct setting does, so the flag is put back afterwards.
void TControl::CMParentFontChanged(TMessage&) {
  if (!FParentFont || !FParent)
    return;
  SetFont(FParent->GetFont());
  FParentFont = true;
}

void TControl::CMParentColorChanged(TMessage&) {
  if (!FParentColor || !FParent)
    return;
  SetColor(FParent->GetColor());
  FParentColor = true;
}

void TControl::CMParentBiDiModeChanged(TMessage&) {
  if (!FParentBiDiMode || !FParent)
    return;
  SetBiDiMode(FParent->GetBiDiMode());
  FParentBiDiMode = true;
}

void TControl::CMParentShowHintChanged(TMessage&) {
  if (!FParentShowHint || !FParent)
    return;
  SetShowHint(FParent->GetShowHint());
  FParentShowHint = true;
}

void TControl::CMMouseLeave(TMessage&) {
  Application->CancelHint();
}

void TControl::FontChanged(TObject*) {
  FParentFont = false;
  Perform(CM_FONTCHANGED, 0, 0);
}

}  // namespace zorv
