#pragma once

#include <string>
#include <string_view>

#include "platform/data/ZorvDataExport.h"

namespace zorv {

// Numbers as text. FloatToStr and StrToFloat are independent of the process's locale (the
// decimal point is '.'); FormatFloat lays a number out for the user, in the user's locale.

// Value in the fewest characters that keep 15 significant digits ("0.1", "1234567", "1e+20").
ZORV_DATA_EXPORT std::string FloatToStr(double Value);

// Text as a number; blanks around it are ignored. Raises EConvertError
// "'%s' is not a valid floating point value" for anything else, infinities and NaN included.
ZORV_DATA_EXPORT double StrToFloat(std::string_view Text);

// Value laid out by Format: '0' is a digit that is always shown, '#' a digit shown only when
// significant, '.' stands for the locale's decimal separator and ',' (before it) asks for the
// locale's thousands separator ("#,##0" gives "46,044,703" in English, "46.044.703" in
// German); text before and after these is copied as it is ("#,##0 km2"). The value is rounded
// half away from zero to the number of digits after the point; a minus sign goes in front of
// everything, and a result of zero carries none. An empty Format gives FloatToStr.
ZORV_DATA_EXPORT std::string FormatFloat(std::string_view Format, double Value);

}  // namespace zorv
