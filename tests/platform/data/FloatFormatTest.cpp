/*
 * Checks the conversion of numbers to text and back: display formats with their rounding and
 * separators, the plain text form, and the parsing of typed input. Formatting depends on the
 * process-wide numeric locale, so the format tests install the locale they need through a guard
 * object that puts the earlier one back when it goes out of scope.
 */
#include "platform/data/FloatFormat.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>

#include "platform/core/Exceptions.h"

namespace tests {

using namespace zorv;

namespace {

// Sets the numeric locale for one test and restores the one before.
class TNumericLocale {
 public:
  // Passing nullptr only asks for the current name. It is copied into a string because a later
  // setlocale call may overwrite the returned buffer, and this must happen before the body
  // installs the new locale.
  explicit TNumericLocale(const char* Name) : FSaved(std::setlocale(LC_NUMERIC, nullptr)) {
    FInstalled = std::setlocale(LC_NUMERIC, Name) != nullptr;
  }
  ~TNumericLocale() { std::setlocale(LC_NUMERIC, FSaved.c_str()); }
  bool Installed() const { return FInstalled; }

 private:
  std::string FSaved;
  bool FInstalled = false;
};

}  // namespace

TEST(FloatFormatTest, FormatFloatLaysOutDigitsSeparatorsAndRounding) {
  const TNumericLocale Locale("C");
  struct TCase {
    const char* Format;
    double Value;
    const char* Expected;
  };
  // Halves round away from zero, so 2.5 gives 3 and -2.5 gives -3. Rounding follows the decimal
  // digits: 1.005 is stored slightly below that value and still gives 1.01. A result of zero loses
  // its minus sign, and a minus sign goes before any literal prefix, as in -$5.
  const TCase Cases[] = {
      {"#,##0", 46044703, "46,044,703"},
      {"#,##0", 999.5, "1,000"},
      {"#,##0", -1234.4, "-1,234"},
      {"#,##0", -0.4, "0"},
      {"#,##0", 1e20, "100,000,000,000,000,000,000"},
      {"0", 2.5, "3"},
      {"0", -2.5, "-3"},
      {"000", 7, "007"},
      {"0.00", 3, "3.00"},
      {"0.00", 0.125, "0.13"},
      {"0.00", 1.005, "1.01"},
      {"0.0", 9.96, "10.0"},
      {"0.##", 3.1, "3.1"},
      {"#.##", 0.5, ".5"},
      {"#,##0.00", 1234567.891, "1,234,567.89"},
      {"#,##0 km2", 1234, "1,234 km2"},
      {"$#,##0", -5, "-$5"},
      {"", 0.1, "0.1"},
  };
  for (const TCase& Case : Cases)
    EXPECT_EQ(FormatFloat(Case.Format, Case.Value), Case.Expected)
        << Case.Format << " with " << Case.Value;
}

// In a display format ',' and '.' stand for the separators of the user's locale.
TEST(FloatFormatTest, FormatFloatUsesTheLocaleSeparators) {
  struct TCase {
    const char* Locale;
    const char* Format;
    double Value;
    const char* Expected;
  };
  // The French group separator is a narrow no-break space, several bytes long in UTF-8, so a
  // separator cannot be treated as a single char. The C locale defines no group separator, yet the
  // comma of the format still appears.
  const TCase Cases[] = {
      {"de_DE.UTF-8", "#,##0", 46044703, "46.044.703"},
      {"de_DE.UTF-8", "#,##0.00 km2", 1234567.891, "1.234.567,89 km2"},
      {"de_DE.UTF-8", "0.0", -2.25, "-2,3"},
      {"en_US.UTF-8", "#,##0.00", 1234567.891, "1,234,567.89"},
      {"fr_FR.UTF-8", "#,##0.0", 46044703.25, "46\u202f044\u202f703,3"},
      {"C", "#,##0.0", 46044703.25, "46,044,703.3"},
  };
  for (const TCase& Case : Cases) {
    const TNumericLocale Locale(Case.Locale);
    // A failed setlocale leaves the previous locale active, so comparing would test the wrong
    // separators. The case is reported as a failure, and the remaining locales still run.
    if (!Locale.Installed()) {
      ADD_FAILURE() << "the " << Case.Locale << " locale is not installed (locales-all)";
      continue;
    }
    EXPECT_EQ(FormatFloat(Case.Format, Case.Value), Case.Expected)
        << Case.Format << " with " << Case.Value << " under " << Case.Locale;
  }
}

TEST(FloatFormatTest, FloatToStrKeepsFifteenSignificantDigits) {
  // The sum is stored as roughly 0.30000000000000004, and the stray digit lies beyond the
  // fifteenth place.
  EXPECT_EQ(FloatToStr(0.1 + 0.2), "0.3");
  EXPECT_EQ(FloatToStr(46044703), "46044703");
  EXPECT_EQ(FloatToStr(-2.5), "-2.5");
  EXPECT_EQ(FloatToStr(1e20), "1e+20");
}

TEST(FloatFormatTest, StrToFloatAcceptsOnlyWholeFiniteNumbers) {
  EXPECT_EQ(StrToFloat(" 12.5 "), 12.5);
  EXPECT_EQ(StrToFloat("+3"), 3);
  EXPECT_EQ(StrToFloat("-1e3"), -1000);
  for (const char* Text : {"abc", "", "1,5", "12abc", "inf", "nan"}) {
    // The try block sits inside the loop so that each text is checked even after another one has
    // failed.
    try {
      StrToFloat(Text);
      ADD_FAILURE() << Text << " was accepted";
    } catch (const EConvertError& E) {
      EXPECT_EQ(E.Message(), "'" + std::string(Text) + "' is not a valid floating point value");
    }
  }
}

}  // namespace tests
