#pragma once

#include <string>
#include <string_view>

namespace zorv {

// A point in time as days since 1899-12-30 with the time of day as the fraction.
using TDateTime = double;

// The current local date and time, the date alone (no time part) and the time alone, read from
// the framework's clock (the system clock unless a test installs its own).
TDateTime Now();
TDateTime Date();
TDateTime Time();

TDateTime EncodeDateTime(int Year, int Month, int Day, int Hour, int Minute, int Second);

// A date as text in the user locale's short date format.
std::string DateToStr(TDateTime Value);
// Formats Value: "t" gives the locale's short time (hours and minutes, no seconds), "ddddd"
// the short date, "c" both; any other text is copied as it stands.
std::string FormatDateTime(std::string_view Format, TDateTime Value);

}  // namespace zorv
