/*
 * Covers a table working on its own database: moving between records, editing, inserting and
 * deleting, converting field values, building fields from columns, and the errors of opening.
 * Tests usually create a table in the fixture's database, open a TTable on it, act through the
 * table and its fields, and compare the result both with the table and with a separate query.
 * Persistent fields, where a test needs them, are attached before opening. A dataset is browsing,
 * editing or inserting, and many checks concern which call moves it from one state to another.
 */
#include "platform/data/Table.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/core/Exceptions.h"
#include "tests/platform/data/DatabaseFixture.h"

namespace tests {

using namespace zorv;

namespace {

class TTableTest : public TDatabaseFixture {
 protected:
  // An open table of the four test countries.
  TTable* OpenCountries() {
    CreateCountries();
    TTable* Table = NewTable();
    Table->Open();
    return Table;
  }

  // Makes a persistent field, one that stays with the table when it closes. Call it while the
  // table is closed, since a field cannot change its dataset while that is open. Once a table has
  // such a field, opening it adds none for the other columns.
  template <class T>
  T* NewField(TTable* Table, const std::string& FieldName) {
    auto* Field = new T(Form.get());
    Field->SetFieldName(FieldName);
    Field->SetDataSet(Table);
    return Field;
  }

  // Reads past the table's record buffer to what is really stored, so a pending edit does not show
  // here. Country must hold no apostrophe, as it is placed directly into the SQL.
  std::string StoredCapital(const std::string& Country) const {
    return Query("SELECT Capital FROM \"country.db\" WHERE Name = '" + Country + "'");
  }
};

std::string NameOf(const TDataSet* Data) {
  return Data->FieldByName("Name")->GetAsString();
}

}  // namespace

// Being on the first or last record is not enough to set Bof or Eof in general; the steps pin down
// which moves do set them.
TEST_F(TTableTest, NavigationTracksRecNoBofAndEof) {
  TTable* Table = OpenCountries();
  EXPECT_EQ(Table->GetRecordCount(), 4);
  EXPECT_EQ(Table->GetRecNo(), 1);
  EXPECT_TRUE(Table->GetBof());
  EXPECT_FALSE(Table->GetEof());

  struct TStep {
    const char* Action;
    int Distance;  // for MoveBy, which reports how far it moved
    int Moved;
    int RecNo;
    bool Bof;
    bool Eof;
    const char* Name;
  };
  // The steps depend on one another, each starting where the one before ended. From record 3,
  // MoveBy(-10) can go back only 2, so it returns -2, stops on 1 and sets Bof. From 3 again,
  // MoveBy(5) goes 1 forward to 4 and sets Eof. A move that ends inside the table clears both
  // flags.
  const TStep Steps[] = {
      {"Next", 0, 0, 2, false, false, "Bolivia"},
      {"Last", 0, 0, 4, false, true, "Chile"},
      {"MoveBy", 1, 0, 4, false, true, "Chile"},
      {"Prior", 0, 0, 3, false, false, "Canada"},
      {"MoveBy", -10, -2, 1, true, false, "Argentina"},
      {"Prior", 0, 0, 1, true, false, "Argentina"},
      {"MoveBy", 2, 2, 3, false, false, "Canada"},
      {"MoveBy", 5, 1, 4, false, true, "Chile"},
      {"First", 0, 0, 1, true, false, "Argentina"},
  };
  for (const TStep& Step : Steps) {
    // Made a std::string so that == below compares the text; on two char pointers it would compare
    // addresses.
    const std::string Action = Step.Action;
    int Moved = 0;
    if (Action == "Next")
      Table->Next();
    else if (Action == "Prior")
      Table->Prior();
    else if (Action == "First")
      Table->First();
    else if (Action == "Last")
      Table->Last();
    else
      Moved = Table->MoveBy(Step.Distance);
    SCOPED_TRACE(Action + " " + std::to_string(Step.Distance));
    EXPECT_EQ(Moved, Step.Moved);
    EXPECT_EQ(Table->GetRecNo(), Step.RecNo);
    EXPECT_EQ(Table->GetBof(), Step.Bof);
    EXPECT_EQ(Table->GetEof(), Step.Eof);
    EXPECT_EQ(NameOf(Table), Step.Name);
  }

  Table->Close();
  EXPECT_EQ(DatabaseErrorOf([&] { Table->GetRecNo(); }),
            "Cannot perform this operation on a closed dataset");
  EXPECT_EQ(DatabaseErrorOf([&] { Table->Next(); }),
            "Cannot perform this operation on a closed dataset");
}

// With no record there is no position: RecNo is 0, both ends are true at once, moves go nowhere
// and fields read as null. Delete is refused, but Edit turns into an insert, whose new record then
// counts as number 1.
TEST_F(TTableTest, AnEmptyTableIsAtBothEnds) {
  Execute("CREATE TABLE empty (Name TEXT)");
  TTable* Table = NewTable("empty");
  Table->Open();
  EXPECT_TRUE(Table->IsEmpty());
  EXPECT_TRUE(Table->GetBof());
  EXPECT_TRUE(Table->GetEof());
  EXPECT_EQ(Table->GetRecNo(), 0);
  EXPECT_EQ(Table->MoveBy(1), 0);
  EXPECT_TRUE(Table->FieldByName("Name")->GetIsNull());
  EXPECT_EQ(DatabaseErrorOf([&] { Table->Delete(); }),
            "Cannot perform this operation on an empty dataset");
  Table->Edit();
  EXPECT_EQ(Table->GetState(), dsInsert) << "editing nothing starts a new record";
  EXPECT_EQ(Table->GetRecNo(), 1);
}

TEST_F(TTableTest, PostStoresTheEditAndCancelRestoresTheRecord) {
  TTable* Table = OpenCountries();
  // The field pointers stay good while the table is open and follow the current record, so they
  // are fetched once and used across edits and posts.
  TField* Capital = Table->FieldByName("Capital");
  TField* Population = Table->FieldByName("Population");
  // A field takes a value only between Edit or Insert and the Post or Cancel that ends it.
  EXPECT_EQ(DatabaseErrorOf([&] { Capital->SetAsString("La Paz"); }),
            "Dataset not in edit or insert mode");

  Table->Next();
  Table->Edit();
  EXPECT_EQ(Table->GetState(), dsEdit);
  Capital->SetAsString("La Paz");
  // The half is exact in binary floating point, so the stored text can be compared as it is and
  // shows that the fraction survived.
  Table->FieldByName("Area")->SetAsFloat(1098581.5);
  EXPECT_TRUE(Table->GetModified());
  Table->Post();
  EXPECT_EQ(Table->GetState(), dsBrowse);
  EXPECT_EQ(Table->GetRecNo(), 2);
  EXPECT_EQ(StoredCapital("Bolivia"), "La Paz");
  EXPECT_EQ(Query("SELECT Area FROM \"country.db\" WHERE Name = 'Bolivia'"), "1098581.5");

  Table->Edit();
  Capital->SetAsString("Nowhere");
  // Makes the value null, which is a change of its own; Cancel must bring back the number as well
  // as the text.
  Population->Clear();
  Table->Cancel();
  EXPECT_EQ(Capital->GetAsString(), "La Paz");
  EXPECT_EQ(Population->GetAsFloat(), 10059856);
  EXPECT_EQ(StoredCapital("Bolivia"), "La Paz");
}

// Moving away or closing ends an edit without an explicit Post. What decides is whether a field
// was set, not whether Edit or Insert was called.
TEST_F(TTableTest, LeavingARecordPostsItWhenModifiedAndCancelsItOtherwise) {
  TTable* Table = OpenCountries();
  TField* Capital = Table->FieldByName("Capital");
  Table->Edit();
  Capital->SetAsString("Ciudad de Buenos Aires");
  Table->Next();
  EXPECT_EQ(Table->GetState(), dsBrowse);
  EXPECT_EQ(StoredCapital("Argentina"), "Ciudad de Buenos Aires");

  Table->Edit();
  Table->Next();
  EXPECT_EQ(Table->GetState(), dsBrowse);
  EXPECT_EQ(Table->GetRecNo(), 3);

  // The new record is opened before Canada, number 3. Next drops it and moves on from Canada to
  // Chile, the record edited below.
  Table->Insert();
  Table->Next();
  EXPECT_EQ(Table->GetRecordCount(), 4) << "an untouched new record is dropped";

  Table->Edit();
  Capital->SetAsString("Santiago de Chile");
  // Close counts as leaving the record too, so the changed capital is stored.
  Table->Close();
  EXPECT_EQ(StoredCapital("Chile"), "Santiago de Chile");
}

TEST_F(TTableTest, InsertAndAppendStartFromDefaultsAndPostedRecordsTakeTheirPlace) {
  CreateCountries();
  TTable* Table = NewTable();
  auto* Name = NewField<TStringField>(Table, "Name");
  auto* Continent = NewField<TStringField>(Table, "Continent");
  // The default is an expression, not plain text, hence the inner quotes around the string.
  Continent->SetDefaultExpression("'South America'");
  auto* Area = NewField<TFloatField>(Table, "Area");
  Area->SetDefaultExpression("0");
  Table->Open();
  // From record 2 the insert shows its place: the new record takes number 2 while the count stays
  // at 4 until it is posted.
  Table->Next();

  Table->Insert();
  EXPECT_EQ(Table->GetState(), dsInsert);
  EXPECT_EQ(Table->GetRecNo(), 2) << "a record inserted before the current one";
  EXPECT_EQ(Table->GetRecordCount(), 4);
  EXPECT_TRUE(Name->GetIsNull());
  EXPECT_EQ(Continent->GetAsString(), "South America");
  // Checked beside the value because a null could also read as 0; the default must give a real
  // zero.
  EXPECT_FALSE(Area->GetIsNull());
  EXPECT_EQ(Area->GetAsFloat(), 0);
  EXPECT_FALSE(Table->GetModified()) << "defaults are not edits";

  Name->SetAsString("Paraguay");
  Table->Post();
  EXPECT_EQ(Table->GetRecordCount(), 5);
  // The place shown while inserting is only provisional. Once stored, the record moves from 2 to
  // the end, number 5, and stays current.
  EXPECT_EQ(Table->GetRecNo(), 5) << "records are in the order they were added";
  EXPECT_EQ(Name->GetAsString(), "Paraguay");
  EXPECT_EQ(Query("SELECT Continent || '/' || Area FROM \"country.db\" WHERE Name = 'Paraguay'"),
            "South America/0.0");

  Table->First();
  // Starting from the first record shows that Cancel returns to where Append was called, not to
  // the last record.
  Table->Append();
  EXPECT_EQ(Table->GetRecNo(), 6) << "an appended record comes after the last";
  Table->Cancel();
  EXPECT_EQ(Table->GetRecNo(), 1);
  EXPECT_EQ(Name->GetAsString(), "Argentina");
  EXPECT_EQ(Table->GetRecordCount(), 5);
}

// Deleting Bolivia, number 2, lets Canada move up into its number. Deleting Chile, then the last
// at 3, leaves nothing after it, so the table steps back to Canada at 2.
TEST_F(TTableTest, DeleteMovesToTheNextRecordOrTheNewLast) {
  TTable* Table = OpenCountries();
  Table->Next();
  Table->Delete();
  EXPECT_EQ(Table->GetRecordCount(), 3);
  EXPECT_EQ(Table->GetRecNo(), 2);
  EXPECT_EQ(NameOf(Table), "Canada");

  Table->Last();
  Table->Delete();
  EXPECT_EQ(Table->GetRecNo(), 2);
  EXPECT_EQ(NameOf(Table), "Canada");
  EXPECT_EQ(Query("SELECT group_concat(Name) FROM \"country.db\""), "Argentina,Canada");

  Table->Insert();
  // On a record not yet posted, Delete only drops the insert; the stored record behind it must
  // survive, so the count stays 2.
  Table->Delete();
  EXPECT_EQ(Table->GetState(), dsBrowse) << "deleting a new record drops it";
  EXPECT_EQ(Table->GetRecordCount(), 2);
}

// Constraints are checked when a record is posted, not when a field is set. A refusal must leave
// the state, the position and the typed values alone, so that the user can correct them or cancel.
TEST_F(TTableTest, ARefusedPostKeepsTheRecordAsEdited) {
  CreateCountries();
  TTable* Table = NewTable();
  auto* Name = NewField<TStringField>(Table, "Name");
  auto* Continent = NewField<TStringField>(Table, "Continent");
  // Here X stands for the field's value, while the Area constraint below uses the field's own
  // name; both forms work.
  Continent->SetCustomConstraint("X = 'South America' OR X = 'North America'");
  Continent->SetConstraintErrorMessage("Country is not in the American Continent");
  Continent->SetDefaultExpression("'South America'");
  auto* Area = NewField<TFloatField>(Table, "Area");
  Area->SetCustomConstraint("Area > 0");
  Table->Open();

  const std::string Refusal = "Country is not in the American Continent";
  Table->Edit();
  Continent->SetAsString("Europe");
  EXPECT_EQ(DatabaseErrorOf([&] { Table->Post(); }), Refusal);
  EXPECT_EQ(Table->GetState(), dsEdit);
  EXPECT_EQ(Continent->GetAsString(), "Europe");
  // Next and Close both post the changed record first, so both give the same refusal and neither
  // happens.
  EXPECT_EQ(DatabaseErrorOf([&] { Table->Next(); }), Refusal);
  EXPECT_EQ(DatabaseErrorOf([&] { Table->Close(); }), Refusal);
  EXPECT_TRUE(Table->GetActive()) << "closing does not drop the refused edit";
  EXPECT_EQ(Table->GetRecNo(), 1);
  Table->Cancel();
  EXPECT_EQ(Continent->GetAsString(), "South America");

  Table->Append();
  Name->SetAsString("Atlantis");
  Continent->SetAsString("Ocean");
  Area->SetAsFloat(5);
  EXPECT_EQ(DatabaseErrorOf([&] { Table->Post(); }), Refusal);
  EXPECT_EQ(Table->GetState(), dsInsert);
  EXPECT_EQ(Name->GetAsString(), "Atlantis");

  // A null makes both comparisons unknown rather than false, so Continent no longer stops the post
  // and the check gets as far as Area. That field has no message of its own, so the error quotes
  // its constraint.
  Continent->Clear();
  Area->SetAsFloat(-1);
  EXPECT_EQ(DatabaseErrorOf([&] { Table->Post(); }),
            "Field 'Area' does not satisfy its constraint Area > 0")
      << "an unknown Continent passes, as in SQL";
  // The setter accepts an expression that cannot be parsed, even on an open table; the error
  // appears when Post evaluates it.
  Area->SetCustomConstraint("Area >");
  EXPECT_EQ(DatabaseErrorOf([&] { Table->Post(); }),
            "Invalid expression 'Area >': the expression ends too soon");
  Table->Cancel();
  EXPECT_EQ(Query("SELECT count(*) FROM \"country.db\" WHERE Continent NOT LIKE '% America'"), "0");
}

TEST_F(TTableTest, FieldValuesConvertOrRefuse) {
  TTable* Table = OpenCountries();
  TField* Name = Table->FieldByName("Name");
  TField* Area = Table->FieldByName("Area");
  Table->Edit();
  // The exception type matters here as well as the message: a bad conversion is an EConvertError,
  // caught directly.
  try {
    Area->SetAsString("big");
    ADD_FAILURE() << "a number field took a word";
  } catch (const EConvertError& E) {
    EXPECT_EQ(E.Message(), "'big' is not a valid floating point value");
  }
  // Blank text empties a number field: the result is null, not zero and not an error.
  Area->SetAsString(" ");
  EXPECT_TRUE(Area->GetIsNull());
  EXPECT_EQ(Area->GetDisplayText(), "");
  Area->SetAsString("12.5");
  EXPECT_EQ(Area->GetAsString(), "12.5");
  Name->SetAsFloat(42);
  EXPECT_EQ(Name->GetAsString(), "42");
  // The capital is Buenos Aires, and text that is no number throws instead of reading as 0.
  EXPECT_THROW(Table->FieldByName("Capital")->GetAsFloat(), EConvertError);
}

TEST_F(TTableTest, FieldByNameNamesTheMissingField) {
  CreateCountries();
  TTable* Table = NewTable();
  EXPECT_EQ(Table->GetFieldCount(), 0) << "a closed table without persistent fields has none";
  EXPECT_EQ(DatabaseErrorOf([&] { Table->FieldByName("Name"); }), "Field 'Name' not found");
  Table->Open();
  // The lookup ignores case. For an unknown name FindField returns null, while FieldByName throws
  // and names it, so only the former suits a column that may be absent.
  EXPECT_EQ(Table->FindField("capital"), Table->FieldByName("Capital"));
  EXPECT_EQ(Table->FindField("Nope"), nullptr);
  EXPECT_EQ(DatabaseErrorOf([&] { Table->FieldByName("Nope"); }), "Field 'Nope' not found");
}

// INTEGER, REAL, NUMERIC and BIGINT columns become number fields; TEXT, VARCHAR, BLOB and the
// column without a type become text fields. Only VARCHAR(10) gives a size; 0 means that no width
// was declared.
TEST_F(TTableTest, ColumnsBecomeTextOrNumberFields) {
  Execute(
      "CREATE TABLE kinds (a TEXT, b VARCHAR(10), c INTEGER, d REAL, e NUMERIC(10,2), "
      "f BLOB, g, h BIGINT)");
  TTable* Table = NewTable("kinds");
  Table->Open();
  struct TCase {
    const char* Name;
    TFieldType Type;
    int Size;  // for text fields
  };
  const TCase Cases[] = {{"a", ftString, 0}, {"b", ftString, 10}, {"c", ftFloat, 0},
                         {"d", ftFloat, 0},  {"e", ftFloat, 0},   {"f", ftString, 0},
                         {"g", ftString, 0}, {"h", ftFloat, 0}};
  ASSERT_EQ(Table->GetFieldCount(), 8);
  for (const TCase& Case : Cases) {
    TField* Field = Table->FieldByName(Case.Name);
    EXPECT_EQ(Field->GetDataType(), Case.Type) << Case.Name;
    // Only text fields have a size to compare, so the cast passes over the number fields.
    if (auto* Text = dynamic_cast<TStringField*>(Field)) {
      EXPECT_EQ(Text->GetSize(), Case.Size) << Case.Name;
    }
  }
  Table->Close();
  EXPECT_EQ(Table->GetFieldCount(), 0) << "fields made from the columns go with the closing";
}

TEST_F(TTableTest, PersistentFieldsAreTheOnlyOnesInCreationOrder) {
  CreateCountries();
  TTable* Table = NewTable();
  // Population is created first but attached to the table last. It still comes out as field 0, so
  // creation decides the order, not the calls to SetDataSet.
  auto* Population = new TFloatField(Form.get());
  Population->SetFieldName("Population");
  Population->SetDisplayFormat("#,##0");
  auto* Name = new TStringField(Form.get());
  Name->SetFieldName("Name");
  Name->SetDataSet(Table);
  Population->SetDataSet(Table);
  ASSERT_EQ(Table->GetFieldCount(), 2);
  EXPECT_EQ(Table->GetFields(0), Population);
  EXPECT_EQ(Table->GetFields(1), Name);

  Table->Open();
  EXPECT_EQ(Table->GetFieldCount(), 2);
  EXPECT_EQ(Table->FindField("Capital"), nullptr);
  // FieldNo is the column's place in the database table, here the fifth, and not the field's index
  // among the two attached.
  EXPECT_EQ(Population->GetFieldNo(), 5);
  // The display format adds separators only to the text for showing; GetAsString keeps the plain
  // number.
  EXPECT_EQ(Population->GetDisplayText(), "46,044,703");
  EXPECT_EQ(Population->GetAsString(), "46044703");
  EXPECT_EQ(DatabaseErrorOf([&] { Name->SetDataSet(nullptr); }),
            "Cannot perform this operation on an open dataset");
  EXPECT_EQ(DatabaseErrorOf([&] { Table->SetTableName("other"); }),
            "Cannot perform this operation on an open dataset");

  Table->Close();
  EXPECT_EQ(Table->GetFieldCount(), 2);
  EXPECT_TRUE(Name->GetIsNull());
  // A persistent field without a matching column makes Open fail and leaves the table closed. Once
  // the field is deleted, the same table opens.
  auto* Ghost = NewField<TStringField>(Table, "Nope");
  EXPECT_EQ(DatabaseErrorOf([&] { Table->Open(); }), "Field 'Nope' not found");
  EXPECT_FALSE(Table->GetActive());
  delete Ghost;
  Table->Open();
  EXPECT_EQ(NameOf(Table), "Argentina");

  // The fields outlive the table, so it must clear their links to it; otherwise Name would keep a
  // pointer to freed memory.
  delete Table;
  EXPECT_EQ(Name->GetDataSet(), nullptr) << "a freed table lets go of its fields";
  EXPECT_EQ(Name->GetFieldNo(), 0);
}

// The names need quoting in SQL: one has a dot, one has quotes that must be doubled, and one is a
// keyword. The values must be stored as data, whatever quotes, statements or nul bytes they
// contain.
TEST_F(TTableTest, TableNamesAndValuesPassThroughUnchanged) {
  struct TCase {
    std::string TableName;
    const char* Create;
  };
  const TCase Cases[] = {{"country.db", R"(CREATE TABLE "country.db" (Value TEXT))"},
                         {"say \"cheese\" table", R"(CREATE TABLE "say ""cheese"" table" (Value))"},
                         {"select", R"(CREATE TABLE "select" (Value TEXT))"}};
  // The length is given because a constructor taking only the pointer would stop at the nul: 3
  // characters, the nul and 6 more make 10.
  const std::string Values[] = {"O'Brien", "a \"quoted\" word", std::string("nul\0inside", 10),
                                "Ñandú — 東京", "x'); DROP TABLE \"country.db\"; --"};
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.TableName);
    Execute(Case.Create);
    TTable* Table = NewTable(Case.TableName);
    Table->Open();
    TField* Value = Table->FieldByName("Value");
    for (const std::string& Text : Values) {
      Table->Append();
      Value->SetAsString(Text);
      Table->Post();
    }
    // Reopening makes the values below come from the database and not from what the table kept in
    // memory.
    Table->Close();
    Table->Open();
    Value = Table->FieldByName("Value");  // the fields made from the columns are new
    for (const std::string& Text : Values) {
      EXPECT_EQ(Value->GetAsString(), Text);
      Table->Next();
    }
  }
  EXPECT_EQ(Query("SELECT count(*) FROM sqlite_master"), "3") << "no table went or came";
  // SQLite's length of a text stops at the first nul, so the cast to BLOB is needed to count all
  // 10 bytes. Row 3 is the third of the values.
  EXPECT_EQ(Query("SELECT length(CAST(Value AS BLOB)) FROM \"select\" WHERE rowid = 3"), "10");
}

