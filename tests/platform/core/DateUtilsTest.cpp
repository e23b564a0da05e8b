#include "platform/core/DateUtils.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>

namespace tests {

using namespace zorv;

namespace {

class TFixedClock : public TClock {
 public:
  explicit TFixedClock(TDateTime Value) : FValue(Value) {}
  TDateTime Now() const override { return FValue; }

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
