/*
 * Checks a dataset laid over a Qt item model, together with the selection model of a view and a
 * status bar that follows the dataset. Changes run both ways: edits posted to the dataset are
 * written to the model, while changes of the model or of the current index move the dataset and,
 * through the data source, update the panels. The fixture leaves the dataset closed, so a test
 * opens it first, mostly through Open(), which also sets the number format. Switches on the test
 * model make it refuse values, rows or the final submit, to show what the dataset then keeps.
 */
#include "qthost/ItemModelDataSet.h"

#include <gtest/gtest.h>

#include <QItemSelectionModel>
#include <QStandardItemModel>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "component/StatusBar.h"
#include "platform/controls/Application.h"
#include "platform/data/DataSource.h"
#include "platform/data/DatabaseError.h"
#include "platform/graphics/qt/QtRuntime.h"
#include "qthost/StatusBarHost.h"

namespace tests {

using namespace zorv;

namespace {

// A model that can refuse what it is asked to store, and change as a whole in one reset.
class TTestModel : public QStandardItemModel {
 public:
  // A refusal returns before the base class is reached, so the model keeps its value and sends no
  // dataChanged.
  bool setData(const QModelIndex& Index, const QVariant& Value, int Role) override {
    return !RefuseWrites && QStandardItemModel::setData(Index, Value, Role);
  }
  bool insertRows(int Row, int Count, const QModelIndex& Parent) override {
    return !RefuseWrites && QStandardItemModel::insertRows(Row, Count, Parent);
  }
  // QStandardItemModel holds values as soon as they are set, so a false here stands for a model
  // that takes a record and then fails to store it.
  bool submit() override { return !RefuseSubmit; }
  // Makes Change and tells of it only as a reset.
  void Reset(const std::function<void()>& Change) {
    beginResetModel();
    // The signals are blocked between the two reset calls, so modelAboutToBeReset and modelReset
    // still go out while those of Change itself, such as dataChanged or the inner reset of
    // clear(), are swallowed.
    blockSignals(true);
    Change();
    blockSignals(false);
    endResetModel();
  }

  bool RefuseWrites = false;
  bool RefuseSubmit = false;
};

// Five countries in a model with a selection model, a dataset over them behind a data source,
// and a bar with a state, a position and a population panel following that source.
class ItemModelDataSetTest : public testing::Test {
 protected:
  void SetUp() override {
    EnsureQtRuntime();
    // What the dataset's reactions to the model raise would otherwise show in a message box.
    Application->OnException =
        TExceptionEvent([this](TObject*, const Exception& E) { Errors.push_back(E.Message()); });
    Countries.setHorizontalHeaderLabels({"Name", "Capital", "Population"});
    for (const auto& [Name, Capital, Population] : Rows)
      Countries.appendRow(
          {new QStandardItem(Name), new QStandardItem(Capital), NumberItem(Population)});
    DataSet->SetModel(&Countries);
    DataSet->SetSelectionModel(&Selection);
    Source->SetDataSet(DataSet.get());
    Host = std::make_unique<TStatusBarHost>();
    Bar = Host->GetStatusBar();
    for (TPanelStyle Style : {psDataState, psRecCount, psFieldValue})
      Bar->GetPanels()->Add()->SetStyle(Style);
    Bar->GetPanels()->GetItem(2)->SetFieldName("Population");
    Bar->SetDataSource(Source.get());
  }
  void TearDown() override {
    // The handler captures this fixture, so it must be gone before the fixture is.
    Application->OnException = {};
    // The streamed message is evaluated when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(Errors.empty()) << Errors.front();
  }
  static QStandardItem* NumberItem(double Value) {
    auto* Item = new QStandardItem;
    // The number is stored as a double, not as text; the dataset takes the field's type from the
    // values, and Open() relies on a float field.
    Item->setData(Value, Qt::EditRole);
    return Item;
  }
  void Open() {
    DataSet->Open();
    // The cast is unchecked, so Population must hold numbers. Refresh then lets the panel show the
    // value in the new format, as in "46,044,703".
    static_cast<TFloatField*>(DataSet->FieldByName("Population"))->SetDisplayFormat("#,##0");
    DataSet->Refresh();
  }
  // What the three panels show.
  std::vector<std::string> Shown() const {
    std::vector<std::string> Result;
    for (int I = 0; I < 3; ++I)
      Result.push_back(Bar->GetPanels()->GetItem(I)->GetText());
    return Result;
  }
  // The indexes follow the order in which SetUp adds the panels: 0 the state, 1 the position, 2
  // the population.
  std::string Population() const { return Shown()[2]; }
  std::string Position() const { return Shown()[1]; }