TEST_F(TTableTest, AnUnopenableTableNamesItsDatabaseAndStaysClosed) {
  CreateCountries();
  const std::string Absent = (Folder / "absent.sqlite").string();
  const std::string Garbage = (Folder / "garbage.sqlite").string();
  // The temporary stream is destroyed at the end of this statement, so the text is written out
  // before the file is opened as a database.
  std::ofstream(Garbage) << "This is a text file, not a database, but it is long enough to be read "
                            "as one by anything that does not check its header first.";
  RegisterDatabaseAlias("ABSENT", Absent);
  RegisterDatabaseAlias("GARBAGE", Garbage);
  struct TCase {
    const char* Alias;
    const char* TableName;
    std::string Expected;
  };
  // The path appears in parentheses once the alias is resolved. With NOPE there is no path to
  // show, and the message goes straight to the reason.
  const TCase Cases[] = {
      {"NOPE", "country.db",
       "Cannot open table 'country.db' of database 'NOPE': Unknown database alias 'NOPE'"},
      {"TESTDB", "nowhere",
       "Cannot open table 'nowhere' of database 'TESTDB' (" + DatabaseFile + "): no such table"},
      {"ABSENT", "country.db",
       "Cannot open table 'country.db' of database 'ABSENT' (" + Absent +
           "): unable to open database file"},
      {"GARBAGE", "country.db",
       "Cannot open table 'country.db' of database 'GARBAGE' (" + Garbage +
           "): file is not a database"},
  };
  for (const TCase& Case : Cases) {
    TTable* Table = NewTable(Case.TableName);
    Table->SetDatabaseName(Case.Alias);
    EXPECT_EQ(DatabaseErrorOf([&] { Table->Open(); }), Case.Expected);
    EXPECT_EQ(Table->GetState(), dsInactive);
    EXPECT_EQ(Table->GetFieldCount(), 0);
  }
  EXPECT_FALSE(std::filesystem::exists(Absent)) << "opening never creates a database";
  // Aliases are registered outside the fixture's table, so the test removes its own lest later
  // ones find them.
  UnregisterDatabaseAlias("ABSENT");
  UnregisterDatabaseAlias("GARBAGE");
}

