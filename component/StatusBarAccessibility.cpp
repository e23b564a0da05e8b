#include "component/StatusBar.h"
#include "component/private/Geometry.h"
#include "component/private/PanelStyles.h"

namespace zorv {

namespace {

// A progress panel reads as its percentage; every other panel as the text it shows.
TAccessibleItem PanelItemOf(bool ShowsProgress, const std::string& Text, int32_t Percent) {
  if (ShowsProgress)
    return {.Role = arProgressBar, .Value = Percent, .Min = 0, .Max = 100};
  return {.Role = arStaticText, .Name = Text};
}

}  // namespace

void TCustomStatusBarZorv::SetAccessibleName(const std::string& Value) {
  if (Value == FAccessibleName)
    return;
  FAccessibleName = Value;
  NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, GetAllocatedHandle(), OBJID_CLIENT, CHILDID_SELF);
}

TAccessibleItem TCustomStatusBarZorv::GetAccessibleSelf() const {
  return {.Role = arStatusBar,
          .Name = FAccessibleName,
          .Description = GetHint(),
          .Disabled = !GetEnabled()};
}

std::vector<TAccessibleItem> TCustomStatusBarZorv::GetAccessibleItems() const {
  if (FSimplePanel->GetVisible()) {
    const TSimplePanelZorv& Simple = *FSimplePanel;
    TAccessibleItem Item = PanelItemOf(RulesOf(Simple.GetStyle()).ShowsProgress, Simple.GetText(),
                                       Simple.GetPercent());
    Item.Rect = Simple.GetRect();
    return {Item};
  }
  std::vector<TAccessibleItem> Items;
  for (TPanelWalk Walk(*this); Walk.Next();) {
    const TPanelItem& Panel = *Walk.Panel();
    if (!Panel.GetVisible())
      continue;
    TAccessibleItem Item =
        PanelItemOf(RulesOf(Panel.GetStyle()).ShowsProgress, Panel.GetText(), Panel.GetPercent());
    Item.Description = Panel.GetHint();
    Item.Disabled = !Panel.GetEnabled();
    Item.Rect = Walk.Rect();
    Items.push_back(std::move(Item));
  }
  return Items;
}

void TCustomStatusBarZorv::AnnouncePanelChange(const TPanelItem* Panel, uint32_t Event) {
  if (!AccessibilityActive() || FSimplePanel->GetVisible() || !Panel->GetVisible())
    return;
  // The panel's child number counts the visible panels up to it, from 1.
  int32_t Child = 0;
  for (int Index = 0; Index <= Panel->GetIndex(); ++Index)
    Child += FPanels->GetItem(Index)->GetVisible() ? 1 : 0;
  NotifyWinEvent(Event, GetAllocatedHandle(), OBJID_CLIENT, Child);
}

void TCustomStatusBarZorv::AnnounceSimplePanelChange(uint32_t Event) {
  if (FSimplePanel->GetVisible())
    NotifyWinEvent(Event, GetAllocatedHandle(), OBJID_CLIENT, 1);
}

}  // namespace zorv
