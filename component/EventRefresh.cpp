#include "component/private/EventRefresh.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "component/PanelItems.h"
#include "component/private/PanelStyles.h"
#include "platform/windows/private/KeyStateSource.h"
#include "platform/windows/private/WallClockAlarm.h"

namespace zorv {

namespace {

constexpr int64_t MillisecondsPerMinute = 60'000;
constexpr int64_t MillisecondsPerHour = 60 * MillisecondsPerMinute;
constexpr int64_t MillisecondsPerDay = 24 * MillisecondsPerHour;
// The alarm rings this much after the moment the text changes: the framework's clock reads a
// coarse system clock that may lag the alarm's by a few milliseconds, and a panel refreshed by
// an alarm that rang before that clock reached the new minute would need a second one.
constexpr int64_t ClockLag = 20;

int64_t MillisecondsOf(TDateTime Moment) {
  return std::llround(Moment * static_cast<double>(MillisecondsPerDay));
}

// The styles of the visible panels.
TPanelStyles ShownStyles(const TPanelItems& Panels) {
  TPanelStyles Shown;
  for (int Index = 0; Index < Panels.GetCount(); ++Index) {
    const TPanelItem* Panel = Panels.GetItem(Index);
    if (Panel->GetVisible())
      Shown.Include(Panel->GetStyle());
  }
  return Shown;
}

bool ShowsAny(TPanelStyles Shown, TRefreshTrigger Trigger) {
  return Shown - StylesRefreshedBy(Trigger) != Shown;
}

}  // namespace

int64_t MillisecondsToNextClockChange(TPanelStyles Shown, TDateTime Now) {
  int64_t Unit = 0;
  if (ShowsAny(Shown, rtMinute))
    Unit = MillisecondsPerMinute;
  else if (ShowsAny(Shown, rtDay))
    Unit = MillisecondsPerDay;
  else
    return -1;
  const int64_t Elapsed = MillisecondsOf(Now) % Unit;
  return std::min(Unit - (Elapsed < 0 ? Elapsed + Unit : Elapsed), MillisecondsPerHour);
}

TEventRefresh::TEventRefresh(const TPanelItems& Panels, std::function<void(TPanelStyles)> Refresh)
    : FPanels(Panels), FRefresh(std::move(Refresh)) {}

TEventRefresh::~TEventRefresh() = default;

void TEventRefresh::Follow() {
  const TPanelStyles Shown = ShownStyles(FPanels);
  if (!ShowsAny(Shown, rtKeyState))
    FKeyWatch.reset();
  else if (!FKeyWatch)
    FKeyWatch =
        std::make_unique<TKeyStateWatch>([this] { FRefresh(StylesRefreshedBy(rtKeyState)); });
  const TDateTime Now = zorv::Now();
  const int64_t Wait = MillisecondsToNextClockChange(Shown, Now);
  if (Wait < 0) {
    FAlarm.reset();
    FAlarmDue = -1;
    return;
  }
  const int64_t Due = MillisecondsOf(Now) + Wait;
  // An alarm that rings no later than needed stays: it sets itself again when it rings.
  if (FAlarm && FAlarm->IsSet() && FAlarmDue <= Due)
    return;
  if (!FAlarm)
    FAlarm = std::make_unique<TWallClockAlarm>([this] { ClockChanged(); });
  FAlarm->SetIn(Wait + ClockLag);
  FAlarmDue = Due;
}

bool TEventRefresh::ClockAlarmSet() const {
  return FAlarm && FAlarm->IsSet();
}

void TEventRefresh::ClockChanged() {
  FRefresh(StylesRefreshedBy(rtMinute) + StylesRefreshedBy(rtDay));
  Follow();
}

}  // namespace zorv
