/*
 * Keeps the live panels of a status bar current. Timer messages and data link events each call
 * RefreshPanels with a set of styles; it walks the bar's panels and has the visible ones of those
 * styles derive their enabled state and then their text. A panel is invalidated only when one of
 * the two changed, so a tick that finds nothing new repaints nothing. The enabled state is settled
 * first because the data texts are read from the dataset only while it holds.
 */
#include "component/DataStates.h"
#include "component/Geometry.h"
#include "component/StatusBar.h"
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

int KeyOf(TPanelStyle Style) {
  switch (Style) {
    case psNumLock:
      return VK_NUMLOCK;
    case psCaps:
      return VK_CAPITAL;
    default:
      return VK_INSERT;
  }
}

int KeyTextOf(TPanelStyle Style) {
  switch (Style) {
    case psNumLock:
      return SNumLock;
    case psCaps:
      return SCaps;
    default:
      return SInsert;
  }
}

// The data source counts as ready when it has a dataset and that dataset is active.
bool IsReady(const TDataSource* Source) {
  return Source && Source->GetDataSet() && Source->GetDataSet()->GetActive();
}

}  // namespace

// Returns whether FEnabled changed, not its value. Outside a bar, and for styles without a case
// here, FEnabled stays as it is.
bool TPanelItem::UpdateEnabled() {
  const TCustomStatusBarZorv* Bar = GetStatusBar();
  if (!Bar)
    return false;
  const bool Was = FEnabled;
  switch (FStyle) {
    case psDataState:
    case psRecCount:
      FEnabled = IsReady(Bar->GetDataSource());
      break;
    case psFieldValue:
      // Without a field name there is nothing to look up, so the panel is disabled even on an
      // active dataset.
      FEnabled = !FFieldName.empty() && IsReady(Bar->GetDataSource());
      break;
    case psNumLock:
    case psCaps:
    case psInsert:
      // Toggled on and not held down: a held key reads disabled.
      FEnabled = GetKeyState(KeyOf(FStyle)) == 1;
      break;
    default:
      break;
  }
  return FEnabled != Was;
}

bool TPanelItem::UpdateContent() {
  bool Changed = UpdateEnabled();
  const TCustomStatusBarZorv* Bar = GetStatusBar();
  if (!Bar)
    return Changed;
  const std::string Previous = FText;
  const TDataSource* Source = Bar->GetDataSource();
  switch (FStyle) {
    case psDataState:
      // A disabled panel shows entry 0; testing FEnabled first also keeps a null Source from being
      // dereferenced.
      FText = DataStateNames()[FEnabled ? Source->GetState() : 0];
      break;
    case psFieldValue:
      FText = FEnabled ? Source->GetDataSet()->FieldByName(FFieldName)->GetDisplayText()
                       : std::string();
      break;
    case psRecCount:
      if (FEnabled) {
        const TDataSet* DataSet = Source->GetDataSet();
        const int64_t RecNo = DataSet->GetRecNo();
        FText = Format(LoadResString(SRecCountFormat), {RecNo, int64_t{DataSet->GetRecordCount()}});
      } else {
        FText = DataStateNames()[0];
      }
      break;
    case psNumLock:
    case psCaps:
    case psInsert:
      FText = LoadResString(KeyTextOf(FStyle));
      break;
    case psDate:
      FText = DateToStr(Date());
      break;
    case psTime:
      FText = FormatDateTime("t", Time());
      break;
    default:
      break;
  }
  // A changed enabled state already calls for a repaint, so the texts are compared only without
  // one.
  if (!Changed)
    Changed = AnsiCompareStr(FText, Previous) != 0;
  return Changed;
}

void TCustomStatusBarZorv::RefreshPanels(TPanelStyles Styles) {
  for (TPanelWalk Walk(*this); Walk.Next();) {
    TPanelItem* Panel = Walk.Panel();
    // A hidden panel is not updated, so its text can be out of date until a refresh finds it
    // visible.
    if (!Styles.Contains(Panel->GetStyle()) || !Panel->GetVisible())
      continue;
    if (Panel->UpdateContent())
      InvalidatePanel(Walk.Rect());
  }
}

namespace {

// The styles each trigger refreshes.
const TPanelStyles TimerStyles{psNumLock, psCaps, psInsert, psDate, psTime};
const TPanelStyles DataStyles{psDataState, psFieldValue, psRecCount};
// psRecCount is not in this set, so an editing change leaves the count text as it was.
const TPanelStyles EditingStyles{psDataState, psFieldValue};

}  // namespace

void TCustomStatusBarZorv::DataLinkActiveChanged() {
  RefreshPanels(DataStyles);
}

void TCustomStatusBarZorv::DataLinkDataChanged() {
  RefreshPanels(DataStyles);
}

void TCustomStatusBarZorv::DataLinkEditingChanged() {
  RefreshPanels(EditingStyles);
}

void TCustomStatusBarZorv::WMTimer(TMessage&) {
  if (FPanels->GetCount() != 0)
    RefreshPanels(TimerStyles);
}

}  // namespace zorv
