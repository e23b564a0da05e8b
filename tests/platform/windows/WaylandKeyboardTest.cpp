#include "platform/windows/qt/WaylandKeyboard.h"

#include <gtest/gtest.h>
#include <xkbcommon/xkbcommon.h>

#include <cstdlib>
#include <string>

#include "platform/windows/KeyState.h"

namespace tests {

using namespace zorv;

namespace {

// A keymap as a compositor sends it (a US keyboard as text) and the modifier masks of Caps Lock
// and Num Lock in it.
struct TCompositorKeymap {
  std::string Text;
  uint32_t Caps = 0;
  uint32_t Num = 0;
};

TCompositorKeymap UsKeymap() {
  TCompositorKeymap Result;
  xkb_context* Context = xkb_context_new(XKB_CONTEXT_NO_ENVIRONMENT_NAMES);
  const xkb_rule_names Names{"evdev", "pc105", "us", "", ""};
  if (xkb_keymap* Keymap =
          xkb_keymap_new_from_names(Context, &Names, XKB_KEYMAP_COMPILE_NO_FLAGS)) {
    char* Text = xkb_keymap_get_as_string(Keymap, XKB_KEYMAP_FORMAT_TEXT_V1);
    Result.Text = Text;
    std::free(Text);
    Result.Caps = 1u << xkb_keymap_mod_get_index(Keymap, XKB_MOD_NAME_CAPS);
    Result.Num = 1u << xkb_keymap_mod_get_index(Keymap, XKB_MOD_NAME_NUM);
    xkb_keymap_unref(Keymap);
  }
  xkb_context_unref(Context);
  return Result;
}

}  // namespace

// The compositor sends the modifier state whenever a window of the application gains the focus,
// so locks set before the start or in another window show; a lock key held down without locking
// does not count, as on X11.
TEST(WaylandKeyboardTest, LockKeysFollowTheCompositorsModifierState) {
  const TCompositorKeymap Keymap = UsKeymap();
  ASSERT_FALSE(Keymap.Text.empty()) << "xkbcommon compiles a US keymap (xkb-data)";
  TXkbLockState Locks;
  bool On = true;
  EXPECT_FALSE(Locks.ReadLock(VK_CAPITAL, On)) << "no keymap yet: the key events count";
  ASSERT_TRUE(Locks.SetKeymap(Keymap.Text));
  struct TCase {
    uint32_t Depressed;
    uint32_t Locked;
    bool Caps;
    bool Num;
  };
  const TCase Cases[] = {
      {0, 0, false, false},           {0, Keymap.Caps, true, false},
      {0, Keymap.Num, false, true},   {0, Keymap.Caps | Keymap.Num, true, true},
      {Keymap.Caps, 0, false, false}, {Keymap.Caps, Keymap.Num, false, true},
  };
  for (const TCase& Case : Cases) {
    Locks.SetModifiers(Case.Depressed, 0, Case.Locked, 0);
    bool Caps = !Case.Caps;
    bool Num = !Case.Num;
    ASSERT_TRUE(Locks.ReadLock(VK_CAPITAL, Caps));
    ASSERT_TRUE(Locks.ReadLock(VK_NUMLOCK, Num));
    EXPECT_EQ(Caps, Case.Caps) << "depressed " << Case.Depressed << ", locked " << Case.Locked;
    EXPECT_EQ(Num, Case.Num) << "depressed " << Case.Depressed << ", locked " << Case.Locked;
  }
  EXPECT_FALSE(Locks.ReadLock(VK_INSERT, On)) << "Insert has no indicator";
}

TEST(WaylandKeyboardTest, AKeymapThatDoesNotCompileLeavesTheKeyEventsInCharge) {
  TXkbLockState Locks;
  ASSERT_TRUE(Locks.SetKeymap(UsKeymap().Text));
  EXPECT_FALSE(Locks.SetKeymap("xkb_keymap { nonsense"));
  bool On = false;
  EXPECT_FALSE(Locks.ReadLock(VK_CAPITAL, On));
  Locks.SetModifiers(0, 0, 0xff, 0);
  EXPECT_FALSE(Locks.ReadLock(VK_NUMLOCK, On));
}

}  // namespace tests
