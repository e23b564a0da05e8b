#include "component/PanelItem.h"
#include "component/StatusBar.h"
#include "component/private/PanelStyles.h"
#include "platform/core/SysUtils.h"

namespace zorv {

bool TPanelItem::UpdateEnabled() {
  const TCustomStatusBarZorv* Bar = GetStatusBar();
  const auto Rule = RulesOf(FStyle).Enabled;
  if (!Bar || !Rule)
    return false;
  const bool Was = FEnabled;
  FEnabled = Rule(*this, *Bar);
  return FEnabled != Was;
}

TPanelItem::TContentChange TPanelItem::UpdateContent() {
  const TContentChange EnabledChange = UpdateEnabled() ? ccEnabled : ccNone;
  const TCustomStatusBarZorv* Bar = GetStatusBar();
  const auto Content = RulesOf(FStyle).Content;
  if (!Bar || !Content)
    return EnabledChange;
  std::string Text = Content(*this, *Bar);
  const bool TextChanged = AnsiCompareStr(Text, FText) != 0;
  FText = std::move(Text);
  return TextChanged ? ccText : EnabledChange;
}

}  // namespace zorv
