#pragma once

// Private to the framework's data sources: the SQL text that both engines write alike.

#include <string>
#include <string_view>

#include "platform/data/ZorvDataExport.h"

namespace zorv {

// Name as an SQL identifier: in double quotes, inner double quotes doubled. Raises
// EDatabaseError for a name holding a NUL character, which no identifier can.
ZORV_DATA_EXPORT std::string QuoteIdentifier(std::string_view Name);

// Text as an SQL string literal: in single quotes, inner single quotes doubled, every other
// character as it is (both engines take backslashes literally). Raises EDatabaseError for a
// text holding a NUL character.
std::string QuoteLiteral(std::string_view Text);

}  // namespace zorv
