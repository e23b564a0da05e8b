/*
 * Holds one panel's properties and turns each change into the updates it calls for. A typical
 * setter ignores an equal value, stores a new one, re-measures an auto-sized panel if its content
 * may need another width, and then calls Changed, with True where the layout of the whole bar may
 * shift. Some also announce the change to screen readers through the bar. Font and reading
 * direction are copied from the bar while the matching Parent flag is set, and giving the panel
 * its own clears that flag. A panel outside a bar keeps its values but skips the steps that need
 * one.
 */
#include "component/PanelItem.h"

#include <string>

#include "component/PanelItems.h"
#include "component/StatusBar.h"
#include "component/private/PanelItemPrivate.h"
#include "component/private/PanelStyles.h"
#include "component/private/StatusBarPrivate.h"
#include "platform/controls/Menus.h"
#include "platform/core/Exceptions.h"
#include "platform/core/SysUtils.h"

namespace zorv {

const TClassInfo& TPanelItem::StaticClassInfo() {
  using P = TPanelItem;
  // Built on the first call and shared by later ones. The IsXxxStored predicates decide at run
  // time whether their property is written.
  static const TClassInfo Info{
      .Name = "TPanelItem",
      .Parent = &TCollectionItem::StaticClassInfo(),
      .Create = [](TPersistent* Owner) -> TPersistent* {
        // Owner must really be a TCollection, as the static cast does not check it.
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
    : TCollectionItem(TDeferredJoin{}), d(std::make_unique<TPrivate>()) {
  // From here on a change to the font, even one made through GetFont, reaches FontChanged.
  d->FFont->OnChange = TNotifyEvent(this, &TPanelItem::FontChanged);
  // The panel joins its collection only now: joining reports a change, and the panel then
  // takes the bar's reading direction and font through that collection.
  SetCollection(Collection);
  ParentBiDiModeChanged();
  ParentFontChanged();
}

TPanelItem::~TPanelItem() {
  d->FFont.reset();
  // Leaves the collection while d still exists; by the time the base destructor runs, d is gone.
  // The font is already freed, so GetFont returns null to code that the removal calls.
  SetCollection(nullptr);
}

std::string TPanelItem::GetDisplayName() const {
  return d->FName.empty() ? TCollectionItem::GetDisplayName() : d->FName;
}

const std::string& TPanelItem::GetText() const {
  return d->FText;
}
TAlignment TPanelItem::GetAlignment() const {
  return d->FAlignment;
}
bool TPanelItem::GetAutoSize() const {
  return d->FAutoSize;
}
TPanelBevel TPanelItem::GetBevel() const {
  return d->FBevel;
}
TBiDiMode TPanelItem::GetBiDiMode() const {
  return d->FBiDiMode;
}
bool TPanelItem::GetEnabled() const {
  return d->FEnabled;
}
const std::string& TPanelItem::GetFieldName() const {
  return d->FFieldName;
}
TFont* TPanelItem::GetFont() const {
  return d->FFont.get();
}
// The hint is not painted, so neither this nor SetHintStyle reports a change.
void TPanelItem::SetHint(const std::string& Value) {
  d->FHint = Value;
}
const std::string& TPanelItem::GetStoredHint() const {
  return d->FHint;
}
TPanelHintStyle TPanelItem::GetHintStyle() const {
  return d->FHintStyle;
}
void TPanelItem::SetHintStyle(TPanelHintStyle Value) {
  d->FHintStyle = Value;
}
TImageIndex TPanelItem::GetImageIndex() const {
  return d->FImageIndex;
}
const std::string& TPanelItem::GetName() const {
  return d->FName;
}
uint32_t TPanelItem::GetMax() const {
  return d->FProgress.GetMax();
}
uint32_t TPanelItem::GetMin() const {
  return d->FProgress.GetMin();
}
bool TPanelItem::GetParentBiDiMode() const {
  return d->FParentBiDiMode;
}
bool TPanelItem::GetParentFont() const {
  return d->FParentFont;
}
TPopupMenu* TPanelItem::GetPopupMenu() const {
  return d->FPopupMenu;
}
uint32_t TPanelItem::GetPosition() const {
  return d->FProgress.GetPosition();
}
TPanelStyle TPanelItem::GetStyle() const {
  return d->FStyle;
}
int32_t TPanelItem::GetTag() const {
  return d->FTag;
}
void TPanelItem::SetTag(int32_t Value) {
  d->FTag = Value;
}
bool TPanelItem::GetVisible() const {
  return d->FVisible;
}
int32_t TPanelItem::GetPercent() const {
  return d->FProgress.GetPercent();
}
// A value taken from the bar is not written, so a panel that is read back takes it from its bar
// again. IsFontStored follows the same rule.
bool TPanelItem::IsBiDiModeStored() const {
  return !d->FParentBiDiMode;
}
bool TPanelItem::IsFontStored() const {
  return !d->FParentFont;
}
bool TPanelItem::IsHintStored() const {
  return d->FHintStyle == phsDefault;
}
bool TPanelItem::IsWidthStored() const {
  return !d->FAutoSize;
}

// Null when the panel has no collection or one that is not a TPanelItems, so callers must test the
// result.
TCustomStatusBarZorv* TPanelItem::GetStatusBar() const {
  const auto* Items = dynamic_cast<const TPanelItems*>(GetCollection());
  return Items ? Items->GetStatusBar() : nullptr;
}

void TPanelItem::SetText(const std::string& Value) {
  // Tested before the comparison, so a read-only style raises even when Value equals the current
  // text.
  if (RulesOf(d->FStyle).ReadOnly)
    throw EInvalidOp("Can not set text. Panel style is read only.");
  if (Value == d->FText)
    return;
  d->FText = Value;
  UpdateAutoWidth();
  // A new width of an auto-sized panel moves its neighbours, so the whole bar is repainted then;
  // otherwise this panel is enough.
  Changed(d->FAutoSize);
  Announce(EVENT_OBJECT_NAMECHANGE);
}

void TPanelItem::SetAlignment(TAlignment Value) {
  if (Value == d->FAlignment)
    return;
  d->FAlignment = Value;
  Changed(false);
}

void TPanelItem::SetAutoSize(bool Value) {
  // The style is tested before the value, so even False raises for a style that cannot size
  // itself.
  if (!RulesOf(d->FStyle).AutoSizes)
    throw EInvalidOp("AutoSize used only with " + IdentsWhere(&TPanelStyleRules::AutoSizes) +
                     " Style.");
  if (Value == d->FAutoSize)
    return;
  d->FAutoSize = Value;
  UpdateAutoWidth();
  Changed(true);
}

void TPanelItem::SetBevel(TPanelBevel Value) {
  if (Value == d->FBevel)
    return;
  d->FBevel = Value;
  Changed(false);
}

void TPanelItem::SetBiDiMode(TBiDiMode Value) {
  if (Value == d->FBiDiMode)
    return;
  d->FBiDiMode = Value;
  // Reached only when the value differs: setting the direction the panel already has leaves
  // ParentBiDiMode on.
  d->FParentBiDiMode = false;
  Changed(false);
}

// For a style with an Enabled rule the value lasts only until UpdateEnabled next derives it.
void TPanelItem::SetEnabled(bool Value) {
  if (Value == d->FEnabled)
    return;
  d->FEnabled = Value;
  Changed(false);
  Announce(EVENT_OBJECT_STATECHANGE);
}

void TPanelItem::SetFieldName(const std::string& Value) {
  if (Value == d->FFieldName)
    return;
  // Stored before the calls below, so that the content they derive can use the new name.
  d->FFieldName = Value;
  SetStyle(FieldStyle());
  // SetStyle returns early when the panel already has the field style, so the content is derived
  // here as well. The result can be dropped because Changed follows in either case.
  UpdateContent();
  Changed(false);
}

void TPanelItem::SetFont(const TFont* Value) {
  // Cleared here too, so the panel stops following the bar whether or not Assign reports a change.
  d->FParentFont = false;
  d->FFont->Assign(Value);
  Changed(true);
}

void TPanelItem::SetImageIndex(TImageIndex Value) {
  if (Value == d->FImageIndex)
    return;
  d->FImageIndex = Value;
  UpdateAutoWidth();
  Changed(d->FAutoSize);
}

void TPanelItem::SetName(const std::string& Value) {
  if (Value == d->FName)
    return;
  // A text that mirrors the name follows it, without measuring or notification.
  if (AnsiCompareStr(d->FText, d->FName) == 0)
    d->FText = Value;
  // Stored last, because the comparison above needs the old name. With text and name both empty,
  // setting the name "Clock" makes the text "Clock" too.
  d->FName = Value;
}

void TPanelItem::SetMax(uint32_t Value) {
  // Unlike SetPosition, a new limit neither fires OnProgress nor announces a value.
  if (d->FProgress.SetMax(Value))
    Changed(false);
}

void TPanelItem::SetMin(uint32_t Value) {
  if (d->FProgress.SetMin(Value))
    Changed(false);
}

void TPanelItem::SetParentBiDiMode(bool Value) {
  if (Value == d->FParentBiDiMode)
    return;
  // Switching the flag on takes the bar's direction at once; switching it off keeps the current
  // one as the panel's own. SetParentFont does the same with the font.
  d->FParentBiDiMode = Value;
  ParentBiDiModeChanged();
  Changed(false);
}

void TPanelItem::SetParentFont(bool Value) {
  if (Value == d->FParentFont)
    return;
  d->FParentFont = Value;
  ParentFontChanged();
  Changed(false);
}

void TPanelItem::SetPopupMenu(TPopupMenu* Value) {
  d->FPopupMenu = Value;
  // The bar asks every menu a panel references for its removal notice, so that a menu freed
  // anywhere, not only one of the bar's own owner, never leaves a dangling reference.
  TCustomStatusBarZorv* Bar = GetStatusBar();
  if (Value && Bar)
    Value->FreeNotification(Bar);
}

void TPanelItem::SetPosition(uint32_t Value) {
  const TProgressRange::TPositionChange Change = d->FProgress.SetPosition(Value);
  if (!Change.Moved)
    return;
  // The position can move without the percent changing; the picture then stays the same, and only
  // OnProgress is fired.
  if (Change.PercentChanged && RulesOf(d->FStyle).ShowsProgress) {
    Changed(false);
    Announce(EVENT_OBJECT_VALUECHANGE);
  }
  TCustomStatusBarZorv* Bar = GetStatusBar();
  // Fired last, so a handler finds the new position stored and the repaint already requested.
  if (Bar && OnProgress.Assigned())
    OnProgress(Bar, this);
}

void TPanelItem::SetStyle(TPanelStyle Value) {
  // Must come before Value is stored or reaches RulesOf below.
  if (Value >= PanelStyleCount)
    throw EConvertError(std::to_string(Value) + " is not a value of TPanelStyle.");
  if (Value == d->FStyle)
    return;
  // Stored before UpdateContent, which picks its rules by FStyle. FAutoSize is then cleared
  // directly, since SetAutoSize would raise for a style that cannot size itself.
  d->FStyle = Value;
  // Only some styles size themselves; the last measured width stays as Width.
  if (!RulesOf(Value).AutoSizes)
    d->FAutoSize = false;
  if (RulesOf(Value).Live())
    UpdateContent();
  Changed(false);
}

void TPanelItem::SetVisible(bool Value) {
  if (Value == d->FVisible)
    return;
  d->FVisible = Value;
  // Showing or hiding a panel shifts the others, so the whole bar is repainted.
  Changed(true);
}

int32_t TPanelItem::GetWidth() const {
  if (d->FAutoSize)
    UpdateAutoWidth();
  return d->FWidth;
}

void TPanelItem::SetWidth(int32_t Value) {
  // An auto-sized panel ignores a width given from outside, without raising.
  if (d->FAutoSize || Value == d->FWidth)
    return;
  d->FWidth = Value;
  Changed(true);
}

bool TPanelItem::IsTextStored() const {
  // A text equal to the name need not be written: an empty text follows an empty name when SetName
  // runs, which restores it.
  return AnsiCompareStr(d->FText, d->FName) != 0 && RulesOf(d->FStyle).TextStored;
}

void TPanelItem::Announce(uint32_t Event) const {
  if (TCustomStatusBarZorv* Bar = GetStatusBar())
    Bar->d->AnnouncePanelChange(this, Event);
}

void TPanelItem::FontChanged(TObject*) {
  // An edit made directly on the font also ends ParentFont, just as SetFont does.
  d->FParentFont = false;
  UpdateAutoWidth();
  Changed(true);
}

void TPanelItem::ParentFontChanged() {
  if (!d->FParentFont)
    return;
  TCustomStatusBarZorv* Bar = GetStatusBar();
  if (!Bar)
    return;
  d->FFont->Assign(Bar->GetFont());
  // Assigning the bar's font can run FontChanged, which clears the flag. Without setting it again
  // the panel would stop following the bar after the first copy.
  d->FParentFont = true;
}

void TPanelItem::ParentBiDiModeChanged() {
  if (!d->FParentBiDiMode)
    return;
  TCustomStatusBarZorv* Bar = GetStatusBar();
  if (!Bar)
    return;
  // Written directly, as SetBiDiMode would clear ParentBiDiMode and report a change.
  d->FBiDiMode = Bar->GetBiDiMode();
  d->FParentBiDiMode = true;
}

// Can store the width although it is const, because d is a constant pointer to data that is not.
// Without a bar on an owner form the last width stays.
void TPanelItem::UpdateAutoWidth() const {
  if (!d->FAutoSize)
    return;
  TCustomStatusBarZorv* Bar = GetStatusBar();
  if (Bar && Bar->GetOwnerForm())
    d->FWidth = CalcAutoWidth();
}

// Copies mostly through the setters, so their checks, measuring and notifications apply, and their
// side effects make the order matter. A source that is not a panel is left to the base class.
void TPanelItem::Assign(const TPersistent* Source) {
  const auto* Other = dynamic_cast<const TPanelItem*>(Source);
  if (!Other) {
    TCollectionItem::Assign(Source);
    return;
  }
  SetText(Other->d->FText);
  SetAlignment(Other->d->FAlignment);
  SetAutoSize(Other->d->FAutoSize);
  SetBevel(Other->d->FBevel);
  SetBiDiMode(Other->d->FBiDiMode);
  SetEnabled(Other->d->FEnabled);
  SetFieldName(Other->d->FFieldName);
  // Copies the effective hint: from a source with phsText, its text becomes the stored hint.
  d->FHint = Other->GetHint();
  d->FHintStyle = Other->d->FHintStyle;
  SetImageIndex(Other->d->FImageIndex);
  SetMax(Other->GetMax());
  SetMin(Other->GetMin());
  // Must follow SetBiDiMode, which may have cleared the flag. If it switches on here, the
  // direction comes from this panel's own bar.
  SetParentBiDiMode(Other->d->FParentBiDiMode);
  SetParentFont(Other->d->FParentFont);
  SetPopupMenu(Other->d->FPopupMenu);
  SetPosition(Other->GetPosition());
  // Must follow SetFieldName, which switches to the field style when the name differs.
  SetStyle(Other->d->FStyle);
  d->FTag = Other->d->FTag;
  SetVisible(Other->d->FVisible);
  SetWidth(Other->GetWidth());
  d->FFont->Assign(Other->d->FFont.get());
}

}  // namespace zorv
