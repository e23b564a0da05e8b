/*
 * Reads a component definition text into the fixture's form and checks that its table opens
 * although the persistent fields are defined after it. One test reads the text unchanged, uses the
 * live table and writes the form out again. The other swaps in a table name that does not exist.
 * Both create the countries first, because reading Active = True already opens the table.
 */
#include <gtest/gtest.h>

#include "platform/core/Exceptions.h"
#include "platform/core/FormReader.h"
#include "platform/core/FormWriter.h"
#include "platform/data/DataSource.h"
#include "tests/platform/data/DatabaseFixture.h"

namespace tests {

using namespace zorv;

namespace {

// The demo's data components: a table that is open as soon as it is read, its data source, and
// persistent fields that come after the table in the definition.
const char* const DataDefinition = R"(object DataForm: TComponent
  object tblTest: TTable
    DatabaseName = 'TESTDB'
    TableName = 'country.db'
    Active = True
  end
  object dtsTest: TDataSource
    DataSet = tblTest
  end
  object tblTestName: TStringField
    DataSet = tblTest
    FieldName = 'Name'
    Size = 24
  end
  object tblTestContinent: TStringField
    DataSet = tblTest
    FieldName = 'Continent'
    DisplayLabel = 'Region'
    CustomConstraint = 'X = ''South America'' OR X = ''North America'''
    ConstraintErrorMessage = 'Country is not in the American Continent'
    DefaultExpression = '''South America'''
  end
  object tblTestPopulation: TFloatField
    DataSet = tblTest
    FieldName = 'Population'
    DisplayFormat = '#,##0'
  end
end
)";

class TDataFormTest : public TDatabaseFixture {};

}  // namespace

TEST_F(TDataFormTest, ATableReadActiveOpensOnceItsFieldsAreThere) {
  CreateCountries();
  ReadComponentDefinitionInto(*Form, DataDefinition);
  auto* Table = dynamic_cast<TTable*>(Form->FindComponent("tblTest"));
  auto* Source = dynamic_cast<TDataSource*>(Form->FindComponent("dtsTest"));
  ASSERT_TRUE(Table && Source);
  EXPECT_TRUE(Table->GetActive());
  EXPECT_EQ(Source->GetState(), dsBrowse);
  // The database table has five columns, so a count of 3 shows that the open added no fields for
  // Capital and Area.
  ASSERT_EQ(Table->GetFieldCount(), 3) << "only the persistent fields";
  EXPECT_EQ(Table->GetFields(1), Form->FindComponent("tblTestContinent"));
  EXPECT_EQ(Table->GetFields(1)->GetDisplayLabel(), "Region");
  EXPECT_EQ(Table->FieldByName("Population")->GetDisplayText(), "46,044,703");

  // 'Europe' makes both halves of CustomConstraint false, so Post raises ConstraintErrorMessage
  // instead of saving, and Cancel drops the edit.
  Table->Edit();
  Table->FieldByName("Continent")->SetAsString("Europe");
  EXPECT_EQ(DatabaseErrorOf([&] { Table->Post(); }), "Country is not in the American Continent");
  Table->Cancel();

  EXPECT_EQ(WriteComponentDefinition(*Form), DataDefinition);
}

TEST_F(TDataFormTest, ATableThatCannotOpenFailsTheReadAndLeavesNothing) {
  CreateCountries();
  std::string Definition = DataDefinition;
  // The length 12 is the ten characters of country.db plus its two quotes.
  Definition.replace(Definition.find("'country.db'"), 12, "'nowhere'");
  try {
    ReadComponentDefinitionInto(*Form, Definition);
    FAIL() << "the read succeeded";
  } catch (const EReadError& E) {
    EXPECT_EQ(std::string(E.what()),
              "Line 2: Error loading tblTest: Cannot open table 'nowhere' of database 'TESTDB' (" +
                  DatabaseFile + "): no such table");
  }
  EXPECT_EQ(Form->GetComponentCount(), 0);
}

}  // namespace tests
