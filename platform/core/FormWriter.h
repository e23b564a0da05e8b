#pragma once

#include <string>

#include "platform/ZorvPlatformExport.h"

namespace zorv {

class TComponent;

// Writes Root and the components it owns as a form definition. Raises EWriteError for what the
// text cannot express: a reference to a component outside Root or without a name, a string
// that is not UTF-8, a set element without a name, or nesting beyond the reader's bound.
ZORV_PLATFORM_EXPORT std::string WriteComponentDefinition(const TComponent& Root);

}  // namespace zorv
