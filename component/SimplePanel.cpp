#include "component/SimplePanel.h"

#include <optional>
#include <string>
#include <string_view>

#include "component/StatusBar.h"
#include "component/private/Geometry.h"
#include "component/private/Painting.h"
#include "component/private/PanelStyles.h"
#include "platform/core/Exceptions.h"

namespace zorv {

const TClassInfo& TSimplePanelZorv::StaticClassInfo() {
  using S = TSimplePanelZorv;
  static const TClassInfo Info{
      .Name = "TSimplePanelZorv",
      .Parent = &TPersistent::StaticClassInfo(),
      .Properties = {
          EnumProp<S, TPanelBevel>("Bevel", &S::GetBevel, &S::SetBevel, PanelBevelIdents,
                                   pbLowered),
          IntegerProp<S, TImageIndex>("ImageIndex", &S::GetImageIndex, &S::SetImageIndex, -1),
          // The declared default 0 differs from the 100 of a new simple panel: a Max of 100 is
          // stored, and a Max of 0 is not and reads back as 100.
          IntegerProp<S, uint32_t>("Max", &S::GetMax, &S::SetMax, 0),
          IntegerProp<S, uint32_t>("Min", &S::GetMin, &S::SetMin, 0),
          IntegerProp<S, uint32_t>("Position", &S::GetPosition, &S::SetPosition, 0),
          EnumProp<S, TSimplePanelStyle>("Style", &S::GetStyle, &S::SetStyle,
                                         SimplePanelStyleIdents, psText),
          StringProp<S>("Text", &S::GetText, &S::SetText),
          // No declared default: Visible is always stored.
          BoolProp<S>("Visible", &S::GetVisible, &S::SetVisible, std::nullopt)}};
  return Info;
}

TSimplePanelZorv::TSimplePanelZorv(TCustomStatusBarZorv* StatusBar) : FStatusBar(StatusBar) {}

TSimplePanelZorv::~TSimplePanelZorv() {
  FStatusBar = nullptr;
}

TPersistent* TSimplePanelZorv::GetOwner() const {
  return FStatusBar;
}

TRect TSimplePanelZorv::GetRect() const {
  if (!FStatusBar)
    return {};
  const TPanelSpan Span = PanelSpanOf(*FStatusBar);
  TRect Result{Span.Start, PanelTop, Span.End, FStatusBar->GetClientHeight()};
  MirrorRect(Result, FStatusBar->GetClientWidth(), FStatusBar->UseRightToLeftAlignment());
  return Result;
}

void TSimplePanelZorv::Paint(TCanvas* Canvas) const {
  if (!FStatusBar)
    return;
  PaintPanelFace(Canvas, GetRect(),
                 {.Style = FStyle,
                  .Bevel = FBevel,
                  .Enabled = true,
                  .RightToLeft = FStatusBar->UseRightToLeftAlignment(),
                  .Images = FStatusBar->GetImages(),
                  .ImageIndex = FImageIndex,
                  .Percent = GetPercent(),
                  .StyledWindow = FStatusBar->GetStyledWindow(),
                  .Panel = nullptr,
                  .SimplePanel = this});
}

void TSimplePanelZorv::PaintText(TCanvas* Canvas, TRect R) const {
  DrawPanelText(Canvas, R, FText, FStatusBar->GetFont(),
                FStatusBar->DrawTextBiDiModeFlags(PanelTextFormat), true,
                FStatusBar->GetStyledWindow());
}

void TSimplePanelZorv::InvalidateBarIf(bool Condition) const {
  if (Condition && FStatusBar)
    FStatusBar->Invalidate();
}

void TSimplePanelZorv::SetBevel(TPanelBevel Value) {
  if (Value == FBevel)
    return;
  FBevel = Value;
  InvalidateBarIf(true);
}

void TSimplePanelZorv::SetImageIndex(TImageIndex Value) {
  if (Value == FImageIndex)
    return;
  FImageIndex = Value;
  InvalidateBarIf(!RulesOf(FStyle).ShowsProgress);
}

void TSimplePanelZorv::SetMax(uint32_t Value) {
  InvalidateBarIf(FProgress.SetMax(Value) && RulesOf(FStyle).ShowsProgress);
}

void TSimplePanelZorv::SetMin(uint32_t Value) {
  InvalidateBarIf(FProgress.SetMin(Value) && RulesOf(FStyle).ShowsProgress);
}

void TSimplePanelZorv::SetPosition(uint32_t Value) {
  const bool ShownPercentChanged =
      FProgress.SetPosition(Value).PercentChanged && RulesOf(FStyle).ShowsProgress;
  InvalidateBarIf(ShownPercentChanged);
  if (ShownPercentChanged && FStatusBar)
    FStatusBar->AnnounceSimplePanelChange(EVENT_OBJECT_VALUECHANGE);
}

void TSimplePanelZorv::SetStyle(TSimplePanelStyle Value) {
  if (!SimplePanelStyleIdents.NameOf(Value)) {
    const std::optional<std::string_view> Name = PanelStyleIdents.NameOf(Value);
    throw EConvertError((Name ? std::string(*Name) : std::to_string(Value)) +
                        " is not a value of TSimplePanelStyle.");
  }
  if (Value == FStyle)
    return;
  FStyle = Value;
  InvalidateBarIf(true);
}

void TSimplePanelZorv::SetText(const std::string& Value) {
  if (Value == FText)
    return;
  FText = Value;
  InvalidateBarIf(!RulesOf(FStyle).ShowsProgress);
  if (!RulesOf(FStyle).ShowsProgress && FStatusBar)
    FStatusBar->AnnounceSimplePanelChange(EVENT_OBJECT_NAMECHANGE);
}

void TSimplePanelZorv::SetVisible(bool Value) {
  if (Value == FVisible)
    return;
  FVisible = Value;
  InvalidateBarIf(true);
}

void TSimplePanelZorv::Assign(const TPersistent* Source) {
  const auto* Other = dynamic_cast<const TSimplePanelZorv*>(Source);
  if (!Other) {
    TPersistent::Assign(Source);
    return;
  }
  SetBevel(Other->FBevel);
  SetImageIndex(Other->FImageIndex);
  SetMax(Other->GetMax());
  SetMin(Other->GetMin());
  SetPosition(Other->GetPosition());
  SetStyle(Other->FStyle);
  SetText(Other->FText);
  SetVisible(Other->FVisible);
}

}  // namespace zorv
