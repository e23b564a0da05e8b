#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "component/PanelTypes.h"
#include "platform/core/Types.h"

namespace zorv {

class TCanvas;
struct TPanelFace;
struct TSpokenPhrases;

// What makes live panels take their content anew.
enum TRefreshTrigger : uint8_t {
  rtTimer,     // the bar's 50 ms timer: key states, date and time
  rtDataSet,   // the data source became active or inactive, or its data changed
  rtEditing,   // the data set entered or left an editing state
  rtKeyState,  // without the timer: the keyboard's state changed
  rtMinute,    // without the timer: the wall clock reached a new minute
  rtDay,       // without the timer: the wall clock reached a new day
  rtLanguage   // the language of the texts changed
};
using TRefreshTriggers = TSet<TRefreshTrigger, uint8_t>;

// How a style draws a panel inside its bevel, and what that drawing leaves the canvas brush as
// (the grip area is filled with the brush the panels leave).
struct TPanelPainter {
  void (*Paint)(TCanvas* Canvas, TRect R, const TPanelFace& Face);
  // Draws text, which leaves the brush clear.
  bool DrawsText;
  // Leaves the drawing to the panel's OnDraw handler, which is trusted to draw inside the panel
  // and may leave the brush as it likes.
  bool ByHandler;
};

// Everything that varies by panel style, one row per style. A new style is a new row here (and
// its name in the TPanelStyle enumeration).
struct TPanelStyleRules {
  TPanelStyle Style;
  // The style's name in form definitions.
  std::string_view Ident;
  // The name people choose the style by, in English: PanelStyleCaption translates it.
  std::string_view Caption;
  // The resource id of the text the style shows, or NoTextResource.
  int32_t TextResource;
  // The simple panel can take the style.
  bool Simple;
  // SetText raises: the style makes its own text.
  bool ReadOnly;
  // AutoSize may be set: the panel can size itself to its text.
  bool AutoSizes;
  // The text goes into form definitions (when it differs from the panel's name).
  bool TextStored;
  // Shows the value of the panel's FieldName: the style a panel takes when given a FieldName.
  bool ShowsField;
  // A new Position is shown, so a change of its percentage repaints the panel.
  bool ShowsProgress;
  // The data state's glyph goes before the text, and counts in the measured width.
  bool ShowsStateGlyph;
  TRefreshTriggers RefreshedBy;
  // A refresh that changes the panel is told to screen readers; a clock's ticks are not, since a
  // reader would speak every minute.
  bool Announced;
  // A lock key's panel reads as the key's name and state ("Caps Lock on"): its name among the
  // spoken phrases; none for the other styles.
  std::string_view TSpokenPhrases::*SpokenKey;
  // The live Enabled of a panel on Bar; none where the panel keeps what it was given.
  bool (*Enabled)(const TPanelItem& Panel, const TCustomStatusBarZorv& Bar);
  // The live Text of a panel on Bar, asked for once Enabled is up to date; none where the panel
  // keeps its own text.
  std::string (*Content)(const TPanelItem& Panel, const TCustomStatusBarZorv& Bar);
  TPanelPainter Painter;

  // A live panel takes its content from what it shows, not from its Text property.
  bool Live() const { return Content != nullptr; }
};

constexpr int32_t NoTextResource = 0;

// The row of Style, which must be a style of the enumeration.
const TPanelStyleRules& RulesOf(TPanelStyle Style);
// The styles whose panels a trigger refreshes.
TPanelStyles StylesRefreshedBy(TRefreshTrigger Trigger);
// The style a panel takes when it is given a FieldName.
TPanelStyle FieldStyle();
// The form-definition names of the styles whose row has Rule set, joined by " or ".
std::string IdentsWhere(bool TPanelStyleRules::*Rule);

}  // namespace zorv
