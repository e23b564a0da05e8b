#include <gtest/gtest.h>

#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTableView>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "component/StatusBar.h"
#include "platform/controls/Application.h"
#include "platform/core/SysUtils.h"
#include "platform/data/DataSource.h"
#include "platform/data/DatabaseError.h"
#include "platform/graphics/qt/QtRuntime.h"
#include "qthost/ItemModelDataSet.h"
#include "qthost/StatusBarHost.h"

namespace tests {

using namespace zorv;

namespace {

// Names and values that can refuse a value of one column.
class TNamesModel : public QStandardItemModel {
 public:
  bool setData(const QModelIndex& Index, const QVariant& Value, int Role) override {
    return Index.column() != RefusedColumn && QStandardItemModel::setData(Index, Value, Role);
  }

  int RefusedColumn = -1;
};

// A table view over a filter and sort proxy of names and values, the dataset over the proxy
// following the view's current row, and a bar showing the state, the position and the value.
class ItemModelDataSetProxyTest : public testing::Test {
 protected:
  void SetUp() override {
    EnsureQtRuntime();
    View = std::make_unique<QTableView>();
    Host = std::make_unique<TStatusBarHost>();
    Application->OnException =
        TExceptionEvent([this](TObject*, const Exception& E) { Errors.push_back(E.Message()); });
    Names.setHorizontalHeaderLabels({"Name", "Value"});
    for (const auto& [Name, Value] : {std::pair{"a1", 1}, std::pair{"a2", 2}})
      AddRow(Name, Value);
    Proxy.setSourceModel(&Names);
    Proxy.setFilterKeyColumn(0);
    View->setModel(&Proxy);
    DataSet->SetModel(&Proxy);
    DataSet->SetSelectionModel(View->selectionModel());
    Source->SetDataSet(DataSet.get());
    Bar = Host->GetStatusBar();
    for (TPanelStyle Style : {psDataState, psRecCount, psFieldValue})
      Bar->GetPanels()->Add()->SetStyle(Style);
    Bar->GetPanels()->GetItem(2)->SetFieldName("Value");
    Bar->SetDataSource(Source.get());
    DataSet->Open();
  }
  void TearDown() override {
    Application->OnException = {};
    EXPECT_TRUE(Errors.empty()) << Errors.front();
  }
  void AddRow(const QString& Name, double Value, int Row = -1) {
    auto* ValueItem = new QStandardItem;
    ValueItem->setData(Value, Qt::EditRole);
    Names.insertRow(Row < 0 ? Names.rowCount() : Row, {new QStandardItem(Name), ValueItem});
  }
  // The source model's rows as "name=value".
  std::vector<std::string> Stored() const {
    std::vector<std::string> Result;
    for (int Row = 0; Row < Names.rowCount(); ++Row)
      Result.push_back(Names.item(Row, 0)->text().toStdString() + "=" +
                       Names.item(Row, 1)->data(Qt::EditRole).toString().toStdString());
    return Result;
  }
  std::vector<std::string> Shown() const {
    std::vector<std::string> Result;
    for (int I = 0; I < 3; ++I)
      Result.push_back(Bar->GetPanels()->GetItem(I)->GetText());
    return Result;
  }
  // Edits the current record to Name and Value and posts it.
  void EditAndPost(const std::string& Name, double Value) {
    DataSet->Edit();
    DataSet->FieldByName("Name")->SetAsString(Name);
    DataSet->FieldByName("Value")->SetAsFloat(Value);
    DataSet->Post();
  }

