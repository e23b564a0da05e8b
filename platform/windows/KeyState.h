#pragma once

#include <cstdint>
#include <functional>

#include "platform/ZorvPlatformExport.h"

namespace zorv {

constexpr int VK_CAPITAL = 0x14;
constexpr int VK_INSERT = 0x2D;
constexpr int VK_NUMLOCK = 0x90;

// The state of a key as a 16-bit value: the low bit is set while the key is toggled on, the
// high bit while it is held down. The application's state follows the key events it sees and
// the keyboard's lock indicators.
ZORV_PLATFORM_EXPORT int16_t GetKeyState(int VirtualKey);

// Calls OnChange on the user-interface thread whenever the state GetKeyState reports may have
// changed: a key event of the application, or a change of the keyboard's lock state that the
// window system reports (on X11 and Wayland also while another program has the focus). Nothing
// polls, so a watch costs nothing while no key changes.
class ZORV_PLATFORM_EXPORT TKeyStateWatch {
 public:
  explicit TKeyStateWatch(std::function<void()> OnChange);
  ~TKeyStateWatch();
  TKeyStateWatch(const TKeyStateWatch&) = delete;
  TKeyStateWatch& operator=(const TKeyStateWatch&) = delete;

 private:
  friend void NotifyKeyStateWatches();
  std::function<void()> FOnChange;
};

}  // namespace zorv
