#pragma once

#include <cstdint>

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

// Reads whether a lock key (VK_NUMLOCK, VK_CAPITAL) is toggled on from the keyboard's
// indicators, or says it cannot; installed by the windowing layer of the platform.
using TLockIndicatorReader = bool (*)(int VirtualKey, bool& On);
ZORV_PLATFORM_EXPORT void SetLockIndicatorReader(TLockIndicatorReader Reader);

}  // namespace zorv
