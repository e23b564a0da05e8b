#include "component/PanelStyles.h"

#include <array>

#include "component/Painting.h"
#include "component/StatusBar.h"
#include "component/private/DataStates.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Resources.h"
#include "platform/core/SysUtils.h"
#include "platform/data/DB.h"
#include "platform/windows/KeyState.h"

namespace zorv {

namespace {

// Resource ids of the live texts, looked up each time they are used so they can be localised.
constexpr int SRecCountFormat = 65244;
constexpr int SNumLock = 65245;
constexpr int SCaps = 65246;
constexpr int SInsert = 65247;

// The data source counts as ready when it has a dataset and that dataset is active.
bool IsReady(const TDataSource* Source) {
  return Source && Source->GetDataSet() && Source->GetDataSet()->GetActive();
}

bool DataReady(const TPanelItem&, const TCustomStatusBarZorv& Bar) {
  return IsReady(Bar.GetDataSource());
}

bool FieldReady(const TPanelItem& Panel, const TCustomStatusBarZorv& Bar) {
  return !Panel.GetFieldName().empty() && IsReady(Bar.GetDataSource());
}

// Toggled on and not held down: a held key reads disabled.
template <int Key>
bool KeyToggled(const TPanelItem&, const TCustomStatusBarZorv&) {
  return GetKeyState(Key) == 1;
}

std::string DataStateText(const TPanelItem& Panel, const TCustomStatusBarZorv& Bar) {
  return DataStateNames()[Panel.GetEnabled() ? Bar.GetDataSource()->GetState() : 0];
}

std::string FieldValueText(const TPanelItem& Panel, const TCustomStatusBarZorv& Bar) {
  if (!Panel.GetEnabled())
    return {};
  return Bar.GetDataSource()->GetDataSet()->FieldByName(Panel.GetFieldName())->GetDisplayText();
}

std::string RecCountText(const TPanelItem& Panel, const TCustomStatusBarZorv& Bar) {
  if (!Panel.GetEnabled())
    return DataStateNames()[0];
  const TDataSet* DataSet = Bar.GetDataSource()->GetDataSet();
  const int64_t RecNo = DataSet->GetRecNo();
  return Format(LoadResString(SRecCountFormat), {RecNo, int64_t{DataSet->GetRecordCount()}});
}

template <int Id>
std::string ResourceText(const TPanelItem&, const TCustomStatusBarZorv&) {
  return LoadResString(Id);
}

std::string DateText(const TPanelItem&, const TCustomStatusBarZorv&) {
  return DateToStr(Date());
}

std::string TimeText(const TPanelItem&, const TCustomStatusBarZorv&) {
  return FormatDateTime("t", Time());
}

void PaintImageAndText(TCanvas* Canvas, TRect R, const TPanelFace& Face) {
  if (Face.Images && Face.ImageIndex >= 0)
    DrawImage(Canvas, R, Face.Images, Face.ImageIndex, Face.Enabled, Face.RightToLeft);
  DrawPanelText(Canvas, R, Face);
}

void PaintProgress(TCanvas* Canvas, TRect R, const TPanelFace& Face) {
  DrawProgress(Canvas, R, Face.Percent);
}

void PaintStateGlyphAndText(TCanvas* Canvas, TRect R, const TPanelFace& Face) {
  const int32_t State = Face.DataSource ? Face.DataSource->GetState() : 0;
  DrawImage(Canvas, R, DataStateImages(), State, Face.Enabled, Face.RightToLeft);
  DrawPanelText(Canvas, R, Face);
}

void PaintByHandler(TCanvas* Canvas, TRect R, const TPanelFace& Face) {
  if (Face.Panel && Face.Panel->OnDraw.Assigned())
    Face.Panel->OnDraw(Canvas, Face.Panel, R);
}

constexpr TRefreshTriggers Never{};
constexpr TRefreshTriggers OnTimer{rtTimer};
constexpr TRefreshTriggers OnData{rtDataSet};
constexpr TRefreshTriggers OnDataAndEditing{rtDataSet, rtEditing};

// clang-format off
constexpr std::array<TPanelStyleRules, LastPanelStyle + 1> StyleRules{{
  // Style        ReadOnly AutoSizes TextStored Progress Glyph  RefreshedBy       Announced Enabled                    Content                  Painter
  {psText,        false,   true,     true,      false,   false, Never,            true,     nullptr,                   nullptr,                 PaintImageAndText},
  {psProgress,    true,    false,    true,      true,    false, Never,            true,     nullptr,                   nullptr,                 PaintProgress},
  {psDataState,   true,    false,    false,     false,   true,  OnDataAndEditing, true,     DataReady,                 DataStateText,           PaintStateGlyphAndText},
  {psFieldValue,  true,    false,    false,     false,   false, OnDataAndEditing, true,     FieldReady,                FieldValueText,          PaintImageAndText},
  {psRecCount,    true,    false,    false,     false,   false, OnData,           true,     DataReady,                 RecCountText,            PaintImageAndText},
  {psNumLock,     true,    false,    false,     false,   false, OnTimer,          true,     KeyToggled<VK_NUMLOCK>,    ResourceText<SNumLock>,  PaintImageAndText},
  {psCaps,        true,    false,    false,     false,   false, OnTimer,          true,     KeyToggled<VK_CAPITAL>,    ResourceText<SCaps>,     PaintImageAndText},
  {psInsert,      true,    false,    false,     false,   false, OnTimer,          true,     KeyToggled<VK_INSERT>,     ResourceText<SInsert>,   PaintImageAndText},
  {psDate,        true,    false,    false,     false,   false, OnTimer,          false,    nullptr,                   DateText,                PaintImageAndText},
  {psTime,        true,    false,    false,     false,   false, OnTimer,          false,    nullptr,                   TimeText,                PaintImageAndText},
  {psOwnerDraw,   false,   false,    true,      false,   false, Never,            true,     nullptr,                   nullptr,                 PaintByHandler},
}};
// clang-format on

constexpr bool EveryStyleHasItsRow() {
  for (size_t Index = 0; Index < StyleRules.size(); ++Index)
    if (StyleRules[Index].Style != Index)
      return false;
  return true;
}
static_assert(EveryStyleHasItsRow(), "the style rules need one row per style, in ordinal order");

}  // namespace

const TPanelStyleRules& RulesOf(TPanelStyle Style) {
  return StyleRules[Style];
}

TPanelStyles StylesRefreshedBy(TRefreshTrigger Trigger) {
  // Gathered from the rows once: the timer asks on every tick.
  static const std::array<TPanelStyles, rtEditing + 1> ByTrigger = [] {
    std::array<TPanelStyles, rtEditing + 1> Styles;
    for (const TPanelStyleRules& Rules : StyleRules)
      for (size_t Each = 0; Each < Styles.size(); ++Each)
        if (Rules.RefreshedBy.Contains(static_cast<TRefreshTrigger>(Each)))
          Styles[Each].Include(Rules.Style);
    return Styles;
  }();
  return ByTrigger[Trigger];
}

}  // namespace zorv
