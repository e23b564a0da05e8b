#include "platform/core/DateUtils.h"

#include <langinfo.h>

#include <clocale>
#include <cmath>
#include <cstdint>
#include <ctime>
#include <limits>
#include <string>

#include "platform/core/private/Clock.h"

namespace zorv {

namespace {

constexpr double SecondsPerDay = 86400.0;
// Days from 1899-12-30 to the Unix epoch.
constexpr double UnixEpochDays = 25569.0;

// The system clock reads the coarse real-time clock, which costs no system call, and adds the
// local offset from UTC. The offset is looked up again at most once a minute, so a change of
// time zone or of daylight saving time shows within a minute without a time-zone lookup on
// every read.
class TSystemClock : public TClock {
 public:
  TDateTime Now() const override {
    timespec Reading{};
    clock_gettime(CLOCK_REALTIME_COARSE, &Reading);
    if (Reading.tv_sec >= FOffsetValidUntil)
      RefreshOffset(Reading.tv_sec);
    const double Local = static_cast<double>(Reading.tv_sec + FOffset) + Reading.tv_nsec * 1e-9;
    return Local / SecondsPerDay + UnixEpochDays;
  }

 private:
  void RefreshOffset(time_t Seconds) const {
    tzset();
    tm Local{};
    localtime_r(&Seconds, &Local);
    FOffset = Local.tm_gmtoff;
    FOffsetValidUntil = Seconds + 60;
  }

