#pragma once

// What every bar of the process shares, made on first use: the first bar constructed, or the
// first read of the names or glyphs, loads them from the resources compiled into the program, so
// no start-up call is needed. They live until the process ends and are never freed: the glyphs
// are images, which must not be destroyed once the application object is gone.

#include <array>
#include <string>

namespace zorv {

class TCustomImageList;

// Registers the component's compiled-in resources (the glyph strip and the string table) once.
void EnsureStatusbarZorvResources();
// The display names of the data source states 0 to 12.
const std::array<std::string, 13>& DataStateNames();
// The state glyphs, one 16 x 16 image per state 0 to 9 (image index = state ordinal).
const TCustomImageList* DataStateImages();

}  // namespace zorv
