#include "component/PanelItem.h"

#include <string>

#include "component/PanelItems.h"
#include "component/StatusBar.h"
#include "component/private/PanelStyles.h"
#include "component/private/StatusBarPrivate.h"
#include "platform/controls/Menus.h"
#include "platform/core/Exceptions.h"
#include "platform/core/SysUtils.h"

namespace zorv {

const TClassInfo& TPanelItem::StaticClassInfo() {
  using P = TPanelItem;
  static const TClassInfo Info{
      .Name = "TPanelItem",
      .Parent = &TCollectionItem::StaticClassInfo(),
      .Create = [](TPersistent* Owner) -> TPersistent* {
        return new TPanelItem(static_cast<TCollection*>(Owner));
      },
      .Properties = {
          StringProp<P>("Text", &P::GetText, &P::SetText, &P::IsTextStored),
          EnumProp<P, TAlignment>("Alignment", &P::GetAlignment, &P::SetAlignment, AlignmentIdents,
                                  taLeftJustify),
          BoolProp<P>("AutoSize", &P::GetAutoSize, &P::SetAutoSize, false),
          EnumProp<P, TPanelBevel>("Bevel", &P::GetBevel, &P::SetBevel, PanelBevelIdents,
                                   pbLowered),
          EnumProp<P, TBiDiMode>("BiDiMode", &P::GetBiDiMode, &P::SetBiDiMode, BiDiModeIdents,
                                 std::nullopt, &P::IsBiDiModeStored),
          BoolProp<P>("Enabled", &P::GetEnabled, &P::SetEnabled, true),
          StringProp<P>("FieldName", &P::GetFieldName, &P::SetFieldName),
          ObjectProp<P>("Font", &P::GetFont, &P::IsFontStored),
          StringProp<P>("Hint", &P::GetHint, &P::SetHint, &P::IsHintStored),
          EnumProp<P, TPanelHintStyle>("HintStyle", &P::GetHintStyle, &P::SetHintStyle,
                                       PanelHintStyleIdents, phsDefault),
          IntegerProp<P, TImageIndex>("ImageIndex", &P::GetImageIndex, &P::SetImageIndex, -1),
          StringProp<P>("Name", &P::GetName, &P::SetName),
          IntegerProp<P, uint32_t>("Max", &P::GetMax, &P::SetMax, 100),
          IntegerProp<P, uint32_t>("Min", &P::GetMin, &P::SetMin, 0),
          BoolProp<P>("ParentBiDiMode", &P::GetParentBiDiMode, &P::SetParentBiDiMode, true),
          BoolProp<P>("ParentFont", &P::GetParentFont, &P::SetParentFont, true),
          ComponentProp<P, TPopupMenu>("PopupMenu", &P::GetPopupMenu, &P::SetPopupMenu),
          IntegerProp<P, uint32_t>("Position", &P::GetPosition, &P::SetPosition, 0),
          EnumProp<P, TPanelStyle>("Style", &P::GetStyle, &P::SetStyle, PanelStyleIdents, psText),
          IntegerProp<P, int32_t>("Tag", &P::GetTag, &P::SetTag, 0),
          BoolProp<P>("Visible", &P::GetVisible, &P::SetVisible, true),
          IntegerProp<P, int32_t>("Width", &P::GetWidth, &P::SetWidth, 50, &P::IsWidthStored),
          EventProp<P>("OnClick", &P::OnClick),
          EventProp<P>("OnDblClick", &P::OnDblClick),
          EventProp<P>("OnDraw", &P::OnDraw),
          EventProp<P>("OnProgress", &P::OnProgress)}};
  return Info;
}

TPanelItem::TPanelItem(TCollection* Collection)
    : TCollectionItem(TDeferredJoin{}), FFont(std::make_unique<TFont>()) {
  FFont->OnChange = TNotifyEvent(this, &TPanelItem::FontChanged);
  // The panel joins its collection only now: joining reports a change, and the panel then
  // takes the bar's reading direction and font through that collection.
  SetCollection(Collection);
  ParentBiDiModeChanged();
  ParentFontChanged();
}

TPanelItem::~TPanelItem() {
  FFont.reset();
  SetCollection(nullptr);
}

std::string TPanelItem::GetDisplayName() const {
  return FName.empty() ? TCollectionItem::GetDisplayName() : FName;
}

TCustomStatusBarZorv* TPanelItem::GetStatusBar() const {
  const auto* Items = dynamic_cast<const TPanelItems*>(GetCollection());
  return Items ? Items->GetStatusBar() : nullptr;
}

void TPanelItem::SetText(const std::string& Value) {
  if (RulesOf(FStyle).ReadOnly)
    throw EInvalidOp("Can not set text. Panel style is read only.");
  if (Value == FText)
    return;
  FText = Value;
  UpdateAutoWidth();
  Changed(FAutoSize);
  Announce(EVENT_OBJECT_NAMECHANGE);
}

void TPanelItem::SetAlignment(TAlignment Value) {
  if (Value == FAlignment)
    return;
  FAlignment = Value;
  Changed(false);
}

void TPanelItem::SetAutoSize(bool Value) {
  if (!RulesOf(FStyle).AutoSizes)
    throw EInvalidOp("AutoSize used only with " + IdentsWhere(&TPanelStyleRules::AutoSizes) +
                     " Style.");
  if (Value == FAutoSize)
    return;
  FAutoSize = Value;
  UpdateAutoWidth();
  Changed(true);
}

void TPanelItem::SetBevel(TPanelBevel Value) {
  if (Value == FBevel)
    return;
  FBevel = Value;
  Changed(false);
}

void TPanelItem::SetBiDiMode(TBiDiMode Value) {
  if (Value == FBiDiMode)
    return;
  FBiDiMode = Value;
  FParentBiDiMode = false;
  Changed(false);
}

void TPanelItem::SetEnabled(bool Value) {
  if (Value == FEnabled)
    return;
  FEnabled = Value;
  Changed(false);
  Announce(EVENT_OBJECT_STATECHANGE);
}

void TPanelItem::SetFieldName(const std::string& Value) {
  if (Value == FFieldName)
    return;
  FFieldName = Value;
  SetStyle(FieldStyle());
  UpdateContent();
  Changed(false);
}

void TPanelItem::SetFont(const TFont* Value) {
  FParentFont = false;
  FFont->Assign(Value);
  Changed(true);
}

void TPanelItem::SetImageIndex(TImageIndex Value) {
  if (Value == FImageIndex)
    return;
  FImageIndex = Value;
  UpdateAutoWidth();
  Changed(FAutoSize);
}

void TPanelItem::SetName(const std::string& Value) {
  if (Value == FName)
    return;
  // A text that mirrors the name follows it, without measuring or notification.
  if (AnsiCompareStr(FText, FName) == 0)
    FText = Value;
  FName = Value;
}

void TPanelItem::SetMax(uint32_t Value) {
  if (FProgress.SetMax(Value))
    Changed(false);
}

void TPanelItem::SetMin(uint32_t Value) {
  if (FProgress.SetMin(Value))
    Changed(false);
}

void TPanelItem::SetParentBiDiMode(bool Value) {
  if (Value == FParentBiDiMode)
    return;
  FParentBiDiMode = Value;
  ParentBiDiModeChanged();
  Changed(false);
}

void TPanelItem::SetParentFont(bool Value) {
  if (Value == FParentFont)
    return;
  FParentFont = Value;
  ParentFontChanged();
  Changed(false);
}

void TPanelItem::SetPopupMenu(TPopupMenu* Value) {
  FPopupMenu = Value;
  // The bar asks every menu a panel references for its removal notice, so that a menu freed
  // anywhere, not only one of the bar's own owner, never leaves a dangling reference.
  TCustomStatusBarZorv* Bar = GetStatusBar();
  if (Value && Bar)
    Value->FreeNotification(Bar);
}

void TPanelItem::SetPosition(uint32_t Value) {
  const TProgressRange::TPositionChange Change = FProgress.SetPosition(Value);
  if (!Change.Moved)
    return;
  if (Change.PercentChanged && RulesOf(FStyle).ShowsProgress) {
    Changed(false);
    Announce(EVENT_OBJECT_VALUECHANGE);
  }
  TCustomStatusBarZorv* Bar = GetStatusBar();
  if (Bar && OnProgress.Assigned())
    OnProgress(Bar, this);
}

void TPanelItem::SetStyle(TPanelStyle Value) {
  if (Value >= PanelStyleCount)
    throw EConvertError(std::to_string(Value) + " is not a value of TPanelStyle.");
  if (Value == FStyle)
    return;
  FStyle = Value;
  // Only some styles size themselves; the last measured width stays as Width.
  if (!RulesOf(Value).AutoSizes)
    FAutoSize = false;
  if (RulesOf(Value).Live())
    UpdateContent();
  Changed(false);
}

void TPanelItem::SetVisible(bool Value) {
  if (Value == FVisible)
    return;
  FVisible = Value;
  Changed(true);
}

int32_t TPanelItem::GetWidth() const {
  if (FAutoSize)
    UpdateAutoWidth();
  return FWidth;
}

void TPanelItem::SetWidth(int32_t Value) {
  if (FAutoSize || Value == FWidth)
    return;
  FWidth = Value;
  Changed(true);
}

bool TPanelItem::IsTextStored() const {
  return AnsiCompareStr(FText, FName) != 0 && RulesOf(FStyle).TextStored;
}

void TPanelItem::Announce(uint32_t Event) const {
  if (TCustomStatusBarZorv* Bar = GetStatusBar())
    Bar->d->AnnouncePanelChange(this, Event);
}

void TPanelItem::FontChanged(TObject*) {
  FParentFont = false;
  UpdateAutoWidth();
  Changed(true);
}

void TPanelItem::ParentFontChanged() {
  if (!FParentFont)
    return;
  TCustomStatusBarZorv* Bar = GetStatusBar();
  if (!Bar)
    return;
  FFont->Assign(Bar->GetFont());
  FParentFont = true;
}

void TPanelItem::ParentBiDiModeChanged() {
  if (!FParentBiDiMode)
    return;
  TCustomStatusBarZorv* Bar = GetStatusBar();
  if (!Bar)
    return;
  FBiDiMode = Bar->GetBiDiMode();
  FParentBiDiMode = true;
}

void TPanelItem::UpdateAutoWidth() const {
  if (!FAutoSize)
    return;
  TCustomStatusBarZorv* Bar = GetStatusBar();
  if (Bar && Bar->GetOwnerForm())
    FWidth = CalcAutoWidth();
}

void TPanelItem::Assign(const TPersistent* Source) {
  const auto* Other = dynamic_cast<const TPanelItem*>(Source);
  if (!Other) {
    TCollectionItem::Assign(Source);
    return;
  }
  SetText(Other->FText);
  SetAlignment(Other->FAlignment);
  SetAutoSize(Other->FAutoSize);
  SetBevel(Other->FBevel);
  SetBiDiMode(Other->FBiDiMode);
  SetEnabled(Other->FEnabled);
  SetFieldName(Other->FFieldName);
  FHint = Other->GetHint();
  FHintStyle = Other->FHintStyle;
  SetImageIndex(Other->FImageIndex);
  SetMax(Other->GetMax());
  SetMin(Other->GetMin());
  SetParentBiDiMode(Other->FParentBiDiMode);
  SetParentFont(Other->FParentFont);
  SetPopupMenu(Other->FPopupMenu);
  SetPosition(Other->GetPosition());
  SetStyle(Other->FStyle);
  FTag = Other->FTag;
  SetVisible(Other->FVisible);
  SetWidth(Other->GetWidth());
  FFont->Assign(Other->FFont.get());
}

}  // namespace zorv
