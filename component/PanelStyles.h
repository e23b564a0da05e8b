#pragma once

#include <cstdint>
#include <string>

#include "component/PanelTypes.h"
#include "platform/core/Types.h"

namespace zorv {

class TCanvas;
struct TPanelFace;

// What makes live panels take their content anew.
enum TRefreshTrigger : uint8_t {
  rtTimer,    // the bar's 50 ms timer: key states, date and time
  rtDataSet,  // the data source became active or inactive, or its data changed
  rtEditing   // the data set entered or left an editing state
};
using TRefreshTriggers = TSet<TRefreshTrigger, uint8_t>;

// Everything that varies by panel style, one row per style. A new style is a new row here.
struct TPanelStyleRules {
  TPanelStyle Style;
  // SetText raises: the style makes its own text.
  bool ReadOnly;
  // AutoSize may be set: the panel can size itself to its text.
  bool AutoSizes;
  // The text goes into form definitions (when it differs from the panel's name).
  bool TextStored;
  // A new Position is shown, so a change of its percentage repaints the panel.
  bool ShowsProgress;
  // The data state's glyph goes before the text, and counts in the measured width.
  bool ShowsStateGlyph;
  TRefreshTriggers RefreshedBy;
  // A refresh that changes the panel is told to screen readers; a clock's ticks are not, since a
  // reader would speak every minute.
  bool Announced;
  // The live Enabled of a panel on Bar; none where the panel keeps what it was given.
  bool (*Enabled)(const TPanelItem& Panel, const TCustomStatusBarZorv& Bar);
  // The live Text of a panel on Bar, asked for once Enabled is up to date; none where the panel
  // keeps its own text.
  std::string (*Content)(const TPanelItem& Panel, const TCustomStatusBarZorv& Bar);
  // Draws the panel inside its bevel.
  void (*Painter)(TCanvas* Canvas, TRect R, const TPanelFace& Face);

  // A live panel takes its content from what it shows, not from its Text property.
  bool Live() const { return Content != nullptr; }
};

const TPanelStyleRules& RulesOf(TPanelStyle Style);
// Whether painting a panel of the style draws its text, which leaves the canvas brush clear.
inline bool DrawsText(TPanelStyle Style) {
  return Style != psOwnerDraw && !RulesOf(Style).ShowsProgress;
}
// The styles whose panels a trigger refreshes.
TPanelStyles StylesRefreshedBy(TRefreshTrigger Trigger);

}  // namespace zorv
