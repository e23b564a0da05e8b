#pragma once

// Private to the library and its hosts: the text property a host gives the whole bar by.

#include <string>

#include "component/ZorvStatusbarExport.h"

namespace zorv {

class TStatusbarZorv;

// The bar as the text of a form definition, "object <name>: TStatusbarZorv ... end", less its
// place and width, which follow the host. Raises the writer's Exception for a bar that cannot
// be written (one bound to a data source outside it).
ZORV_STATUSBAR_EXPORT std::string WriteHostedDefinition(const TStatusbarZorv& Bar);
// Replaces the bar's panels and settings by those Definition gives. A text that cannot be read
// raises the reader's Exception, naming the line at fault, and leaves the bar as it was.
ZORV_STATUSBAR_EXPORT void ReadHostedDefinition(TStatusbarZorv& Bar, const std::string& Definition);

}  // namespace zorv
