#include <gtest/gtest.h>

#include "tests/platform/data/DatabaseFixture.h"

namespace tests {

using namespace zorv;

// A record-count panel reads RecNo and RecordCount after every move; on a million rows each of
// them, and each move, must cost no more than on a handful.
TEST_F(TDatabaseFixture, AMillionRowsNavigateWithoutCounting) {
  constexpr int Rows = 1'000'000;
  Execute(
      "BEGIN; CREATE TABLE big (Value INTEGER);"
      "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1000000)"
      "INSERT INTO big SELECT i FROM n; COMMIT;");
  TTable* Table = NewTable("big");
  Table->Open();
  TField* Value = Table->FieldByName("Value");
  ASSERT_EQ(Table->GetRecordCount(), Rows);

  Table->Last();
  EXPECT_EQ(Table->GetRecNo(), Rows);
  EXPECT_EQ(Value->GetAsFloat(), Rows);
  EXPECT_EQ(Table->MoveBy(-499'999), -499'999);
  EXPECT_EQ(Table->GetRecNo(), 500'001);
  for (int Step = 0; Step < 2000; ++Step) {
    Table->MoveBy(Step % 2 == 0 ? 997 : -499);
    ASSERT_EQ(Table->GetRecordCount(), Rows);
    ASSERT_EQ(Table->GetRecNo(), Value->GetAsFloat());
  }
  Table->First();
  EXPECT_EQ(Table->GetRecNo(), 1);
  EXPECT_EQ(Value->GetAsFloat(), 1);
}

}  // namespace tests
