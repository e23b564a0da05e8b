/*
 * Tests a bar that refreshes on events rather than on a periodic timer. Key panels change on key
 * state notices, while date and time panels rely on an alarm set for the next moment their text
 * can change. The tests replace the global key state and clock with objects of their own, change a
 * value, and then send the notice or pump messages until the bar reacts. Probing for the timer
 * also stops it, so a second probe says nothing about the first.
 */
#include "component/private/EventRefresh.h"

#include <gtest/gtest.h>

#include "component/StatusBar.h"
#include "platform/windows/Windows.h"
#include "tests/component/BarFixture.h"
#include "tests/component/BarTesting.h"

namespace tests {

using namespace zorv;

namespace {

TDateTime At(int Hour, int Minute, int Second, int Millisecond = 0) {
  // A TDateTime counts days, so milliseconds are added as a fraction of the 86,400,000 in a day.
  return EncodeDateTime(2024, 3, 5, Hour, Minute, Second) + Millisecond / 86'400'000.0;
}

// A bar in a form with a window that follows events instead of its timer, its key state and
// clock set by the test.
class EventRefreshTest : public FormBarFixture {
 protected:
  // Keys and the clock are replaced first, so the bar already sees the test's values when it
  // changes to events.
  EventRefreshTest() {
    SetKeyStateSource(&Keys);
    SetClock(&Clock);
    Bar->SetRefreshByEvents(true);
  }
  // This body runs before Keys and Clock are destroyed and before the base class goes, so the
  // global sources never point at dead objects.
  ~EventRefreshTest() override {
    SetKeyStateSource(nullptr);
    SetClock(nullptr);
  }
  TPanelItem* AddStyled(TPanelStyle Style) {
    TPanelItem* Panel = AddPanel(60);
    Panel->SetStyle(Style);
    return Panel;
  }
  // Whether the bar's window runs the refresh timer; stops it.
  bool TimerRuns() { return KillTimer(Bar->GetHandle(), 1); }

