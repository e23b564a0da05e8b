#pragma once

#include <cstdint>
#include <functional>

#include "platform/ZorvPlatformExport.h"
#include "platform/windows/KeyState.h"

namespace zorv {

// Where key states come from. The application's source follows the key events it sees and the
// keyboard's lock indicators; tests install a source of their own.
class ZORV_PLATFORM_EXPORT TKeyStateSource {
 public:
  virtual ~TKeyStateSource() = default;
  virtual int16_t GetKeyState(int VirtualKey) const = 0;
};

// Installs Source (not owned); none restores the application's source.
ZORV_PLATFORM_EXPORT void SetKeyStateSource(const TKeyStateSource* Source);

// Called by the windowing layer for every key press and release the application sees, with the
// event's time in milliseconds (0 when it carries none): keeps the held state of every key and
// the toggle of the Insert key, which has no indicator. Only a real press toggles, not the
// keyboard's auto-repeat, and noting the same press or release once more changes nothing, so
// an event may be noted at each widget it passes through.
ZORV_PLATFORM_EXPORT void NoteKeyEvent(int VirtualKey, bool Pressed, uint64_t Time = 0);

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

// Calls every key state watch: the key state may have changed. Called by NoteKeyEvent and by
// the windowing layer when the keyboard reports a change of its lock state.
ZORV_PLATFORM_EXPORT void NotifyKeyStateWatches();

// Reads whether a lock key (VK_NUMLOCK, VK_CAPITAL) is toggled on from the keyboard's
// indicators, or says it cannot; installed by the windowing layer of the platform.
using TLockIndicatorReader = bool (*)(int VirtualKey, bool& On);
ZORV_PLATFORM_EXPORT void SetLockIndicatorReader(TLockIndicatorReader Reader);

}  // namespace zorv
