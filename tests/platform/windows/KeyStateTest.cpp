/*
 * Feeds key events to the state behind GetKeyState and checks its 16-bit result: the high bit is
 * set while a key is held, and bit 0 flips with each real press. That state outlives a single
 * test, so the tests on repeated and duplicate events compare with the value they found, not with
 * zero. Event times tell real presses from repeats, and for lock keys an indicator reader can
 * supply bit 0.
 */
#include "platform/windows/KeyState.h"
#include "platform/windows/private/KeyStateSource.h"

#include <gtest/gtest.h>

#include <vector>

namespace tests {

using namespace zorv;

namespace {

// Answers for Caps Lock alone. False means no answer, and On is then left as it was.
bool CapsIndicatorOn(int VirtualKey, bool& On) {
  if (VirtualKey != VK_CAPITAL)
    return false;
  On = true;
  return true;
}

}  // namespace

TEST(KeyStateTest, PressesToggleAndHoldingSetsTheHighBit) {
  NoteKeyEvent(VK_INSERT, true);
  // The result is signed, so with the high bit set it is negative; the cast makes it comparable
  // with 0x8001.
  EXPECT_EQ(static_cast<uint16_t>(GetKeyState(VK_INSERT)), 0x8001u) << "toggled and held";
  NoteKeyEvent(VK_INSERT, true);  // auto-repeat while held
  NoteKeyEvent(VK_INSERT, false);
  EXPECT_EQ(GetKeyState(VK_INSERT), 1) << "toggled on, released";
  NoteKeyEvent(VK_INSERT, true);
  NoteKeyEvent(VK_INSERT, false);
  EXPECT_EQ(GetKeyState(VK_INSERT), 0);
  EXPECT_EQ(GetKeyState(-1), 0);
  EXPECT_EQ(GetKeyState(4096), 0);
}

// Holding Insert down repeats it; the repeats come as presses alone or as a release and a press
// at the same moment, and only the first, real press toggles.
TEST(KeyStateTest, AutoRepeatTogglesInsertOnlyOnceAPress) {
  struct TEvent {
    bool Pressed;
    uint64_t Time;
  };
  struct TCase {
    const char* Name;
    std::vector<TEvent> Events;
    int16_t Expected;
  };
  // In the first row the release and press at 1660 share one time and count as a repeat, so only
  // the press at 1000 toggles. In the third, 70 ms lie between 1080 and 1150, so both presses
  // toggle and cancel out. Time 0 means no time, so equal zeros do not make a repeat.
  const TCase Cases[] = {
      {"one press held, repeating as release and press pairs",
       {{true, 1000},
        {false, 1660},
        {true, 1660},
        {false, 1700},
        {true, 1700},
        {false, 1740},
        {true, 1740},
        {false, 1790}},
       1},
      {"the same, repeated presses alone",
       {{true, 1000}, {true, 1660}, {true, 1700}, {false, 1750}},
       1},
      {"two quick real presses", {{true, 1000}, {false, 1080}, {true, 1150}, {false, 1230}}, 0},
      {"events without a time are each real", {{true, 0}, {false, 0}, {true, 0}, {false, 0}}, 0},
  };
  for (const TCase& Case : Cases) {
    const int16_t Before = GetKeyState(VK_INSERT);
    for (const TEvent& Event : Case.Events)
      NoteKeyEvent(VK_INSERT, Event.Pressed, Event.Time);
    // The XOR leaves only what the row changed. Each row ends with a release, so the high bit
    // plays no part.
    EXPECT_EQ(GetKeyState(VK_INSERT) ^ Before, Case.Expected) << Case.Name;
  }
}

// A key event is noted at the window and again at each widget it passes through.
TEST(KeyStateTest, AnEventNotedOnceMoreChangesNothing) {
  const int16_t Before = GetKeyState(VK_INSERT);
  for (const bool Pressed : {true, true, false, false})
    NoteKeyEvent(VK_INSERT, Pressed, 5000);
  EXPECT_EQ(GetKeyState(VK_INSERT), Before ^ 1) << "one press, one toggle";
  for (const bool Pressed : {true, true, true, false, false})
    NoteKeyEvent(VK_INSERT, Pressed, 5200);
  EXPECT_EQ(GetKeyState(VK_INSERT), Before);
}

TEST(KeyStateTest, LockKeysFollowTheKeyboardIndicators) {
  SetLockIndicatorReader(&CapsIndicatorOn);
  EXPECT_EQ(GetKeyState(VK_CAPITAL), 1) << "toggled by the indicator, not by an event";
  NoteKeyEvent(VK_CAPITAL, true);
  // The event sets the held bit, but bit 0 still comes from the indicator and is not flipped off
  // by the press.
  EXPECT_EQ(static_cast<uint16_t>(GetKeyState(VK_CAPITAL)), 0x8001u);
  NoteKeyEvent(VK_CAPITAL, false);
  EXPECT_EQ(GetKeyState(VK_NUMLOCK), 0) << "no indicator answer: the seen presses count";
  // The reader is shared by the whole process; left in place it would answer for Caps Lock in
  // later tests.
  SetLockIndicatorReader(nullptr);
}

}  // namespace tests
