#include "platform/controls/Control.h"

#include "platform/graphics/TextFormat.h"

const TIdentMap AlignIdents{"TAlign",
                            {{alNone, "alNone"},
                             {alTop, "alTop"},
                             {alBottom, "alBottom"},
                             {alLeft, "alLeft"},
                             {alRight, "alRight"},
                             {alClient, "alClient"}}};

const TClassInfo& TControl::StaticClassInfo() {
  static const TClassInfo Info{
      .Name = "TControl",
      .Parent = &TComponent::StaticClassInfo(),
      .Properties = {
          IntegerProp<TControl, int32_t>("Left", &TControl::GetLeft, &TControl::SetLeft,
                                         std::nullopt),
          IntegerProp<TControl, int32_t>("Top", &TControl::GetTop, &TControl::SetTop, std::nullopt),
          IntegerProp<TControl, int32_t>("Width", &TControl::GetWidth, &TControl::SetWidth,
                                         std::nullopt),
          IntegerProp<TControl, int32_t>("Height", &TControl::GetHeight, &TControl::SetHeight,
                                         std::nullopt)}};
  return Info;
}

TControl::TControl(TComponent* AOwner) : TComponent(AOwner), FFont(std::make_unique<TFont>()) {
  FFont->OnChange = TNotifyEvent(this, &TControl::FontChanged);
}

TControl::~TControl() = default;

void TControl::SetBounds(int32_t ALeft, int32_t ATop, int32_t AWidth, int32_t AHeight) {
  if (ALeft == FLeft && ATop == FTop && AWidth == FWidth && AHeight == FHeight)
    return;
  FLeft = ALeft;
  FTop = ATop;
  FWidth = AWidth;
  FHeight = AHeight;
  Invalidate();
}

void TControl::SetBiDiMode(TBiDiMode Value) {
  if (Value == FBiDiMode)
    return;
  FBiDiMode = Value;
  FParentBiDiMode = false;
  Perform(CM_BIDIMODECHANGED, 0, 0);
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
  Invalidate();
}

void TControl::SetVisible(bool Value) {
  if (Value == FVisible)
    return;
  FVisible = Value;
  Invalidate();
}

void TControl::SetEnabled(bool Value) {
  if (Value == FEnabled)
    return;
  FEnabled = Value;
  Invalidate();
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
  switch (Message.Msg) {
    case CM_FONTCHANGED:
      CMFontChanged(Message);
      break;
    case CM_BIDIMODECHANGED:
      CMBiDiModeChanged(Message);
      break;
    default:
      DefaultHandler(Message);
  }
}

void TControl::DefaultHandler(TMessage&) {}

void TControl::CMFontChanged(TMessage&) {
  Invalidate();
}

void TControl::CMBiDiModeChanged(TMessage&) {
  if (SysLocale.MiddleEast)
    Invalidate();
}

void TControl::FontChanged(TObject*) {
  FParentFont = false;
  Perform(CM_FONTCHANGED, 0, 0);
}
