/*
 * Translates between colour values and the application's Qt palette. A plain RGB value needs no
 * palette, while a system colour is looked up by its index in a fixed table that names a palette
 * group and role. ColorToRGB reads that palette entry and SetSysColor writes it, both through
 * PaletteColorOf, so they agree on which indices exist. Nothing is cached here: a palette change
 * shows the next time a colour is resolved.
 */
#include "platform/graphics/Colors.h"

#include <QApplication>
#include <QPalette>
#include <iterator>
#include <optional>

#include "platform/graphics/qt/QtColors.h"
#include "platform/graphics/qt/QtRuntime.h"

namespace zorv {

// The system colours listed are those with indices 0 to 24; the palette table goes on to 30, and
// those last indices have no name here. clNone and clDefault have names but are not system
// colours, since their top bytes are $1F and $20 rather than $FF.
const TIdentMap ColorIdents{"TColor",
                            {{clBlack, "clBlack"},
                             {clMaroon, "clMaroon"},
                             {clGreen, "clGreen"},
                             {clOlive, "clOlive"},
                             {clNavy, "clNavy"},
                             {clPurple, "clPurple"},
                             {clTeal, "clTeal"},
                             {clGray, "clGray"},
                             {clSilver, "clSilver"},
                             {clRed, "clRed"},
                             {clLime, "clLime"},
                             {clYellow, "clYellow"},
                             {clBlue, "clBlue"},
                             {clFuchsia, "clFuchsia"},
                             {clAqua, "clAqua"},
                             {clWhite, "clWhite"},
                             {clScrollBar, "clScrollBar"},
                             {clBackground, "clBackground"},
                             {clActiveCaption, "clActiveCaption"},
                             {clInactiveCaption, "clInactiveCaption"},
                             {clMenu, "clMenu"},
                             {clWindow, "clWindow"},
                             {clWindowFrame, "clWindowFrame"},
                             {clMenuText, "clMenuText"},
                             {clWindowText, "clWindowText"},
                             {clCaptionText, "clCaptionText"},
                             {clActiveBorder, "clActiveBorder"},
                             {clInactiveBorder, "clInactiveBorder"},
                             {clAppWorkSpace, "clAppWorkSpace"},
                             {clHighlight, "clHighlight"},
                             {clHighlightText, "clHighlightText"},
                             {clBtnFace, "clBtnFace"},
                             {clBtnShadow, "clBtnShadow"},
                             {clGrayText, "clGrayText"},
                             {clBtnText, "clBtnText"},
                             {clInactiveCaptionText, "clInactiveCaptionText"},
                             {clBtnHighlight, "clBtnHighlight"},
                             {cl3DDkShadow, "cl3DDkShadow"},
                             {cl3DLight, "cl3DLight"},
                             {clInfoText, "clInfoText"},
                             {clInfoBk, "clInfoBk"},
                             {clNone, "clNone"},
                             {clDefault, "clDefault"}}};

namespace {

// One cell of a QPalette. The table below is indexed by system colour number, so the position of
// an entry is its meaning: inserting or reordering entries would shift every colour after that
// point.
struct TPaletteColor {
  QPalette::ColorGroup Group;
  QPalette::ColorRole Role;
};

// Where each system colour index lives in the application palette. Colours of inactive or
// disabled things come from the palette's inactive and disabled groups.
constexpr TPaletteColor PaletteColors[] = {
    {QPalette::Active, QPalette::Mid},                // 0 scroll bar
    {QPalette::Active, QPalette::Window},             // 1 desktop background
    {QPalette::Active, QPalette::Highlight},          // 2 active caption
    {QPalette::Inactive, QPalette::Mid},              // 3 inactive caption
    {QPalette::Active, QPalette::Window},             // 4 menu
    {QPalette::Active, QPalette::Base},               // 5 window
    {QPalette::Active, QPalette::Shadow},             // 6 window frame
    {QPalette::Active, QPalette::WindowText},         // 7 menu text
    {QPalette::Active, QPalette::Text},               // 8 window text
    {QPalette::Active, QPalette::HighlightedText},    // 9 caption text
    {QPalette::Active, QPalette::Window},             // 10 active border
    {QPalette::Inactive, QPalette::Window},           // 11 inactive border
    {QPalette::Active, QPalette::Mid},                // 12 application work space
    {QPalette::Active, QPalette::Highlight},          // 13 highlight
    {QPalette::Active, QPalette::HighlightedText},    // 14 highlighted text
    {QPalette::Active, QPalette::Button},             // 15 button face
    {QPalette::Active, QPalette::Dark},               // 16 button shadow
    {QPalette::Disabled, QPalette::Text},             // 17 grey text
    {QPalette::Active, QPalette::ButtonText},         // 18 button text
    {QPalette::Inactive, QPalette::HighlightedText},  // 19 inactive caption text
    {QPalette::Active, QPalette::Light},              // 20 button highlight
    {QPalette::Active, QPalette::Shadow},             // 21 3D dark shadow
    {QPalette::Active, QPalette::Midlight},           // 22 3D light
    {QPalette::Active, QPalette::ToolTipText},        // 23 tooltip text
    {QPalette::Active, QPalette::ToolTipBase},        // 24 tooltip background
    {QPalette::Active, QPalette::Button},             // 25 unused by the desktop
    {QPalette::Active, QPalette::Link},               // 26 hot-tracked item
    {QPalette::Active, QPalette::Highlight},          // 27 active caption gradient
    {QPalette::Inactive, QPalette::Mid},              // 28 inactive caption gradient
    {QPalette::Active, QPalette::Highlight},          // 29 menu highlight
    {QPalette::Active, QPalette::Window}};            // 30 menu bar

// Finds the palette cell of a system colour, or nothing for an RGB value or an index past the
// table. For clBtnFace, $FF00000F, the mask leaves 15, which is the active Button role; $FF00001F
// leaves 31, one past the last entry.
std::optional<TPaletteColor> PaletteColorOf(TColor Color) {
  const auto Index = static_cast<size_t>(Color & ~clSystemColor);
  // Both tests are needed: clBlack is 0 and would otherwise pass as index 0, the scroll bar.
  if (!IsSystemColor(Color) || Index >= std::size(PaletteColors))
    return std::nullopt;
  return PaletteColors[Index];
}

}  // namespace

TColorRef ColorToRGB(TColor Color) {
  // clNone and clDefault also leave here with their values unchanged, so a caller that gives them
  // a special meaning has to test for them before converting.
  if (!IsSystemColor(Color))
    return static_cast<TColorRef>(Color);
  const auto Entry = PaletteColorOf(Color);
  if (!Entry)
    return RGB(0, 0, 0);
  // Called before the palette is used; RGB values and unknown indices have already returned and do
  // not need the Qt runtime.
  EnsureQtRuntime();
  // Qt keeps red in the high byte and TColorRef keeps it in the low one, so the bytes change
  // places: $FF3DAEE9 from the palette becomes $00E9AE3D.
  return ToColorRef(QApplication::palette().color(Entry->Group, Entry->Role).rgb());
}

// Several indices can share one cell. Setting clHighlight writes the active Highlight role and so
// changes clActiveCaption as well; setting clMenu changes clBackground and clActiveBorder, but not
// clInactiveBorder, which reads the inactive group.
bool SetSysColor(TColor Color, TColorRef Value) {
  const auto Entry = PaletteColorOf(Color);
  if (!Entry)
    return false;
  EnsureQtRuntime();
  // This is a copy, so the new colour takes effect only when the palette is handed back to the
  // application. Starting from the current palette keeps the other colours, including those set by
  // earlier calls.
  QPalette Palette = QApplication::palette();
  Palette.setColor(Entry->Group, Entry->Role, ToQColor(Value));
  QApplication::setPalette(Palette);
  return true;
}

}  // namespace zorv
