#include "platform/core/DateUtils.h"

#include <langinfo.h>

#include <clocale>
#include <cmath>
#include <cstdint>
#include <ctime>
#include <limits>
#include <string>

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

// The seconds of a TDateTime since the Unix epoch, rounded to the nearest second.
time_t ToSeconds(TDateTime Value) {
  return static_cast<time_t>(std::llround((Value - UnixEpochDays) * SecondsPerDay));
}

// Splits a TDateTime into calendar fields, rounding to the nearest second.
tm ToTm(TDateTime Value) {
  const time_t Seconds = ToSeconds(Value);
  tm Result{};
  gmtime_r(&Seconds, &Result);
  return Result;
}

// Whole Units (60 for minutes, a day's seconds for days) since the epoch, rounded down.
int64_t WholeUnits(TDateTime Value, int64_t Unit) {
  const int64_t Seconds = ToSeconds(Value);
  return Seconds / Unit - (Seconds % Unit < 0 ? 1 : 0);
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

std::string Strftime(const std::string& Format, TDateTime Value) {
  const tm Fields = ToTm(Value);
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
  return std::floor(Now());
}

TDateTime Time() {
  const TDateTime Value = Now();
  return Value - std::floor(Value);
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
    return Remade(Made, WholeUnits(Value, 60),
                  [Value] { return Strftime(ShortTimeFormat(), Value); });
  }
  if (Format == "ddddd")
    return DateToStr(Value);
  if (Format == "c")
    return DateToStr(Value) + " " + Strftime(ShortTimeFormat(), Value);
  return std::string(Format);
}

}  // namespace zorv
