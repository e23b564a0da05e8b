/*
 * Builds a window that shows one database table through two paths: a Qt model feeds the table
 * view, and a dataset laid over the same model feeds the status bar. The view's selection model
 * moves the dataset's current record, the data source passes that on to the bar, and its
 * OnDataChange event brings the progress panel up to date. Sorting goes through the view to the
 * model, whether it starts from the menu or from a panel. The constructor's order matters: the
 * model is attached before the selection model is taken, and the panels exist before the dataset
 * opens.
 */
#include "CountryWindow.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QMenuBar>
#include <QSqlDatabase>
#include <QSqlTableModel>
#include <QTableView>

#include "component/StatusBar.h"
#include "platform/data/DataSource.h"
#include "platform/data/Field.h"
#include "qthost/ItemModelDataSet.h"
#include "qthost/StatusBarHost.h"

namespace qt_table {

using namespace zorv;

TCountryWindow::TCountryWindow(const QSqlDatabase& Database)
    : FModel(new QSqlTableModel(this, Database)),
      FView(new QTableView),
      FHost(new TStatusBarHost),
      FSortLabel(new QLabel),
      FDataSet(std::make_unique<TItemModelDataSet>(nullptr)),
      FSource(std::make_unique<TDataSource>(nullptr)) {
  setWindowTitle(QCoreApplication::translate("TCountryWindow", "Countries"));
  // The table's name holds a dot, which the SQLite driver would take for a schema's: the
  // brackets quote it whole.
  FModel->setTable(QStringLiteral("[country.db]"));
  // The column lookup in SortBy needs the table set by now; the sort at the end of the constructor
  // selects the rows again in order.
  FModel->select();
  FView->setModel(FModel);
  FView->setSelectionBehavior(QAbstractItemView::SelectRows);
  FView->horizontalHeader()->setStretchLastSection(true);
  setCentralWidget(FView);
  setStatusBar(FHost);

  // The dataset follows the model, and the view's current row is its current record.
  FDataSet->SetModel(FModel);
  // Must come after setModel on the view, which gives the view a new selection model; one taken
  // earlier would no longer follow the current row.
  FDataSet->SetSelectionModel(FView->selectionModel());
  auto* Population = new TFloatField(FDataSet.get());
  Population->SetFieldName("Population");
  Population->SetDisplayFormat("#,##0");
  Population->SetDataSet(FDataSet.get());
  FSource->SetDataSet(FDataSet.get());
  FSource->OnDataChange = TDataChangeEvent([this](TObject*, TField*) { ShowProgress(); });
  AddPanels();
  FHost->GetStatusBar()->SetDataSource(FSource.get());
  // A click on the record count brings the current row into view; a double click on the
  // population sorts the countries by it, the largest first.
  connect(FHost, &TStatusBarHost::panelClicked, this, [this](int, const QString& Name) {
    if (Name == QLatin1String("RecCount"))
      FView->scrollTo(FView->currentIndex());
  });
  connect(FHost, &TStatusBarHost::panelDoubleClicked, this, [this](int, const QString& Name) {
    if (Name == QLatin1String("Population"))
      SortBy("Population", Qt::DescendingOrder);
  });
  // Widgets of the program's own go beside the panels, as on a QStatusBar.
  FHost->addWidget(FSortLabel);
  // Shows the name without its directory: a database at /data/world.sqlite appears as
  // world.sqlite.
  FHost->addPermanentWidget(new QLabel(QFileInfo(Database.databaseName()).fileName()));
  AddMenu();
  // Sorting before Open lets the dataset start on rows that are already in name order.
  SortBy("Name", Qt::AscendingOrder);
  FDataSet->Open();
  resize(720, 480);
}

// Defined here, where the dataset and source types are complete, as their unique_ptr members
// require. Members go in reverse order of declaration, so the source goes before its dataset, and
// both go before the base class deletes the model and the view.
TCountryWindow::~TCountryWindow() = default;

void TCountryWindow::AddPanels() {
  struct TPanelRow {
    const char* Name;
    TPanelStyle Style;
    int Width;
  };
  // The names are keys: the click handlers compare against RecCount and Population, and
  // ShowProgress looks up Progress, so renaming a row means changing them too.
  const TPanelRow PanelRows[] = {
      {"State", psDataState, 80},   {"RecCount", psRecCount, 80}, {"Population", psFieldValue, 110},
      {"Caps", psCaps, 40},         {"Num", psNumLock, 40},       {"Time", psTime, 70},
      {"Progress", psProgress, 100}};
  TPanelItems* Panels = FHost->GetStatusBar()->GetPanels();
  for (const TPanelRow& Row : PanelRows) {
    TPanelItem* Panel = Panels->Add();
    Panel->SetName(Row.Name);
    Panel->SetStyle(Row.Style);
    Panel->SetWidth(Row.Width);
  }
  // Index 2 is the Population row above, counted from 0, and must follow it if the rows are
  // reordered.
  Panels->GetItem(2)->SetFieldName("Population");
  Panels->GetItem(2)->SetAlignment(taRightJustify);
}

void TCountryWindow::AddMenu() {
  QMenu* View = menuBar()->addMenu(QCoreApplication::translate("TCountryWindow", "&View"));
  QAction* ByName = View->addAction(QCoreApplication::translate("TCountryWindow", "Sort by &Name"));
  ByName->setStatusTip(
      QCoreApplication::translate("TCountryWindow", "Sorts the countries by name"));
  connect(ByName, &QAction::triggered, this, [this] { SortBy("Name", Qt::AscendingOrder); });
  QAction* ByPopulation =
      View->addAction(QCoreApplication::translate("TCountryWindow", "Sort by &Population"));
  ByPopulation->setStatusTip(QCoreApplication::translate(
      "TCountryWindow", "Sorts the countries by population, the largest first"));
  connect(ByPopulation, &QAction::triggered, this,
          [this] { SortBy("Population", Qt::DescendingOrder); });
}

void TCountryWindow::SortBy(const char* Column, Qt::SortOrder Order) {
  const QString Name = QString::fromLatin1(Column);
  FView->sortByColumn(FModel->fieldIndex(Name), Order);
  FSortLabel->setText(QCoreApplication::translate("TCountryWindow", "Sorted by %1").arg(Name));
}

void TCountryWindow::ShowProgress() {
  TPanelItem* Progress = FHost->GetStatusBar()->FindPanel("Progress");
  const bool Open = FDataSet->GetActive();
  // On the third of 18 records the panel gets a maximum of 18 and a position of 3; with the
  // dataset closed both are 0.
  Progress->SetMax(Open ? static_cast<uint32_t>(FDataSet->GetRecordCount()) : 0);
  Progress->SetPosition(Open ? static_cast<uint32_t>(FDataSet->GetRecNo()) : 0);
}

}  // namespace qt_table
