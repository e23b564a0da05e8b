/*
 * Derives a panel's enabled state and text from the rules of its style, and reports which of them
 * changed; a style without a rule keeps its stored value.
 */
#include "component/PanelItem.h"
#include "component/StatusBar.h"
#include "component/private/PanelItemPrivate.h"
#include "component/private/PanelStyles.h"
#include "platform/core/SysUtils.h"

namespace zorv {

bool TPanelItem::UpdateEnabled() {
  const TCustomStatusBarZorv* Bar = GetStatusBar();
  const auto Rule = RulesOf(d->FStyle).Enabled;
  if (!Bar || !Rule)
    return false;
  const bool Was = d->FEnabled;
  d->FEnabled = Rule(*this, *Bar);
  return d->FEnabled != Was;
}

TPanelItem::TContentChange TPanelItem::UpdateContent() {
  // Runs first, so that the Content rule finds Enabled already up to date.
  const TContentChange EnabledChange = UpdateEnabled() ? ccEnabled : ccNone;
  const TCustomStatusBarZorv* Bar = GetStatusBar();
  const auto Content = RulesOf(d->FStyle).Content;
  if (!Bar || !Content)
    return EnabledChange;
  std::string Text = Content(*this, *Bar);
  const bool TextChanged = AnsiCompareStr(Text, d->FText) != 0;
  d->FText = std::move(Text);
  return TextChanged ? ccText : EnabledChange;
}

}  // namespace zorv
