#pragma once

#include <string>
#include <string_view>

#include "platform/ZorvPlatformExport.h"

namespace zorv {

// A point in time as days since 1899-12-30 with the time of day as the fraction.
using TDateTime = double;

// The current local date and time, the date alone (no time part) and the time alone, read from
// the framework's clock (the system clock unless a test installs its own).
ZORV_PLATFORM_EXPORT TDateTime Now();
ZORV_PLATFORM_EXPORT TDateTime Date();
ZORV_PLATFORM_EXPORT TDateTime Time();

ZORV_PLATFORM_EXPORT TDateTime EncodeDateTime(int Year, int Month, int Day, int Hour, int Minute,
                                              int Second);

// A date as text in the user locale's short date format.
ZORV_PLATFORM_EXPORT std::string DateToStr(TDateTime Value);
// Formats Value: "t" gives the locale's short time (hours and minutes, no seconds), "ddddd"
// the short date, "c" both; any other text is copied as it stands.
ZORV_PLATFORM_EXPORT std::string FormatDateTime(std::string_view Format, TDateTime Value);

}  // namespace zorv
