/*
 * Checks Format by its output and by the message of its errors, and AnsiCompareStr by the sign of
 * its result.
 */
#include "platform/core/SysUtils.h"

#include <gtest/gtest.h>

#include "platform/core/Exceptions.h"

namespace tests {

using namespace zorv;

TEST(FormatTest, FillsDirectivesInOrder) {
  EXPECT_EQ(Format("%d of %d", {int64_t{3}, int64_t{18}}), "3 of 18");
  EXPECT_EQ(Format("%d of %d", {int64_t{-1}, int64_t{-1}}), "-1 of -1");
  EXPECT_EQ(Format("Cannot assign a %s to a %s", {std::string("TFont"), std::string("TPanelItem")}),
            "Cannot assign a TFont to a TPanelItem");
  // A doubled percent sign yields one and takes no argument, so the empty list is enough.
  EXPECT_EQ(Format("100%%", {}), "100%");
}

TEST(FormatTest, NumberedDirectivesPickTheirArgument) {
  // Argument numbers count from zero, and a numbered directive may go back or repeat an argument.
  const std::initializer_list<TFormatArg> Args = {std::string("Caps Lock"), std::string("on")};
  EXPECT_EQ(Format("%0:s: %1:s", Args), "Caps Lock: on");
  EXPECT_EQ(Format("%1:s (%0:s)", Args), "on (Caps Lock)");
  EXPECT_EQ(Format("%1:s, %0:s, %1:s", Args), "on, Caps Lock, on");
  // A directive without a number takes the argument after the numbered one before it.
  EXPECT_EQ(Format("%1:s %s", {std::string("a"), std::string("b"), std::string("c")}), "b c");
  EXPECT_EQ(Format("%1:d von %0:d", {int64_t{3}, int64_t{18}}), "18 von 3");
}

TEST(FormatTest, MismatchedArgumentsRaiseConvertError) {
  // The list is empty, so whole directives such as "%d" lack their argument, while others such as
  // "%0:" and "%12" break off before their type letter. Both give the same message, which quotes
  // the entire format.
  for (const auto* Fmt : {"%d", "%s", "%x", "trailing %", "%0:d", "%0s", "%0:", "%12"}) {
    SCOPED_TRACE(Fmt);
    try {
      Format(Fmt, {});
      FAIL() << "no error";
    } catch (const EConvertError& E) {
      EXPECT_EQ(E.Message(),
                std::string("Format '") + Fmt + "' invalid or incompatible with argument");
    }
  }
  EXPECT_THROW(Format("%d", {std::string("text")}), EConvertError);
  EXPECT_THROW(Format("%1:s", {std::string("only one")}), EConvertError);
  EXPECT_THROW(Format("%0:d", {std::string("text")}), EConvertError);
  // The number exceeds what 64 bits can hold, so it must be refused and not wrap round to an index
  // that exists.
  EXPECT_THROW(Format("%99999999999999999999:s", {std::string("text")}), EConvertError);
}

TEST(AnsiCompareStrTest, IsCaseSensitiveAndZeroOnlyForIdenticalStrings) {
  EXPECT_EQ(AnsiCompareStr("Time", "Time"), 0);
  EXPECT_NE(AnsiCompareStr("time", "Time"), 0);
  EXPECT_NE(AnsiCompareStr("", "Time"), 0);
  EXPECT_EQ(AnsiCompareStr("", ""), 0);
  // Only the sign is compared; the size of the result carries no promise.
  EXPECT_LT(AnsiCompareStr("Apple", "Banana"), 0);
  EXPECT_GT(AnsiCompareStr("Banana", "Apple"), 0);
}

}  // namespace tests