  mutable long FOffset = 0;
  mutable time_t FOffsetValidUntil = 0;
};

const TSystemClock SystemClock;
const TClock* CurrentClock = &SystemClock;

constexpr int64_t MillisecondsPerDay = 86'400'000;

int64_t FloorDiv(int64_t Dividend, int64_t Divisor) {
  return Dividend / Divisor - (Dividend % Divisor < 0 ? 1 : 0);
}

// A TDateTime as whole days and the milliseconds of that day. A TDateTime carries about a
// microsecond of rounding error, so it is rounded to the millisecond once, here; everything
// coarser (the second, the minute, the day) is then the one that has begun, never the next.
struct TDayAndTime {
  int64_t Day;
  int64_t Milliseconds;
};

TDayAndTime Split(TDateTime Value) {
  const int64_t Total = std::llround(Value * MillisecondsPerDay);
  const int64_t Day = FloorDiv(Total, MillisecondsPerDay);
  return {Day, Total - Day * MillisecondsPerDay};
}

// The whole seconds of a TDateTime since the Unix epoch: the second that has begun.
time_t ToSeconds(TDateTime Value) {
  const TDayAndTime Parts = Split(Value);
  return static_cast<time_t>((Parts.Day - static_cast<int64_t>(UnixEpochDays)) * 86400 +
                             Parts.Milliseconds / 1000);
}

// The moment whose time zone a value is shown in: the value itself, or for a time without a
// date (day 0) that time today.
TDateTime ZoneMoment(TDateTime Value) {
  return Split(Value).Day == 0 ? Date() + Value : Value;
}

// A TDateTime is a local time: its calendar fields are made as if it were UTC, and the zone
// (the name of %Z, the offset of %z) is the one in force at that local time. Finding the zone
// reads the system's zone files, so it is done only when WithZone asks for it.
tm ToTm(TDateTime Value, bool WithZone) {
  const time_t Seconds = ToSeconds(Value);
  tm Result{};
  gmtime_r(&Seconds, &Result);
  if (!WithZone)
    return Result;
  const time_t ZoneSeconds = ToSeconds(ZoneMoment(Value));
  tm Zone{};
  gmtime_r(&ZoneSeconds, &Zone);
  Zone.tm_isdst = -1;
  if (mktime(&Zone) != -1) {
    Result.tm_isdst = Zone.tm_isdst;
    Result.tm_gmtoff = Zone.tm_gmtoff;
    Result.tm_zone = Zone.tm_zone;
  }
  return Result;
}

// Whole Units (60 for minutes, a day's seconds for days) since the epoch, rounded down.
int64_t WholeUnits(TDateTime Value, int64_t Unit) {
  return FloorDiv(ToSeconds(Value), Unit);
}

// The text made last for one format, with the locale and the minute or day it was made for: a
// clock panel asks for it twenty times a second, and it changes once a minute or once a day.
struct TMadeText {
  std::string Locale;
  int64_t Period = std::numeric_limits<int64_t>::min();
  std::string Text;
};

template <class F>
const std::string& Remade(TMadeText& Made, int64_t Period, F&& Make) {
  const char* Locale = std::setlocale(LC_TIME, nullptr);
  if (Period != Made.Period || Made.Locale != Locale) {
    Made.Text = Make();
    Made.Period = Period;
    Made.Locale = Locale;
  }
  return Made.Text;
}

// Whether a strftime format shows the time zone: its name or offset, or the locale's full date
// and time, which may hold either.
bool ShowsZone(const std::string& Format) {
  for (const char* Zone : {"%Z", "%z", "%c", "%Ec", "%+"})
    if (Format.find(Zone) != std::string::npos)
      return true;
  return false;
}

std::string Strftime(const std::string& Format, TDateTime Value) {
  const tm Fields = ToTm(Value, ShowsZone(Format));
  char Buffer[128];
  const size_t Length = strftime(Buffer, sizeof Buffer, Format.c_str(), &Fields);
  return std::string(Buffer, Length);
}

// The locale's time format without seconds and without a leading zero on 12-hour clocks.
std::string ShortTimeFormat() {
  std::string Format = nl_langinfo(T_FMT);
  if (Format == "%r")
    Format = nl_langinfo(T_FMT_AMPM);
  if (Format == "%T")
    Format = "%H:%M:%S";
  for (const char* Seconds : {":%S", ".%S", "%S"}) {
    const size_t At = Format.find(Seconds);
    if (At != std::string::npos)
      Format.erase(At, std::string_view(Seconds).size());
  }
  const size_t Hour12 = Format.find("%I");
  if (Hour12 != std::string::npos)
    Format.replace(Hour12, 2, "%-I");
  return Format;
}

}  // namespace

void SetClock(const TClock* Clock) {
  CurrentClock = Clock ? Clock : &SystemClock;
}

TDateTime Now() {
  return CurrentClock->Now();
}

TDateTime Date() {
  return static_cast<TDateTime>(Split(Now()).Day);
}

TDateTime Time() {
  return static_cast<TDateTime>(Split(Now()).Milliseconds) / MillisecondsPerDay;
}

TDateTime EncodeDateTime(int Year, int Month, int Day, int Hour, int Minute, int Second) {
  tm Fields{};
  Fields.tm_year = Year - 1900;
  Fields.tm_mon = Month - 1;
  Fields.tm_mday = Day;
  Fields.tm_hour = Hour;
  Fields.tm_min = Minute;
  Fields.tm_sec = Second;
  return static_cast<double>(timegm(&Fields)) / SecondsPerDay + UnixEpochDays;
}

std::string DateToStr(TDateTime Value) {
  static TMadeText Made;
  return Remade(Made, WholeUnits(Value, 86400),
                [Value] { return Strftime(nl_langinfo(D_FMT), Value); });
}

std::string FormatDateTime(std::string_view Format, TDateTime Value) {
  if (Format == "t") {
    static TMadeText Made;
    return Remade(Made, WholeUnits(ZoneMoment(Value), 60),
                  [Value] { return Strftime(ShortTimeFormat(), Value); });
  }
  if (Format == "ddddd")
    return DateToStr(Value);
  if (Format == "c")
    return DateToStr(Value) + " " + Strftime(ShortTimeFormat(), Value);
  return std::string(Format);
}

}  // namespace zorv
