/*
 * Brings live panels up to date when the timer ticks or the data link reports a change. Each
 * trigger is turned into a set of styles, and one walk over the bar updates the visible panels of
 * those styles, invalidating just the ones whose content changed.
 */
#include "component/Geometry.h"
#include "component/PanelStyles.h"
#include "component/StatusBar.h"

namespace zorv {

void TCustomStatusBarZorv::RefreshPanels(TPanelStyles Styles) {
  for (TPanelWalk Walk(*this); Walk.Next();) {
    TPanelItem* Panel = Walk.Panel();
    if (!Styles.Contains(Panel->GetStyle()) || !Panel->GetVisible())
      continue;
    const TContentChange Change = Panel->UpdateContent();
    if (Change == ccNone)
      continue;
    // The rectangle is asked for after the update, so it takes in an auto-sized panel's new width.
    InvalidatePanel(Walk.Rect());
    // A new text is what a reader speaks; a state alone (a key toggled) is told as such.
    if (RulesOf(Panel->GetStyle()).Announced)
      AnnouncePanelChange(Panel,
                          Change == ccText ? EVENT_OBJECT_NAMECHANGE : EVENT_OBJECT_STATECHANGE);
  }
}

void TCustomStatusBarZorv::DataLinkActiveChanged() {
  RefreshPanels(StylesRefreshedBy(rtDataSet));
}

void TCustomStatusBarZorv::DataLinkDataChanged() {
  RefreshPanels(StylesRefreshedBy(rtDataSet));
}

void TCustomStatusBarZorv::DataLinkEditingChanged() {
  RefreshPanels(StylesRefreshedBy(rtEditing));
}

void TCustomStatusBarZorv::WMTimer(TMessage&) {
  if (FPanels->GetCount() != 0)
    RefreshPanels(StylesRefreshedBy(rtTimer));
}

}  // namespace zorv
