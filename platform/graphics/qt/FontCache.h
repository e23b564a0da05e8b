#pragma once

// Private to the framework's sources: the Qt fonts that text is drawn in.

#include <QFont>

#include "platform/ZorvPlatformExport.h"

namespace zorv {

class TFont;

// The Qt font for the attributes of Font (name, height, style), made once per distinct set of
// attributes and kept for the life of the process.
ZORV_PLATFORM_EXPORT const QFont& CachedFont(const TFont& Font);

}  // namespace zorv
