#pragma once

#include <string_view>

#include "platform/ZorvPlatformExport.h"

namespace zorv {

class TComponent;

// The published properties that hold texts for people to read, and so are translated when a
// component is: what scripts/check-translations takes from form definitions is the same list.
inline constexpr std::string_view TranslatedPropertyNames[] = {"Caption", "Hint", "Items",
                                                               "ConstraintErrorMessage"};

// Translates, in the context of Root's class name, the texts that Root and the components it owns
// show: every non-empty string (and each line of a string list) of a property named in
// TranslatedPropertyNames, on the components, their sub-objects and the items of their collections.
// Read from a form definition in English, a form is then in the language in effect; the definition
// itself is left as it is.
ZORV_PLATFORM_EXPORT void TranslateComponent(TComponent& Root);

}  // namespace zorv
