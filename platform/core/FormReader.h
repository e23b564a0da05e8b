#pragma once

#include <string_view>

#include "platform/ZorvPlatformExport.h"

namespace zorv {

class TComponent;

// Reads the form definition Text into the existing Root, whose class must be the class the
// definition names for its root. Raises EReadError "Line N: ..." for a malformed definition,
// after deleting every component the read created.
ZORV_PLATFORM_EXPORT void ReadComponentDefinitionInto(TComponent& Root, std::string_view Text);

// Creates the root from its registered class, owned by Owner, and reads Text into it. On
// failure the root and everything the read created are deleted before EReadError propagates.
ZORV_PLATFORM_EXPORT TComponent* ReadComponentDefinition(std::string_view Text, TComponent* Owner);

}  // namespace zorv
