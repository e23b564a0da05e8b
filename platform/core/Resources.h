#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/ZorvPlatformExport.h"

namespace zorv {

// Resources carried by the executable: bitmaps and other binary data by name, strings by id.
// They are compiled into the binary and registered at start-up, before anything looks them up.

// A module whose resources can be looked up. The framework knows one module, the executable.
using HINSTANCE = struct TModuleInstance*;
extern ZORV_PLATFORM_EXPORT const HINSTANCE HInstance;

// Registers Bytes under Name (names compare without regard to letter case); a later
// registration under the same name replaces the earlier one. Bytes are not copied: they must
// stay valid for the life of the process, as data compiled into the binary does.
ZORV_PLATFORM_EXPORT void RegisterResource(std::string_view Name, std::span<const uint8_t> Bytes);
// The bytes registered under Name, or none.
ZORV_PLATFORM_EXPORT std::optional<std::span<const uint8_t>> FindResource(std::string_view Name);

// The suffix of the name of a bitmap resource that holds the art of another one at twice its
// size, for screens of a higher pixel density: "ICONS@2x" for "ICONS".
constexpr std::string_view LargeArtSuffix = "@2x";

ZORV_PLATFORM_EXPORT void RegisterStringResource(int Id, std::string_view Text);
// The string registered under Id; raises EResNotFound "Resource string %d not found".
ZORV_PLATFORM_EXPORT std::string LoadResString(int Id);

}  // namespace zorv
