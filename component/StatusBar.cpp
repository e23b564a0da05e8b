#include "component/StatusBar.h"

#include "platform/core/SysUtils.h"

const TClassInfo& TCustomStatusBarZorv::StaticClassInfo() {
  static const TClassInfo Info{.Name = "TCustomStatusBarZorv",
                               .Parent = &TControl::StaticClassInfo()};
  return Info;
}

const TClassInfo& TStatusbarZorv::StaticClassInfo() {
  using B = TStatusbarZorv;
  static const TClassInfo Info{
      .Name = "TStatusbarZorv",
      .Parent = &TCustomStatusBarZorv::StaticClassInfo(),
      .Create = [](TPersistent* Owner) -> TPersistent* {
        return new TStatusbarZorv(static_cast<TComponent*>(Owner));
      },
      .Properties = {
          IntegerProp<B, TCursor>("Cursor", &B::GetCursor, &B::SetCursor, crDefault),
          StringProp<B>("Hint", &B::GetHint, &B::SetHint),
          IntegerProp<B, int32_t>("HelpContext", &B::GetHelpContext, &B::SetHelpContext, 0),
          EnumProp<B, TBiDiMode>("BiDiMode", &B::GetBiDiMode, &B::SetBiDiMode, BiDiModeIdents,
                                 std::nullopt, &B::IsBiDiModeStored),
          IntegerProp<B, TColor>("Color", &B::GetColor, &B::SetColor, clWindow, &B::IsColorStored,
                                 &ColorIdents),
          BoolProp<B>("Enabled", &B::GetEnabled, &B::SetEnabled, true),
          ObjectProp<B>("Font", &B::GetFont, &B::IsFontStored),
          ObjectProp<B>("Panels", &B::GetPanels),
          BoolProp<B>("ParentBiDiMode", &B::GetParentBiDiMode, &B::SetParentBiDiMode, true),
          BoolProp<B>("ParentFont", &B::GetParentFont, &B::SetParentFont, true),
          BoolProp<B>("ParentShowHint", &B::GetParentShowHint, &B::SetParentShowHint, true),
          ObjectProp<B>("SimplePanel", &B::GetSimplePanel),
          BoolProp<B>("SizeGrip", &B::GetSizeGrip, &B::SetSizeGrip, true),
          BoolProp<B>("ShowHint", &B::GetShowHint, &B::SetShowHint, std::nullopt,
                      &B::IsShowHintStored),
          BoolProp<B>("Visible", &B::GetVisible, &B::SetVisible, true)}};
  return Info;
}

TCustomStatusBarZorv::TCustomStatusBarZorv(TComponent* AOwner) : TControl(AOwner) {
  SetAlign(alBottom);
  SetHeight(20);
  FPanels = std::make_unique<TPanelItems>(this);
  FSimplePanel = std::make_unique<TSimplePanelZorv>(this);
}

TCustomStatusBarZorv::~TCustomStatusBarZorv() {
  Destroying();
  FSimplePanel.reset();
  FPanels.reset();
}

void TCustomStatusBarZorv::SetSizeGrip(bool Value) {
  if (Value == FSizeGrip)
    return;
  FSizeGrip = Value;
  Invalidate();
}

TPanelItem* TCustomStatusBarZorv::FindPanel(const std::string& Name) const {
  for (int I = 0; I < FPanels->GetCount(); ++I) {
    TPanelItem* Panel = FPanels->GetItem(I);
    if (AnsiCompareStr(Panel->GetName(), Name) == 0)
      return Panel;
  }
  return nullptr;
}

void TCustomStatusBarZorv::UpdatePanel(int Index) {
  if (Index < 0)
    Invalidate();
  else
    InvalidateRect(FPanels->GetItem(Index)->GetRect());
}

void TCustomStatusBarZorv::CMFontChanged(TMessage& Message) {
  TControl::CMFontChanged(Message);
  if (FSimplePanel->GetVisible())
    return;
  for (int I = 0; I < FPanels->GetCount(); ++I) {
    TPanelItem* Panel = FPanels->GetItem(I);
    if (Panel->GetParentFont())
      Panel->ParentFontChanged();
  }
}

void TCustomStatusBarZorv::CMBiDiModeChanged(TMessage& Message) {
  TControl::CMBiDiModeChanged(Message);
  if (FSimplePanel->GetVisible())
    return;
  for (int I = 0; I < FPanels->GetCount(); ++I) {
    TPanelItem* Panel = FPanels->GetItem(I);
    if (Panel->GetParentBiDiMode())
      Panel->ParentBiDiModeChanged();
  }
}
