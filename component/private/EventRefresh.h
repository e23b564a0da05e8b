#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "component/PanelTypes.h"
#include "component/ZorvStatusbarExport.h"
#include "platform/core/DateUtils.h"

namespace zorv {

class TKeyStateWatch;
class TPanelItems;
class TWallClockAlarm;

// The milliseconds from Now (local time) until the text of a date or time panel next changes,
// given the styles of the panels shown: the next minute while a time panel shows, else the next
// day while a date panel does, but never more than an hour, so that a change of the time zone
// or of daylight saving time shows within the hour; -1 when neither shows.
ZORV_STATUSBAR_EXPORT int64_t MillisecondsToNextClockChange(TPanelStyles Shown, TDateTime Now);

// Keeps a bar's key, date and time panels up to date from events instead of a timer: the key
// panels from the key state's change notices, the date and time panels from a wall-clock alarm
// set for the moment their text next changes, and set again after a change of the system clock
// or a resume. While no such panel shows it holds neither a watch nor an alarm, so a bar
// without them costs nothing while idle.
class TEventRefresh {
 public:
  // Refresh brings the visible panels of the given styles up to date.
  TEventRefresh(const TPanelItems& Panels, std::function<void(TPanelStyles)> Refresh);
  ~TEventRefresh();
  TEventRefresh(const TEventRefresh&) = delete;
  TEventRefresh& operator=(const TEventRefresh&) = delete;

  // Takes the watch and sets the alarm that the visible panels need now; called after every
  // change of the panels.
  void Follow();
  // Whether the alarm is set: a date or time panel shows.
  bool ClockAlarmSet() const;

 private:
  void ClockChanged();

  const TPanelItems& FPanels;
  const std::function<void(TPanelStyles)> FRefresh;
  std::unique_ptr<TKeyStateWatch> FKeyWatch;
  std::unique_ptr<TWallClockAlarm> FAlarm;
  // The moment the alarm is set for, in milliseconds of the framework's clock.
  int64_t FAlarmDue = -1;
};

}  // namespace zorv
