/*
 * Turns numbers into text and back in two ways: FloatToStr and StrToFloat use a fixed notation
 * with '.', while FormatFloat follows a pattern and the locale's separators. FormatFloat splits
 * the pattern, takes the plain decimal digits of the absolute value and then works on these as
 * strings: it rounds, trims and pads, groups, and puts sign, prefix and suffix on last. The later
 * steps rely on the earlier ones, so their order matters.
 */
#include "platform/data/FloatFormat.h"

#include <langinfo.h>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "platform/core/Exceptions.h"
#include "platform/core/SysUtils.h"

namespace zorv {

namespace {

bool IsPlaceholder(char C) {
  return C == '0' || C == '#' || C == '.' || C == ',';
}

// The digits of a number pattern such as "#,##0.00".
struct TPattern {
  std::string Prefix;
  std::string Suffix;
  int MinIntegerDigits = 0;
  int MinFractionDigits = 0;
  int MaxFractionDigits = 0;
  bool Thousands = false;
};

TPattern ParsePattern(std::string_view Format) {
  TPattern Result;
  // Without a placeholder both ends fall at the end of Format, so the whole text becomes the
  // prefix.
  const size_t Begin = std::min(Format.size(), Format.find_first_of("0#.,"));
  size_t End = Begin;
  while (End < Format.size() && IsPlaceholder(Format[End]))
    ++End;
  Result.Prefix = Format.substr(0, Begin);
  Result.Suffix = Format.substr(End);
  bool InFraction = false;
  for (char C : Format.substr(Begin, End - Begin)) {
    if (C == '.') {
      InFraction = true;
    } else if (C == ',') {
      Result.Thousands = Result.Thousands || !InFraction;
    } else if (InFraction) {
      ++Result.MaxFractionDigits;
      // A '0' makes all places up to it required: ".0#0" gives a minimum of 3.
      if (C == '0')
        Result.MinFractionDigits = Result.MaxFractionDigits;
    } else if (C == '0' || Result.MinIntegerDigits > 0) {
      // From the first '0' on a '#' counts too, so "0##" asks for 3 digits and "#,##0" for 1.
      ++Result.MinIntegerDigits;
    }
  }
  return Result;
}

// The shortest decimal text that reads back as Value, without exponent: "2.5", "1005".
std::string PlainDigits(double Value) {
  // Fixed notation needs at most 309 digits before the point, and 5e-324 takes 326 characters, so
  // the buffer holds every finite value.
  char Buffer[400];
  const auto Result =
      std::to_chars(Buffer, Buffer + sizeof Buffer, Value, std::chars_format::fixed);
  return std::string(Buffer, Result.ptr);
}

// Adds one to the decimal digits in Digits, carrying leftwards; returns false when the carry
// runs out of the left end (all nines).
bool Increment(std::string& Digits) {
  for (size_t I = Digits.size(); I-- > 0;) {
    if (Digits[I] != '9') {
      ++Digits[I];
      return true;
    }
    Digits[I] = '0';
  }
  return false;
}

// The separators of the user's locale (LC_NUMERIC). A locale that names no thousands separator
// (C, POSIX) keeps ',', so a pattern that asks for grouping still gets it.
struct TSeparators {
  std::string Thousands;
  std::string Decimal;
};

TSeparators LocaleSeparators() {
  const char* Thousands = nl_langinfo(THOUSEP);
  const char* Decimal = nl_langinfo(RADIXCHAR);
  return {*Thousands ? Thousands : ",", *Decimal ? Decimal : "."};
}

std::string GroupThousands(const std::string& Digits, const std::string& Separator) {
  std::string Result;
  for (size_t I = 0; I < Digits.size(); ++I) {
    // "1234567" gets a separator where 6 and 3 digits are left: 1,234,567.
    if (I > 0 && (Digits.size() - I) % 3 == 0)
      Result += Separator;
    Result += Digits[I];
  }
  return Result;
}

}  // namespace

std::string FloatToStr(double Value) {
  char Buffer[64];
  const auto Result =
      std::to_chars(Buffer, Buffer + sizeof Buffer, Value, std::chars_format::general, 15);
  return std::string(Buffer, Result.ptr);
}

double StrToFloat(std::string_view Text) {
  const size_t First = Text.find_first_not_of(" \t");
  const size_t Last = Text.find_last_not_of(" \t");
  std::string_view Number =
      First == std::string_view::npos ? std::string_view() : Text.substr(First, Last - First + 1);
  // from_chars takes a leading '-' but no '+'.
  if (!Number.empty() && Number.front() == '+')
    Number.remove_prefix(1);
  double Result = 0;
  const auto [End, Error] = std::from_chars(Number.data(), Number.data() + Number.size(), Result);
  // from_chars stops at the first character it cannot use, so "12abc" or "1,5" leaves End short of
  // the end; it also reads "inf" and "nan", which isfinite turns away.
  if (Number.empty() || Error != std::errc() || End != Number.data() + Number.size() ||
      !std::isfinite(Result))
    throw EConvertError(Format("'%s' is not a valid floating point value", {std::string(Text)}));
  return Result;
}

std::string FormatFloat(std::string_view Format, double Value) {
  if (Format.empty() || !std::isfinite(Value))
    return FloatToStr(Value);
  const TPattern Pattern = ParsePattern(Format);
  const std::string Plain = PlainDigits(std::fabs(Value));
  const size_t Point = std::min(Plain.size(), Plain.find('.'));
  std::string Integer = Plain.substr(0, Point);
  std::string Fraction = Point < Plain.size() ? Plain.substr(Point + 1) : std::string();

  // Rounds half away from zero on the decimal digits, so 2.5 gives 3 and 0.125 gives 0.13.
  if (Fraction.size() > static_cast<size_t>(Pattern.MaxFractionDigits)) {
    const bool RoundUp = Fraction[Pattern.MaxFractionDigits] >= '5';
    Fraction.resize(Pattern.MaxFractionDigits);
    // The carry moves into Integer only when the kept fraction is all nines or empty: 9.99 under
    // "0.0" turns the fraction "9" into "0", then the integer "9" into "0", and the inserted '1'
    // gives 10.0.
    if (RoundUp && !Increment(Fraction) && !Increment(Integer))
      Integer.insert(Integer.begin(), '1');
  }
  while (Fraction.size() > static_cast<size_t>(Pattern.MinFractionDigits) && Fraction.back() == '0')
    Fraction.pop_back();
  Fraction.resize(std::max(Fraction.size(), static_cast<size_t>(Pattern.MinFractionDigits)), '0');
  // Tested after rounding, so that -0.001 under "0.00" loses its sign.
  const bool Zero = Integer.find_first_not_of('0') == std::string::npos &&
                    Fraction.find_first_not_of('0') == std::string::npos;

  // A lone "0" becomes empty here, so 0.5 shows as ".5" under "#.#"; MinIntegerDigits puts zeros
  // back.
  Integer.erase(0, std::min(Integer.find_first_not_of('0'), Integer.size()));
  if (Integer.size() < static_cast<size_t>(Pattern.MinIntegerDigits))
    Integer.insert(0, Pattern.MinIntegerDigits - Integer.size(), '0');
  const TSeparators Separators = LocaleSeparators();
  if (Pattern.Thousands)
    Integer = GroupThousands(Integer, Separators.Thousands);

  std::string Result = Value < 0 && !Zero ? "-" : "";
  Result += Pattern.Prefix + Integer;
  if (!Fraction.empty())
    Result += Separators.Decimal + Fraction;
  return Result + Pattern.Suffix;
}

}  // namespace zorv