TEST_F(TTableTest, RefreshSeesOtherWritersAndKeepsTheCurrentRecord) {
  TTable* Table = OpenCountries();
  // Goes to Canada, number 3. With Argentina deleted it becomes 2, and Peru added at the end keeps
  // the count at 4.
  Table->MoveBy(2);
  Execute(
      "DELETE FROM \"country.db\" WHERE Name = 'Argentina';"
      "INSERT INTO \"country.db\" (Name) VALUES ('Peru')");
  Table->Refresh();
  EXPECT_EQ(Table->GetRecordCount(), 4);
  EXPECT_EQ(NameOf(Table), "Canada");
  EXPECT_EQ(Table->GetRecNo(), 2);
  Table->Last();
  EXPECT_EQ(NameOf(Table), "Peru");
}

// An INTEGER PRIMARY KEY is the rowid in SQLite, and the table lists records by it. Changing 1 to
// 10 gives the order 2, 3, 10, so the record goes from first to third and must stay current there.
TEST_F(TTableTest, ChangingAnIntegerKeyMovesTheRecordToItsNewPlace) {
  Execute(
      "CREATE TABLE keyed (Id INTEGER PRIMARY KEY, Name TEXT);"
      "INSERT INTO keyed VALUES (1, 'one'), (2, 'two'), (3, 'three')");
  TTable* Table = NewTable("keyed");
  Table->Open();
  Table->Edit();
  Table->FieldByName("Id")->SetAsFloat(10);
  Table->Post();
  EXPECT_EQ(Table->GetRecNo(), 3);
  EXPECT_EQ(Table->FieldByName("Name")->GetAsString(), "one");
  Table->First();
  EXPECT_EQ(Table->FieldByName("Name")->GetAsString(), "two");
}

}  // namespace tests
