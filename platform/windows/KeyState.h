#pragma once

#include <cstdint>

#include "platform/ZorvPlatformExport.h"

namespace zorv {

constexpr int VK_CAPITAL = 0x14;
constexpr int VK_INSERT = 0x2D;
constexpr int VK_NUMLOCK = 0x90;

// The state of a key as a 16-bit value: the low bit is set while the key is toggled on, the
// high bit while it is held down. The application's state follows the key events it sees and
// the keyboard's lock indicators.
ZORV_PLATFORM_EXPORT int16_t GetKeyState(int VirtualKey);

}  // namespace zorv
