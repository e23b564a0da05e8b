#include "component/Geometry.h"
#include "component/PanelStyles.h"
#include "component/StatusBar.h"

namespace zorv {

void TCustomStatusBarZorv::RefreshPanels(TPanelStyles Styles) {
  for (TPanelWalk Walk(*this); Walk.Next();) {
    TPanelItem* Panel = Walk.Panel();
    if (!Styles.Contains(Panel->GetStyle()) || !Panel->GetVisible())
      continue;
    if (Panel->UpdateContent())
      InvalidatePanel(Walk.Rect());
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
