/*
 * Holds the table that decides how each panel style behaves, together with the functions its rows
 * point to. For a live style the Enabled function is asked first and the Content function second,
 * because the content functions rely on Enabled to know that the data source can be used; the
 * painter then draws from a TPanelFace. Compile-time checks keep the rows in ordinal order, so
 * RulesOf can index the table directly. The ident maps, the caption lookup and the trigger sets
 * are all derived from the same rows.
 */
#include "component/private/PanelStyles.h"

#include <array>
#include <cassert>

#include "component/StatusBar.h"
#include "component/private/DataStates.h"
#include "component/private/Painting.h"
#include "component/private/PanelItemAccess.h"
#include "component/private/SpokenPhrases.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Resources.h"
#include "platform/core/SysUtils.h"
#include "platform/core/Translations.h"
#include "platform/data/DB.h"
#include "platform/windows/KeyState.h"

namespace zorv {

namespace {

// Resource ids of the live texts, looked up and translated each time they are used.
constexpr int32_t SRecCountFormat = 65244;
constexpr int32_t SNumLock = 65245;
constexpr int32_t SCaps = 65246;
constexpr int32_t SInsert = 65247;

// The data source counts as ready when it has a dataset and that dataset is active.
bool IsReady(const TDataSource* Source) {
  return Source && Source->GetDataSet() && Source->GetDataSet()->GetActive();
}

// Enabled for the data state and record count styles. It also guards their text functions, which
// follow the data source pointer without testing it.
bool DataReady(const TPanelItem&, const TCustomStatusBarZorv& Bar) {
  return IsReady(Bar.GetDataSource());
}

// An empty field name disables the panel, so FieldValueText does not look up a field without a
// name.
bool FieldReady(const TPanelItem& Panel, const TCustomStatusBarZorv& Bar) {
  return !Panel.GetFieldName().empty() && IsReady(Bar.GetDataSource());
}

// Toggled on and not held down: a held key reads disabled.
template <int Key>
bool KeyToggled(const TPanelItem&, const TCustomStatusBarZorv&) {
  // GetKeyState reports the toggle in the lowest bit and a held key in the highest. A key that is
  // toggled on and still held gives a negative value, which is not 1.
  return GetKeyState(Key) == 1;
}

// Enabled must be up to date: it is what shows that Bar has a data source. A disabled panel takes
// the name at index 0 instead of asking for a state.
std::string DataStateText(const TPanelItem& Panel, const TCustomStatusBarZorv& Bar) {
  return DataStateNames()[Panel.GetEnabled() ? Bar.GetDataSource()->GetState() : 0];
}

// A disabled panel shows nothing. An enabled one has passed FieldReady, so the source, its dataset
// and the field name are there to use.
std::string FieldValueText(const TPanelItem& Panel, const TCustomStatusBarZorv& Bar) {
  if (!Panel.GetEnabled())
    return {};
  return Bar.GetDataSource()->GetDataSet()->FieldByName(Panel.GetFieldName())->GetDisplayText();
}

// The text resource in the row of the panel's style, in the language in effect.
std::string ResourceText(const TPanelItem& Panel, const TCustomStatusBarZorv&) {
  // Usable only for a style whose row names a TextResource: the three key styles, and the record
  // count, which uses the text as a format.
  return Translate(StatusbarTextContext, LoadResString(RulesOf(Panel.GetStyle()).TextResource));
}

std::string RecCountText(const TPanelItem& Panel, const TCustomStatusBarZorv& Bar) {
  // Without ready data there is no record to count, so the panel reads the same as a disabled data
  // state panel.
  if (!Panel.GetEnabled())
    return DataStateNames()[0];
  const TDataSet* DataSet = Bar.GetDataSource()->GetDataSet();
  const int64_t RecNo = DataSet->GetRecNo();
  // The resource text is the format string and takes two values in this order: the current record
  // number, then the record count. LocaleDigits works on the finished text.
  return LocaleDigits(
      Format(ResourceText(Panel, Bar), {RecNo, int64_t{DataSet->GetRecordCount()}}));
}

std::string DateText(const TPanelItem&, const TCustomStatusBarZorv&) {
  return DateToStr(Date());
}

std::string TimeText(const TPanelItem&, const TCustomStatusBarZorv&) {
  return FormatDateTime("t", Time());
}

// Both steps must hold for an image: the bar has a list and the index is not negative, so an
// ImageIndex of -1 means text alone.
void PaintImageAndText(TCanvas* Canvas, TRect R, const TPanelFace& Face) {
  if (Face.Images && Face.ImageIndex >= 0)
    DrawImage(Canvas, R, Face.Images, Face.ImageIndex, Face.Enabled, Face.RightToLeft);
  PaintFaceText(Canvas, R, Face);
}

// The percentage was worked out when the face was built, so the painter needs no access to the
// range.
void PaintProgress(TCanvas* Canvas, TRect R, const TPanelFace& Face) {
  DrawProgress(Canvas, R, Face.Percent, Face.StyledWindow);
}

// Only panels of the row show a data state: the simple panel cannot take the style.
void PaintDataState(TCanvas* Canvas, TRect R, const TPanelFace& Face) {
  assert(Face.Panel && "a data-state face is a panel of the row");
  // The face carries no data source, so the work goes back to the panel, which can reach one
  // through its bar.
  TPanelItemAccess::PaintDataState(*Face.Panel, Canvas, R);
}

// Face.Panel is null for a simple panel. In that case, or with no handler assigned, nothing is
// drawn here.
void PaintByHandler(TCanvas* Canvas, TRect R, const TPanelFace& Face) {
  if (Face.Panel && Face.Panel->OnDraw.Assigned())
    Face.Panel->OnDraw(Canvas, Face.Panel, R);
}

// The first flag is set for the painters that draw text, the second for the one that leaves the
// drawing to the panel's OnDraw.
constexpr TPanelPainter ImageAndText{PaintImageAndText, true, false};
constexpr TPanelPainter Progress{PaintProgress, false, false};
constexpr TPanelPainter StateGlyphAndText{PaintDataState, true, false};
constexpr TPanelPainter Handler{PaintByHandler, false, true};

// The empty set: a panel of such a style keeps the content it was given until someone sets it.
constexpr TRefreshTriggers Never{};
constexpr TRefreshTriggers OnTimerOrDay{rtTimer, rtDay};
constexpr TRefreshTriggers OnTimerOrMinute{rtTimer, rtMinute};
// The language is a trigger wherever the text comes from a translated resource or a list of state
// names, and the key styles need it as well as the key state.
constexpr TRefreshTriggers OnTimerKeysAndLanguage{rtTimer, rtKeyState, rtLanguage};
constexpr TRefreshTriggers OnDataAndLanguage{rtDataSet, rtLanguage};
constexpr TRefreshTriggers OnDataEditingAndLanguage{rtDataSet, rtEditing, rtLanguage};
// A field's value is data and not a translated text, so a change of language does not refresh it.
constexpr TRefreshTriggers OnDataAndEditing{rtDataSet, rtEditing};

// clang-format off
constexpr std::array<TPanelStyleRules, LastPanelStyle + 1> StyleRules{{
  // Style       Ident           Caption                                           TextResource     Simple ReadOnly AutoSizes TextStored Field  Progress Glyph  RefreshedBy               Announced SpokenKey                  Enabled                 Content         Painter
  {psText,       "psText",       TranslatableText("TPanelStyle", "Text"),          NoTextResource,  true,  false,   true,     true,      false, false,   false, Never,                    true,     nullptr,                   nullptr,                nullptr,        ImageAndText},
  {psProgress,   "psProgress",   TranslatableText("TPanelStyle", "Progress"),      NoTextResource,  true,  true,    false,    true,      false, true,    false, Never,                    true,     nullptr,                   nullptr,                nullptr,        Progress},
  {psDataState,  "psDataState",  TranslatableText("TPanelStyle", "Dataset State"), NoTextResource,  false, true,    false,    false,     false, false,   true,  OnDataEditingAndLanguage, true,     nullptr,                   DataReady,              DataStateText,  StateGlyphAndText},
  {psFieldValue, "psFieldValue", TranslatableText("TPanelStyle", "Field Value"),   NoTextResource,  false, true,    false,    false,     true,  false,   false, OnDataAndEditing,         true,     nullptr,                   FieldReady,             FieldValueText, ImageAndText},
  {psRecCount,   "psRecCount",   TranslatableText("TPanelStyle", "Record Count"),  SRecCountFormat, false, true,    false,    false,     false, false,   false, OnDataAndLanguage,        true,     nullptr,                   DataReady,              RecCountText,   ImageAndText},
  {psNumLock,    "psNumLock",    TranslatableText("TPanelStyle", "Num Lock Key"),  SNumLock,        false, true,    false,    false,     false, false,   false, OnTimerKeysAndLanguage,   true,     &TSpokenPhrases::NumLock,  KeyToggled<VK_NUMLOCK>, ResourceText,   ImageAndText},
  {psCaps,       "psCaps",       TranslatableText("TPanelStyle", "Caps Key"),      SCaps,           false, true,    false,    false,     false, false,   false, OnTimerKeysAndLanguage,   true,     &TSpokenPhrases::CapsLock, KeyToggled<VK_CAPITAL>, ResourceText,   ImageAndText},
  {psInsert,     "psInsert",     TranslatableText("TPanelStyle", "Insert Key"),    SInsert,         false, true,    false,    false,     false, false,   false, OnTimerKeysAndLanguage,   true,     &TSpokenPhrases::Insert,   KeyToggled<VK_INSERT>,  ResourceText,   ImageAndText},
  {psDate,       "psDate",       TranslatableText("TPanelStyle", "Date"),          NoTextResource,  false, true,    false,    false,     false, false,   false, OnTimerOrDay,             false,    nullptr,                   nullptr,                DateText,       ImageAndText},
  {psTime,       "psTime",       TranslatableText("TPanelStyle", "Time"),          NoTextResource,  false, true,    false,    false,     false, false,   false, OnTimerOrMinute,          false,    nullptr,                   nullptr,                TimeText,       ImageAndText},
  {psOwnerDraw,  "psOwnerDraw",  TranslatableText("TPanelStyle", "Owner Draw"),    NoTextResource,  false, false,   false,    true,      false, false,   false, Never,                    true,     nullptr,                   nullptr,                nullptr,        Handler},
}};
// clang-format on

constexpr bool EveryStyleHasItsRow() {
  for (size_t Index = 0; Index < StyleRules.size(); ++Index)
    if (StyleRules[Index].Style != Index)
      return false;
  return true;
}
// RulesOf picks a row by ordinal, so two rows in the wrong order would give each style the other's
// rules. The check turns that into a build error.
static_assert(EveryStyleHasItsRow(), "the style rules need one row per style, in ordinal order");
// A set ignores the ordinals it has no bit for, so the set must hold the last row's style.
constexpr bool SetHoldsEveryRow() {
  // The last style, psOwnerDraw, has ordinal 10 and fits the 16 bits of TPanelStyles. A style of
  // ordinal 16 would be dropped by the set, and Contains would return false.
  const TPanelStyles Set{StyleRules.back().Style};
  return Set.Contains(StyleRules.back().Style);
}
static_assert(SetHoldsEveryRow(),
              "a TPanelStyles set needs a bit for every row of the style table");

// Rule picks a column of the table by member pointer, so one function can count the rows for any
// yes-or-no rule, at compile time too.
constexpr int RowsWhere(bool TPanelStyleRules::*Rule) {
  int Count = 0;
  for (const TPanelStyleRules& Rules : StyleRules)
    Count += Rules.*Rule ? 1 : 0;
  return Count;
}
// StyleShowingField depends on this: its loop has no end test and would run past the table if no
// row had ShowsField.
static_assert(RowsWhere(&TPanelStyleRules::ShowsField) == 1,
              "one style shows the value of a panel's FieldName");

// Stops at the first row that shows a field, which is row 3, psFieldValue.
constexpr TPanelStyle StyleShowingField() {
  size_t Index = 0;
  while (!StyleRules[Index].ShowsField)
    ++Index;
  return StyleRules[Index].Style;
}

// The ident map of the styles whose row has Rule set, or of every style.
TIdentMap IdentsOfRows(std::string_view TypeName, bool TPanelStyleRules::*Rule = nullptr) {
  // Entries are added in row order, so the map lists the idents by ordinal.
  TIdentMap Map{TypeName, {}};
  for (const TPanelStyleRules& Rules : StyleRules)
    if (!Rule || Rules.*Rule)
      Map.Entries.emplace_back(Rules.Style, Rules.Ident);
  return Map;
}

}  // namespace

// Both maps are built during static initialisation. The table they read is constexpr and so is
// complete before that starts.
const TIdentMap PanelStyleIdents = IdentsOfRows("TPanelStyle");
// Holds the rows marked Simple, psText and psProgress. TSimplePanelZorv::SetStyle rejects a style
// that is not in it.
const TIdentMap SimplePanelStyleIdents =
    IdentsOfRows("TSimplePanelStyle", &TPanelStyleRules::Simple);

// Translated on each call and not cached, so the caption follows a change of language.
std::string PanelStyleCaption(TPanelStyle Style) {
  return Translate("TPanelStyle", RulesOf(Style).Caption);
}

// Style must be an ordinal of the table, 0 to 10: the index operator of std::array does no check
// of its own. The reference stays valid for the whole run, since the table is static.
const TPanelStyleRules& RulesOf(TPanelStyle Style) {
  assert(Style < StyleRules.size() && "a style of the enumeration");
  return StyleRules[Style];
}

TPanelStyle FieldStyle() {
  return StyleShowingField();
}

// Joins the idents in row order for use in a message: with the Simple rule the result is "psText
// or psProgress". It is empty when no row has the rule.
std::string IdentsWhere(bool TPanelStyleRules::*Rule) {
  std::string Result;
  for (const TPanelStyleRules& Rules : StyleRules)
    if (Rules.*Rule)
      Result += (Result.empty() ? "" : " or ") + std::string(Rules.Ident);
  return Result;
}

// Turns the table round, from the triggers of a style to the styles of a trigger: rtMinute gives
// psTime alone, while rtTimer gives the three key styles, psDate and psTime.
TPanelStyles StylesRefreshedBy(TRefreshTrigger Trigger) {
  // Gathered from the rows once: the timer asks on every tick.
  static const std::array<TPanelStyles, rtLanguage + 1> ByTrigger = [] {
    // One set per trigger, with the trigger's ordinal as index. The array ends at rtLanguage, so a
    // trigger with a higher ordinal needs a larger array.
    std::array<TPanelStyles, rtLanguage + 1> Styles;
    for (const TPanelStyleRules& Rules : StyleRules)
      for (size_t Each = 0; Each < Styles.size(); ++Each)
        if (Rules.RefreshedBy.Contains(static_cast<TRefreshTrigger>(Each)))
          Styles[Each].Include(Rules.Style);
    return Styles;
  }();
  return ByTrigger[Trigger];
}

}  // namespace zorv
