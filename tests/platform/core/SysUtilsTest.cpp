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
  EXPECT_EQ(Format("100%%", {}), "100%");
}

TEST(FormatTest, MismatchedArgumentsRaiseConvertError) {
  for (const auto* Fmt : {"%d", "%s", "%x", "trailing %"}) {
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
}

TEST(AnsiCompareStrTest, IsCaseSensitiveAndZeroOnlyForIdenticalStrings) {
  EXPECT_EQ(AnsiCompareStr("Time", "Time"), 0);
  EXPECT_NE(AnsiCompareStr("time", "Time"), 0);
  EXPECT_NE(AnsiCompareStr("", "Time"), 0);
  EXPECT_EQ(AnsiCompareStr("", ""), 0);
  EXPECT_LT(AnsiCompareStr("Apple", "Banana"), 0);
  EXPECT_GT(AnsiCompareStr("Banana", "Apple"), 0);
}

}  // namespace tests
