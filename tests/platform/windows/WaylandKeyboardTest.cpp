#include "platform/windows/qt/WaylandKeyboard.h"

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>
#include <wayland-client.h>
#include <wayland-server.h>
#include <xkbcommon/xkbcommon.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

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

// A compositor of the test's own, on its own thread: one seat with a keyboard that, when a client
// asks for it, sends Keymap and the locked modifiers Locked, as a compositor does when a window
// of the client gains the focus.
class TFakeCompositor {
 public:
  TFakeCompositor(std::string Keymap, uint32_t Locked)
      : FKeymap(std::move(Keymap)), FLocked(Locked), FServer(wl_display_create()) {
    FRuntime =
        std::filesystem::temp_directory_path() / ("zorv-wayland-" + std::to_string(getpid()));
    std::filesystem::create_directories(FRuntime);
    setenv("XDG_RUNTIME_DIR", FRuntime.c_str(), 1);
    FSocket = wl_display_add_socket_auto(FServer);
    wl_global_create(FServer, &wl_seat_interface, 4, this, &BindSeat);
    FThread = std::thread([this] { wl_display_run(FServer); });
  }
  ~TFakeCompositor() {
    wl_display_terminate(FServer);
    FThread.join();
    wl_display_destroy(FServer);
    std::filesystem::remove_all(FRuntime);
  }
  const char* Socket() const { return FSocket; }

 private:
  static void BindSeat(wl_client* Client, void* Data, uint32_t Version, uint32_t Id) {
    static const struct wl_seat_interface Seat {
      .get_pointer = [](wl_client*, wl_resource*, uint32_t) {}, .get_keyboard = &GetKeyboard,
      .get_touch = [](wl_client*, wl_resource*, uint32_t) {},
      .release = [](wl_client*, wl_resource* Resource) { wl_resource_destroy(Resource); },
    };
    wl_resource* Resource = wl_resource_create(Client, &wl_seat_interface, Version, Id);
    wl_resource_set_implementation(Resource, &Seat, Data, nullptr);
    wl_seat_send_capabilities(Resource, WL_SEAT_CAPABILITY_KEYBOARD);
  }
  static void GetKeyboard(wl_client* Client, wl_resource* Seat, uint32_t Id) {
    static const struct wl_keyboard_interface Keyboard {
      .release = [](wl_client*, wl_resource* Resource) { wl_resource_destroy(Resource); },
    };
    auto* Self = static_cast<TFakeCompositor*>(wl_resource_get_user_data(Seat));
    wl_resource* Resource =
        wl_resource_create(Client, &wl_keyboard_interface, wl_resource_get_version(Seat), Id);
    wl_resource_set_implementation(Resource, &Keyboard, Self, nullptr);
    const int Fd = memfd_create("keymap", MFD_CLOEXEC);
    const size_t Size = Self->FKeymap.size() + 1;
    if (write(Fd, Self->FKeymap.c_str(), Size) == static_cast<ssize_t>(Size))
      wl_keyboard_send_keymap(Resource, WL_KEYBOARD_KEYMAP_FORMAT_XKB_V1, Fd, Size);
    close(Fd);
    wl_keyboard_send_modifiers(Resource, 1, 0, 0, Self->FLocked, 0);
  }

  const std::string FKeymap;
  const uint32_t FLocked;
  wl_display* const FServer;
  std::filesystem::path FRuntime;
  const char* FSocket = nullptr;
  std::thread FThread;
};

}  // namespace

// What a compositor sends reaches the lock state: the seat, its keyboard, the keymap passed as
// a file and the modifier state.
TEST(WaylandKeyboardTest, ReadsTheLocksACompositorSends) {
  const TCompositorKeymap Keymap = UsKeymap();
  ASSERT_FALSE(Keymap.Text.empty());
  TFakeCompositor Compositor(Keymap.Text, Keymap.Num);
  ASSERT_NE(Compositor.Socket(), nullptr);
  wl_display* Display = wl_display_connect(Compositor.Socket());
  ASSERT_NE(Display, nullptr);
  {
    TWaylandKeyboard Keyboard(Display);
    // The application's toolkit reads the connection; here a round trip does.
    wl_display_roundtrip(Display);
    bool Caps = true;
    bool Num = false;
    ASSERT_TRUE(Keyboard.ReadLock(VK_CAPITAL, Caps));
    ASSERT_TRUE(Keyboard.ReadLock(VK_NUMLOCK, Num));
    EXPECT_FALSE(Caps);
    EXPECT_TRUE(Num) << "Num Lock was set before the application started";
  }
  wl_display_disconnect(Display);
}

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