  struct TRow {
    const char* Name;
    const char* Capital;
    double Population;
  };
  // The tests count on this order: from the first record, MoveBy(2) reaches Brazil, at row 2 and
  // shown as "3 of 5".
  static constexpr TRow Rows[] = {{"Argentina", "Buenos Aires", 46044703},
                                  {"Bolivia", "La Paz", 12388571},
                                  {"Brazil", "Brasilia", 203062512},
                                  {"Canada", "Ottawa", 40097761},
                                  {"Chile", "Santiago", 19629590}};

  std::vector<std::string> Errors;
  TTestModel Countries;
  // Members are destroyed in reverse order, so the source, the dataset and the host go before the
  // selection model, and that goes before the model it points to.
  QItemSelectionModel Selection{&Countries};
  std::unique_ptr<TStatusBarHost> Host;
  TStatusbarZorv* Bar = nullptr;
  std::unique_ptr<TItemModelDataSet> DataSet = std::make_unique<TItemModelDataSet>(nullptr);
  std::unique_ptr<TDataSource> Source = std::make_unique<TDataSource>(nullptr);
};

TEST_F(ItemModelDataSetTest, ShowsTheModelAsATable) {
  EXPECT_EQ(Shown(), (std::vector<std::string>{"Inactive", "Inactive", ""})) << "closed";
  Open();
  EXPECT_EQ(Shown(), (std::vector<std::string>{"Browse", "1 of 5", "46,044,703"}));
  ASSERT_EQ(DataSet->GetFieldCount(), 3);
  EXPECT_EQ(DataSet->GetFields(0)->GetFieldName(), "Name");
  EXPECT_EQ(DataSet->GetFields(0)->GetDataType(), ftString);
  EXPECT_EQ(DataSet->GetFields(2)->GetDataType(), ftFloat) << "from the values";
  DataSet->Close();
  EXPECT_EQ(Shown()[0], "Inactive");
}

TEST_F(ItemModelDataSetTest, OpeningWithoutAModelSaysSo) {
  DataSet->SetName("Countries");
  DataSet->SetModel(nullptr);
  try {
    DataSet->Open();
    FAIL() << "opened without a model";
  } catch (const EDatabaseError& E) {
    EXPECT_STREQ(E.what(), "Dataset 'Countries' has no item model to open");
  }
  EXPECT_EQ(Shown()[0], "Inactive");
}

TEST_F(ItemModelDataSetTest, TheViewsCurrentRowIsTheCurrentRecordBothWays) {
  Open();
  EXPECT_EQ(Selection.currentIndex().row(), 0);
  DataSet->MoveBy(2);
  EXPECT_EQ(Selection.currentIndex().row(), 2) << "the dataset moves the view";
  EXPECT_TRUE(Selection.isRowSelected(2));

  // Column 1 is chosen on purpose: moves of the dataset must change the row of the current index
  // and leave its column alone.
  Selection.setCurrentIndex(Countries.index(4, 1), QItemSelectionModel::ClearAndSelect);
  EXPECT_EQ(DataSet->GetRecNo(), 5) << "the view moves the dataset";
  EXPECT_EQ(Shown(), (std::vector<std::string>{"Browse", "5 of 5", "19,629,590"}));
  EXPECT_EQ(Selection.currentIndex().column(), 1) << "the view's own choice of cell stays";

  DataSet->First();
  EXPECT_EQ(Selection.currentIndex().row(), 0);
  EXPECT_EQ(Selection.currentIndex().column(), 1);
}

TEST_F(ItemModelDataSetTest, ChangesOfTheModelReachThePanels) {
  Open();
  DataSet->MoveBy(2);  // Brazil
  struct TCase {
    const char* What;
    std::function<void(TTestModel&)> Change;
    std::string Position;
    std::string Population;
  };
  // The cases build on each other. Brazil starts at row 2; Uruguay inserted at 0 pushes it to row
  // 3, and removing row 5 takes Chile. Sorting downwards gives Uruguay, Canada, Brazil, Bolivia,
  // Argentina, so Brazil is record 3. When it is removed, the selection model falls back to the
  // row before, Canada, whose value the reset then changes.
  const TCase Cases[] = {
      {"a row inserted before",
       [](auto& M) {
         M.insertRow(
             0, {new QStandardItem("Uruguay"), new QStandardItem("Montevideo"), NumberItem(3.4e6)});
       },
       "4 of 6", "203,062,512"},
      {"a row removed after", [](auto& M) { M.removeRow(5); }, "4 of 5", "203,062,512"},
      {"the current value changed", [](auto& M) { M.item(3, 2)->setData(7e6, Qt::EditRole); },
       "4 of 5", "7,000,000"},
      {"sorted", [](auto& M) { M.sort(0, Qt::DescendingOrder); }, "3 of 5", "7,000,000"},
      {"the current row removed: the record the view moves to shows",
       [](auto& M) { M.removeRow(2); }, "2 of 4", "40,097,761"},
      {"reset", [](auto& M) { M.Reset([&] { M.item(1, 2)->setData(5e6, Qt::EditRole); }); },
       "2 of 4", "5,000,000"},
  };
  for (const TCase& Case : Cases) {
    Case.Change(Countries);
    EXPECT_EQ(Position(), Case.Position) << Case.What;
    EXPECT_EQ(Population(), Case.Population) << Case.What;
  }
}

TEST_F(ItemModelDataSetTest, AResetWithNewColumnsMakesNewFields) {
  Open();
  DataSet->MoveBy(1);
  // clear() drops the headers as well as the rows, so both are made again within the one reset.
  // The dataset stood on record 2 and is expected there afterwards, with Population now the first
  // field instead of the third.
  Countries.Reset([&] {
    Countries.clear();
    Countries.setHorizontalHeaderLabels({"Population", "Name"});
    Countries.appendRow({NumberItem(5), new QStandardItem("A")});
    Countries.appendRow({NumberItem(6), new QStandardItem("B")});
  });
  EXPECT_EQ(DataSet->FieldByName("Population")->GetFieldNo(), 1);
  EXPECT_EQ(DataSet->GetState(), dsBrowse);
  EXPECT_EQ(Position(), "2 of 2");
  EXPECT_EQ(Population(), "6");
}

TEST_F(ItemModelDataSetTest, EditingAndInsertingWriteToTheModel) {
  Open();
  DataSet->MoveBy(1);
  DataSet->Edit();
  EXPECT_EQ(Shown()[0], "Edit");
  DataSet->FieldByName("Population")->SetAsFloat(12500000);
  DataSet->Post();
  EXPECT_EQ(Countries.item(1, 2)->data(Qt::EditRole).toDouble(), 12500000);
  EXPECT_EQ(Countries.item(1, 0)->text(), "Bolivia") << "unchanged fields stay as they were";
  EXPECT_EQ(Shown(), (std::vector<std::string>{"Browse", "2 of 5", "12,500,000"}));

  // The current record is Bolivia at row 1, so the new row takes row 1 and Bolivia moves down.
  DataSet->Insert();
  EXPECT_EQ(Shown()[0], "Insert");
  DataSet->FieldByName("Name")->SetAsString("Belize");
  DataSet->FieldByName("Population")->SetAsFloat(405272);
  DataSet->Post();
  ASSERT_EQ(Countries.rowCount(), 6);
  EXPECT_EQ(Countries.item(1, 0)->text(), "Belize") << "inserted at the current record";
  EXPECT_EQ(Shown(), (std::vector<std::string>{"Browse", "2 of 6", "405,272"}));

  DataSet->Append();
  DataSet->FieldByName("Name")->SetAsString("Peru");
  DataSet->Post();
  EXPECT_EQ(Countries.item(6, 0)->text(), "Peru");
  EXPECT_EQ(Position(), "7 of 7");

  // The deleted record was the last, at row 6, so no record follows to take its place and the
  // dataset steps back to record 6.
  DataSet->Delete();
  EXPECT_EQ(Countries.rowCount(), 6);
  EXPECT_EQ(Position(), "6 of 6");
}

TEST_F(ItemModelDataSetTest, ARefusedWriteRaisesAndKeepsTheEdit) {
  Countries.RefuseWrites = true;
  Open();
  DataSet->Edit();
  DataSet->FieldByName("Population")->SetAsFloat(1);
  try {
    DataSet->Post();
    FAIL() << "the model took the value";
  } catch (const EDatabaseError& E) {
    EXPECT_STREQ(E.what(), "The model refused the value of field 'Population' in record 1");
  }
  EXPECT_EQ(DataSet->GetState(), dsEdit);
  EXPECT_EQ(DataSet->FieldByName("Population")->GetAsFloat(), 1) << "the edit is kept";
  EXPECT_EQ(Shown()[0], "Edit");

  DataSet->Cancel();
  DataSet->Insert();
  // No field was set, so it is the refused insertRows that raises here, and the row count stays at
  // 5.
  EXPECT_THROW(DataSet->Post(), EDatabaseError);
  EXPECT_EQ(DataSet->GetState(), dsInsert);
  EXPECT_EQ(Countries.rowCount(), 5);

  // Rows and values taken, but not stored: the new row goes again, the record stays inserted.
  Countries.RefuseWrites = false;
  Countries.RefuseSubmit = true;
  // The dataset is still inserting after the failed post, so this sets a value in that same
  // record, and the next Post tries it again.
  DataSet->FieldByName("Name")->SetAsString("Peru");
  try {
    DataSet->Post();
    FAIL() << "the model stored the record";
  } catch (const EDatabaseError& E) {
    EXPECT_STREQ(E.what(), "The model did not store record 1");
  }
  EXPECT_EQ(Countries.rowCount(), 5);
  EXPECT_EQ(DataSet->GetState(), dsInsert);
  EXPECT_EQ(DataSet->FieldByName("Name")->GetAsString(), "Peru");
}

TEST_F(ItemModelDataSetTest, AModelThatGoesAwayClosesTheDataSet) {
  auto Short = std::make_unique<QStandardItemModel>(2, 1);
  Short->setHorizontalHeaderLabels({"Population"});
  // The fixture's selection model belongs to Countries, so it is detached before the dataset gets
  // another model.
  DataSet->SetSelectionModel(nullptr);
  DataSet->SetModel(Short.get());
  // These cells hold no numbers, so the float field that the fixture's Open() casts to cannot be
  // counted on; the dataset is opened directly.
  DataSet->Open();
  EXPECT_EQ(Position(), "1 of 2");
  DataSet->Edit();
  // The model dies in the middle of an edit. The dataset must drop the edit, close and forget its
  // pointer, without writing to the model.
  Short.reset();
  EXPECT_EQ(DataSet->GetState(), dsInactive);
  EXPECT_EQ(DataSet->GetModel(), nullptr);
  EXPECT_EQ(Shown()[0], "Inactive");
}

}  // namespace

}  // namespace tests
