#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

#include "platform/ZorvPlatformExport.h"

namespace zorv {

// One argument of Format: a signed integer for %d or a string for %s.
using TFormatArg = std::variant<int64_t, std::string>;

// Formats Fmt with %d and %s (and %% for a percent sign). A directive may name its argument by
// its position from 0, as %1:s or %0:d, so that a translation can put the arguments in another
// order than its source; a directive without a position takes the argument after the one before
// it. A directive whose argument is missing or of the other kind raises EConvertError naming the
// format.
ZORV_PLATFORM_EXPORT std::string Format(std::string_view Fmt,
                                        std::initializer_list<TFormatArg> Args);

ZORV_PLATFORM_EXPORT std::string IntToStr(int64_t Value);

// Compares ASCII letters without regard to case, as component names are compared.
ZORV_PLATFORM_EXPORT bool SameText(std::string_view A, std::string_view B);

// Locale-aware, case-sensitive comparison under the user's collation; 0 means equal. Identical
// strings compare equal without consulting the locale; strings that collate alike but differ
// in their bytes are ordered by their bytes, so only identical strings are equal.
ZORV_PLATFORM_EXPORT int AnsiCompareStr(std::string_view A, std::string_view B);

}  // namespace zorv
