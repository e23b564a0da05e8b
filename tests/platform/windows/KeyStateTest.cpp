#include "platform/windows/KeyState.h"

#include <gtest/gtest.h>

namespace tests {

using namespace zorv;

namespace {

bool CapsIndicatorOn(int VirtualKey, bool& On) {
  if (VirtualKey != VK_CAPITAL)
    return false;
  On = true;
  return true;
}

}  // namespace

TEST(KeyStateTest, PressesToggleAndHoldingSetsTheHighBit) {
  NoteKeyEvent(VK_INSERT, true);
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

TEST(KeyStateTest, LockKeysFollowTheKeyboardIndicators) {
  SetLockIndicatorReader(&CapsIndicatorOn);
  EXPECT_EQ(GetKeyState(VK_CAPITAL), 1) << "toggled by the indicator, not by an event";
  NoteKeyEvent(VK_CAPITAL, true);
  EXPECT_EQ(static_cast<uint16_t>(GetKeyState(VK_CAPITAL)), 0x8001u);
  NoteKeyEvent(VK_CAPITAL, false);
  EXPECT_EQ(GetKeyState(VK_NUMLOCK), 0) << "no indicator answer: the seen presses count";
  SetLockIndicatorReader(nullptr);
}

}  // namespace tests