  std::vector<std::string> Errors;
  TNamesModel Names;
  QSortFilterProxyModel Proxy;
  // Widgets, made once the application is there.
  std::unique_ptr<QTableView> View;
  std::unique_ptr<TStatusBarHost> Host;
  TStatusbarZorv* Bar = nullptr;
  std::unique_ptr<TItemModelDataSet> DataSet = std::make_unique<TItemModelDataSet>(nullptr);
  std::unique_ptr<TDataSource> Source = std::make_unique<TDataSource>(nullptr);
};

}  // namespace

// The first value written made the row leave the filter, and the second was refused after the
// first had been stored ("b1=1" stayed in the model).
TEST_F(ItemModelDataSetProxyTest, APostWhoseRowLeavesTheFilterStoresEveryValue) {
  Proxy.setFilterRegularExpression(QStringLiteral("^a"));
  EditAndPost("b1", 10);
  EXPECT_EQ(Stored(), (std::vector<std::string>{"b1=10", "a2=2"}));
  EXPECT_EQ(Proxy.rowCount(), 1);
  EXPECT_EQ(DataSet->GetRecordCount(), 1);
  EXPECT_EQ(View->currentIndex().row(), 0) << "the view is on the record that took its place";
  EXPECT_EQ(Shown(), (std::vector<std::string>{"Browse", "1 of 1", "2"})) << "not the stale 1 of 2";
}

// A post that moves its row by the proxy's sort stays on its record.
TEST_F(ItemModelDataSetProxyTest, APostWhoseRowIsSortedElsewhereStaysOnIt) {
  Proxy.sort(0);
  EditAndPost("z1", 10);
  EXPECT_EQ(Stored(), (std::vector<std::string>{"z1=10", "a2=2"}));
  EXPECT_EQ(View->currentIndex().row(), 1);
  EXPECT_EQ(Shown(), (std::vector<std::string>{"Browse", "2 of 2", "10"}));
}

// A record inserted through the proxy whose values do not match the filter is stored whole,
// and a refused value leaves no new row behind.
TEST_F(ItemModelDataSetProxyTest, AnInsertedRecordIsStoredWholeOrNotAtAll) {
  Proxy.setFilterRegularExpression(QStringLiteral("^a"));
  DataSet->Append();
  DataSet->FieldByName("Name")->SetAsString("b3");
  DataSet->FieldByName("Value")->SetAsFloat(3);
  DataSet->Post();
  EXPECT_EQ(Stored(), (std::vector<std::string>{"a1=1", "a2=2", "b3=3"}));
  EXPECT_EQ(Shown(), (std::vector<std::string>{"Browse", "2 of 2", "2"}));

  Names.RefusedColumn = 1;
  DataSet->Insert();
  DataSet->FieldByName("Name")->SetAsString("a0");
  DataSet->FieldByName("Value")->SetAsFloat(5);
  EXPECT_THROW(DataSet->Post(), EDatabaseError);
  EXPECT_EQ(Stored(), (std::vector<std::string>{"a1=1", "a2=2", "b3=3"}));
  EXPECT_EQ(DataSet->GetState(), dsInsert);
}

// The model refuses the second value after the first made the row leave the filter: the first
// is put back, the error names the field refused, and the edit and the record stay.
TEST_F(ItemModelDataSetProxyTest, ARefusedValuePutsBackTheValuesWrittenBeforeIt) {
  Proxy.setFilterRegularExpression(QStringLiteral("^a"));
  DataSet->MoveBy(1);
  Names.RefusedColumn = 1;
  try {
    EditAndPost("b2", 20);
    FAIL() << "the model took every value";
  } catch (const EDatabaseError& E) {
    EXPECT_STREQ(E.what(), "The model refused the value of field 'Value' in record 2");
  }
  EXPECT_EQ(Stored(), (std::vector<std::string>{"a1=1", "a2=2"})) << "nothing stored";
  EXPECT_EQ(DataSet->GetState(), dsEdit);
  EXPECT_EQ(DataSet->FieldByName("Name")->GetAsString(), "b2") << "the edit is kept";
  EXPECT_EQ(DataSet->GetRecNo(), 2) << "on the same record";
  EXPECT_EQ(Shown(), (std::vector<std::string>{"Edit", "2 of 2", "2"}))
      << "the stored value until the edit is posted";
  DataSet->Cancel();
  EXPECT_EQ(Shown(), (std::vector<std::string>{"Browse", "2 of 2", "2"}));
  EXPECT_EQ(View->currentIndex().row(), 1);
}

// Random steps of a user and of the program over the source, the view and the dataset; after
// each, the dataset, the view and the bar show the same state, place, count and value.
TEST_F(ItemModelDataSetProxyTest, TheDataSetTheViewAndTheBarAgreeAfterRandomSteps) {
  std::mt19937 Random(22);
  const auto Pick = [&](int Count) {
    return std::uniform_int_distribution<int>(0, Count - 1)(Random);
  };
  const auto AnyName = [&] { return std::string(1, "abc"[Pick(3)]) + std::to_string(Pick(10)); };
  const std::vector<std::function<void()>> Steps = {
      [&] { AddRow(QString::fromStdString(AnyName()), Pick(100), Pick(Names.rowCount() + 1)); },
      [&] {
        if (Names.rowCount() > 0)
          Names.removeRow(Pick(Names.rowCount()));
      },
      [&] {
        if (Names.rowCount() > 0)
          Names.item(Pick(Names.rowCount()), 0)->setText(QString::fromStdString(AnyName()));
      },
      [&] {
        if (Proxy.rowCount() > 0)
          View->setCurrentIndex(Proxy.index(Pick(Proxy.rowCount()), Pick(2)));
      },
      [&] { DataSet->MoveBy(Pick(5) - 2); },
      [&] { Proxy.sort(Pick(2), Pick(2) ? Qt::AscendingOrder : Qt::DescendingOrder); },
      [&] {
        const char* Filters[] = {"", "^a", "^b", "1"};
        Proxy.setFilterRegularExpression(QString::fromLatin1(Filters[Pick(4)]));
      },
      [&] {
        if (!DataSet->IsEmpty())
          EditAndPost(AnyName(), Pick(100));
      },
      [&] {
        Pick(2) ? DataSet->Append() : DataSet->Insert();
        DataSet->FieldByName("Name")->SetAsString(AnyName());
        DataSet->FieldByName("Value")->SetAsFloat(Pick(100));
        Pick(4) ? DataSet->Post() : DataSet->Cancel();
      },
      [&] {
        if (!DataSet->IsEmpty())
          DataSet->Delete();
      },
  };
  for (int Step = 0; Step < 400; ++Step) {
    const int Kind = Pick(static_cast<int>(Steps.size()));
    Steps[static_cast<size_t>(Kind)]();
    SCOPED_TRACE("step " + std::to_string(Step) + ", kind " + std::to_string(Kind));
    ASSERT_EQ(DataSet->GetState(), dsBrowse);
    const int Count = Proxy.rowCount();
    ASSERT_EQ(DataSet->GetRecordCount(), Count);
    const int RecNo = DataSet->GetRecNo();
    if (Count > 0) {
      ASSERT_EQ(View->currentIndex().row() + 1, RecNo) << "the view's current row";
      ASSERT_EQ(DataSet->FieldByName("Value")->GetAsFloat(),
                Proxy.index(RecNo - 1, 1).data(Qt::EditRole).toDouble());
    }
    ASSERT_EQ(Shown(), (std::vector<std::string>{
                           "Browse", Format("%d of %d", {int64_t{RecNo}, int64_t{Count}}),
                           DataSet->FieldByName("Value")->GetDisplayText()}));
  }
}

}  // namespace tests
