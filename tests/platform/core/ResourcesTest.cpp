/*
 * Registers byte resources and strings, then looks them up again, including keys that were never
 * registered.
 */
#include "platform/core/Resources.h"

#include <gtest/gtest.h>

#include "platform/core/Exceptions.h"

namespace tests {

using namespace zorv;

TEST(ResourcesTest, FindsBytesByNameWithoutRegardToCase) {
  // Comparing data() with the array itself shows that the lookup returns the registered bytes and
  // no copy, so the arrays are static to outlive the registration.
  static const uint8_t First[] = {1, 2, 3};
  static const uint8_t Second[] = {4, 5};
  RegisterResource("Glyphs", First);
  const auto Found = FindResource("GLYPHS");
  ASSERT_TRUE(Found.has_value());
  EXPECT_EQ(Found->data(), First);
  EXPECT_EQ(Found->size(), 3u);
  RegisterResource("GLYPHS", Second);
  EXPECT_EQ(FindResource("glyphs")->data(), Second) << "a later registration replaces";
  EXPECT_FALSE(FindResource("Missing").has_value());
}

TEST(ResourcesTest, LoadsStringsByIdAndNamesAMissingOne) {
  RegisterStringResource(65245, "NUM");
  EXPECT_EQ(LoadResString(65245), "NUM");
  // Caught by hand, because the number in the message matters too.
  try {
    LoadResString(4711);
    FAIL() << "found a string that was never registered";
  } catch (const EResNotFound& E) {
    EXPECT_STREQ(E.what(), "Resource string 4711 not found");
  }
}

}  // namespace tests
