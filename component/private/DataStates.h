#pragma once

#include <array>
#include <string>
#include <string_view>

#include "component/ZorvStatusbarExport.h"

namespace zorv {

class TCustomImageList;

// The translation context of the texts of the string table: the state names, the record
// position and the lock keys' labels.
inline constexpr std::string_view StatusbarTextContext = "StatusbarZorv";

// Registers the component's compiled-in resources (the glyph strip, the string table and its
// translations) once.
ZORV_STATUSBAR_EXPORT void EnsureStatusbarZorvResources();

// The display names of the data source states 0 to 12 in the language in effect, and their glyphs,
// one 16 x 16 image per state 0 to 9 (image index = state ordinal). Every bar of the process shares
// them. Each is made on first use (by the first bar constructed, or the first read) from the
// resources compiled into the program, so no start-up call is needed, and lives until the process
// ends: the glyphs are images, which must not be destroyed once the application object is gone.
ZORV_STATUSBAR_EXPORT const std::array<std::string, 13>& DataStateNames();
ZORV_STATUSBAR_EXPORT const TCustomImageList* DataStateImages();

}  // namespace zorv