  TSetKeys Keys;
  TSetClock Clock;
};

}  // namespace

TEST(NextClockChangeTest, IsTheNextMinuteForATimeAndTheNextDayForADateAtMostAnHourAhead) {
  struct TCase {
    const char* Name;
    TPanelStyles Shown;
    TDateTime Now;
    int64_t Expected;
  };
  // A time waits for the next full minute: 30 s at 14:07:30, but a whole 60 s at exactly 14:08. A
  // date alone waits for midnight, 15 hours away at 9:00, which is cut to one hour. With both
  // shown the nearer change counts, and -1 means there is nothing to wait for.
  const TCase Cases[] = {
      {"time, half a minute in", {psTime}, At(14, 7, 30), 30'000},
      {"time, on the minute", {psTime}, At(14, 8, 0), 60'000},
      {"time, a millisecond before the minute", {psTime, psText}, At(14, 7, 59, 999), 1},
      {"date and time: the time changes first", {psDate, psTime}, At(23, 59, 58), 2'000},
      {"date a minute before midnight", {psDate}, At(23, 59, 0), 60'000},
      {"date in the morning: an hour at most", {psDate}, At(9, 0, 0), 3'600'000},
      {"no clock panel", {psText, psCaps, psRecCount}, At(14, 7, 30), -1},
  };
  for (const TCase& Case : Cases)
    EXPECT_EQ(MillisecondsToNextClockChange(Case.Shown, Case.Now), Case.Expected) << Case.Name;
}

TEST_F(FormBarFixture, TheFrameworksFormsKeepTheRefreshTimer) {
  AddPanel()->SetStyle(psCaps);
  EXPECT_FALSE(Bar->GetRefreshByEvents());
  // KillTimer succeeds only if the timer exists, so this call is the proof that it was running.
  EXPECT_TRUE(KillTimer(Bar->GetHandle(), 1));
}

TEST_F(EventRefreshTest, ABarWithoutKeyDateOrTimePanelsHasNoTimerAtAll) {
  AddStyled(psText);
  AddStyled(psRecCount);
  AddStyled(psProgress);
  // Pending messages are handled first, so that a timer started by one of them would be noticed.
  Application->ProcessMessages();
  EXPECT_FALSE(Bar->HasClockAlarm());
  EXPECT_FALSE(TimerRuns());
  // Nor after the window is made anew.
  Bar->RecreateWnd();
  Bar->HandleNeeded();
  EXPECT_FALSE(TimerRuns());
}

TEST_F(EventRefreshTest, KeyPanelsFollowTheKeyStatesChangeNotices) {
  TPanelItem* Caps = AddStyled(psCaps);
  TPanelItem* Insert = AddStyled(psInsert);
  EXPECT_FALSE(Caps->GetEnabled());
  Painted();
  // The low bit of a key state means toggled on. Nothing changes in the bar until the notice
  // below.
  Keys.States[VK_CAPITAL] = 1;
  NotifyKeyStateWatches();
  EXPECT_TRUE(Caps->GetEnabled());
  EXPECT_EQ(Repaint().Bounds(Bar->GetClientRect()), Caps->GetRect()) << "only the panel repaints";
  Keys.States[VK_INSERT] = 1;
  NotifyKeyStateWatches();
  EXPECT_TRUE(Insert->GetEnabled());
  EXPECT_FALSE(TimerRuns());
}

// The key events the application sees (Insert has no indicator) notify by themselves.
TEST_F(EventRefreshTest, TheInsertKeyPressedInTheApplicationTogglesItsPanel) {
  SetKeyStateSource(nullptr);
  TPanelItem* Insert = AddStyled(psInsert);
  // The real key state may start either way, so the test compares with it: one press flips the
  // panel, a second one restores it.
  const bool Before = Insert->GetEnabled();
  SendKeyInput(Form->GetHandle(), "Key_Insert", true);
  SendKeyInput(Form->GetHandle(), "Key_Insert", false);
  Application->ProcessMessages();
  EXPECT_NE(Insert->GetEnabled(), Before);
  SendKeyInput(Form->GetHandle(), "Key_Insert", true);
  SendKeyInput(Form->GetHandle(), "Key_Insert", false);
  Application->ProcessMessages();
  EXPECT_EQ(Insert->GetEnabled(), Before);
}

TEST_F(EventRefreshTest, ATimePanelChangesWhenTheClockReachesTheNextMinute) {
  // The clock must be set before the panel is added, because that is when the alarm is computed:
  // 50 ms are left until 14:08.
  Clock.Value = At(14, 7, 59, 950);
  TPanelItem* Time = AddStyled(psTime);
  const std::string Before = Time->GetText();
  EXPECT_TRUE(Bar->HasClockAlarm());
  EXPECT_FALSE(TimerRuns());
  // The alarm is set for 50 ms of the wall clock from now; the test's clock moves on meanwhile.
  Clock.Value = At(14, 8, 0);
  ASSERT_TRUE(PumpUntil([&] { return Time->GetText() != Before; }));
  EXPECT_EQ(Time->GetText(), FormatDateTime("t", Clock.Value));
  EXPECT_TRUE(Bar->HasClockAlarm()) << "set again for the minute after";
}

TEST_F(EventRefreshTest, TheAlarmGoesWithTheLastClockPanel) {
  TPanelItem* Date = AddStyled(psDate);
  TPanelItem* Time = AddStyled(psTime);
  EXPECT_TRUE(Bar->HasClockAlarm());
  // Hidden panels do not count towards the alarm, nor do panels changed to another style.
  Time->SetVisible(false);
  EXPECT_TRUE(Bar->HasClockAlarm()) << "the date panel still shows";
  Date->SetStyle(psText);
  EXPECT_FALSE(Bar->HasClockAlarm());
  Time->SetVisible(true);
  EXPECT_TRUE(Bar->HasClockAlarm());
  Bar->SetRefreshByEvents(false);
  EXPECT_FALSE(Bar->HasClockAlarm());
  EXPECT_TRUE(TimerRuns()) << "back on the timer";
}

}  // namespace tests
