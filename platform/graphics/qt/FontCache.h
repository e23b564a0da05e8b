#pragma once

// Private to the framework's sources: the Qt fonts that text is drawn in.

#include <QFont>

#include "platform/ZorvPlatformExport.h"
#include "platform/graphics/Font.h"

namespace zorv {

// The Qt font for the attributes of Font (name, height, style), made once per distinct set of
// attributes and kept for the life of the process.
ZORV_PLATFORM_EXPORT const QFont& CachedFont(const TFont& Font);
// The bold, italic, underline and strike-out of Source.
ZORV_PLATFORM_EXPORT TFontStyles FontStylesOf(const QFont& Source);
// Gives Font the family, pixel size and style of Source, as text in Source would show.
ZORV_PLATFORM_EXPORT void AssignQFont(TFont& Font, const QFont& Source);

}  // namespace zorv
