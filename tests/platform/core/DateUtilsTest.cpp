#include "platform/core/DateUtils.h"
#include "platform/core/private/Clock.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <ctime>
#include <string>

namespace tests {

using namespace zorv;

namespace {

class TFixedClock : public TClock {
 public:
  explicit TFixedClock(TDateTime Value) : FValue(Value) {}
  TDateTime Now() const override { return FValue; }
  void Set(TDateTime Value) { FValue = Value; }

 private:
  TDateTime FValue;
};

// Runs a test under one LC_TIME locale and a fixed clock, restoring both afterwards.
class DateUtilsTest : public testing::Test {
 protected:
  void SetUp() override {
    FSavedLocale = std::setlocale(LC_TIME, nullptr);
    SetClock(&Clock);
  }
  void TearDown() override {
    SetClock(nullptr);
    std::setlocale(LC_TIME, FSavedLocale.c_str());
  }
  bool UseLocale(const char* Name) { return std::setlocale(LC_TIME, Name) != nullptr; }

  TFixedClock Clock{EncodeDateTime(2026, 12, 15, 21, 5, 30)};

 private:
  std::string FSavedLocale;
};

}  // namespace

TEST_F(DateUtilsTest, SplitsTheClockIntoDateAndTime) {
  EXPECT_DOUBLE_EQ(Date(), EncodeDateTime(2026, 12, 15, 0, 0, 0));
  EXPECT_NEAR(Time(), (21 * 3600 + 5 * 60 + 30) / 86400.0, 1e-9);
}

TEST_F(DateUtilsTest, ShortFormatsFollowTheLocale) {
  ASSERT_TRUE(UseLocale("C"));
  EXPECT_EQ(DateToStr(Date()), "12/15/26");
  EXPECT_EQ(FormatDateTime("t", Time()), "21:05") << "hours and minutes, no seconds";
  EXPECT_EQ(FormatDateTime("c", Now()), "12/15/26 21:05");
}

TEST_F(DateUtilsTest, TwelveHourLocalesShowTheMarkerWithoutLeadingZero) {
  if (!UseLocale("en_US.UTF-8"))
    GTEST_SKIP() << "the en_US.UTF-8 locale is not installed";
  EXPECT_EQ(FormatDateTime("t", Time()), "9:05 PM");
}

// The texts are kept between calls; a new minute, a new day or another locale makes them anew.
TEST_F(DateUtilsTest, KeptTextsFollowTheMinuteTheDayAndTheLocale) {
  if (!UseLocale("en_US.UTF-8"))
    GTEST_SKIP() << "the en_US.UTF-8 locale is not installed";
  EXPECT_EQ(FormatDateTime("t", Time()), "9:05 PM");
  EXPECT_EQ(DateToStr(Date()), "12/15/2026");
  ASSERT_TRUE(UseLocale("C"));
  EXPECT_EQ(FormatDateTime("t", Time()), "21:05");
  EXPECT_EQ(DateToStr(Date()), "12/15/26");
  EXPECT_EQ(FormatDateTime("t", EncodeDateTime(2026, 12, 15, 21, 5, 59)), "21:05");
  EXPECT_EQ(FormatDateTime("t", EncodeDateTime(2026, 12, 15, 21, 6, 0)), "21:06");
  EXPECT_EQ(DateToStr(EncodeDateTime(2026, 12, 16, 0, 0, 0)), "12/16/26");
  EXPECT_EQ(FormatDateTime("t", EncodeDateTime(1899, 12, 29, 23, 59, 0)), "23:59")
      << "before the calendar's zero the minute still rounds down";
}

// The panels show the minute and the day that have begun: a time half a second before the next
// minute is not rounded up into it, and the date and the time agree across midnight.
TEST_F(DateUtilsTest, TimeAndDateShowTheMinuteThatHasBegun) {
  ASSERT_TRUE(UseLocale("C"));
  const double Second = 1.0 / 86400;
  struct TCase {
    TDateTime Clock;
    const char* Time;
    const char* Date;
  };
  const TCase Cases[] = {
      {EncodeDateTime(2026, 12, 15, 14, 7, 59) + 0.6 * Second, "14:07", "12/15/26"},
      {EncodeDateTime(2026, 12, 15, 14, 8, 0), "14:08", "12/15/26"},
      {EncodeDateTime(2026, 12, 15, 14, 8, 0) - 0.0001 * Second, "14:08", "12/15/26"},
      {EncodeDateTime(2026, 12, 15, 23, 59, 59) + 0.6 * Second, "23:59", "12/15/26"},
      {EncodeDateTime(2026, 12, 15, 23, 59, 59) + 0.9999 * Second, "00:00", "12/16/26"},
      {EncodeDateTime(2026, 12, 16, 0, 0, 0), "00:00", "12/16/26"},
  };
  for (const TCase& Case : Cases) {
    Clock.Set(Case.Clock);
    EXPECT_EQ(FormatDateTime("t", Time()), Case.Time) << Case.Time << " " << Case.Date;
    EXPECT_EQ(DateToStr(Date()), Case.Date) << Case.Time << " " << Case.Date;
    EXPECT_EQ(FormatDateTime("c", Now()), std::string(Case.Date) + " " + Case.Time);
  }
}

// Locales whose time format names the zone show the local zone in force at that time (and, for
// a time without a date, today's), not the zone of UTC.
TEST_F(DateUtilsTest, TimeFormatsNameTheLocalZone) {
  const char* SavedZone = std::getenv("TZ");
  const std::string Saved = SavedZone ? SavedZone : "";
  setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
  tzset();
  struct TCase {
    const char* Locale;
    TDateTime Clock;
    const char* Expected;
  };
  const TCase Cases[] = {
      {"mt_MT.UTF-8", EncodeDateTime(2026, 12, 15, 21, 5, 30), "21:05 CET"},
      {"mt_MT.UTF-8", EncodeDateTime(2026, 7, 15, 21, 5, 30), "21:05 CEST"},
      {"en_HK.UTF-8", EncodeDateTime(2026, 7, 15, 9, 5, 30), "9:05 AM CEST"},
  };
  for (const TCase& Case : Cases) {
    if (!UseLocale(Case.Locale)) {
      ADD_FAILURE() << "the " << Case.Locale << " locale is not installed (locales-all)";
      continue;
    }
    Clock.Set(Case.Clock);
    EXPECT_EQ(FormatDateTime("t", Time()), Case.Expected) << Case.Locale;
    EXPECT_EQ(FormatDateTime("t", Now()), Case.Expected) << Case.Locale << ", with the date";
  }
  if (SavedZone)
    setenv("TZ", Saved.c_str(), 1);
  else
    unsetenv("TZ");
  tzset();
}

TEST(SystemClockTest, FollowsTheRealTime) {
  const double Before = static_cast<double>(time(nullptr));
  const TDateTime Value = Now();
  tm Local{};
  const time_t Seconds = static_cast<time_t>(Before);
  localtime_r(&Seconds, &Local);
  const double Expected = (Before + Local.tm_gmtoff) / 86400.0 + 25569.0;
  EXPECT_NEAR(Value, Expected, 5.0 / 86400.0);
}

}  // namespace tests
