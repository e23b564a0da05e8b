#pragma once

#include <QMainWindow>
#include <memory>

class QLabel;
class QSqlDatabase;
class QSqlTableModel;
class QTableView;

namespace zorv {
class TDataSource;
class TItemModelDataSet;
class TStatusBarHost;
}  // namespace zorv

namespace qt_table {

// The countries of the sample database in a table view, and under it the bar, whose data
// panels follow the view's current row: the state, "3 of 18", the population; then the Caps
// Lock and Num Lock keys, the time, and a progress panel that shows how far down the table
// the current row is. Beside the panels, as on any QStatusBar, a label says how the table is
// sorted (addWidget) and another names the database file (addPermanentWidget). A click on the
// record count brings the current row into view; a double click on the population, or the View
// menu, sorts the table, and the menu's items tell what they do on the bar while the pointer
// rests on them (their status tips).
class TCountryWindow : public QMainWindow {
 public:
  explicit TCountryWindow(const QSqlDatabase& Database);
  ~TCountryWindow() override;

  QTableView* GetView() const { return FView; }
  QSqlTableModel* GetModel() const { return FModel; }
  zorv::TStatusBarHost* GetStatusBarHost() const { return FHost; }

 private:
  void AddPanels();
  void AddMenu();
  void ShowProgress();
  // Sorts the table by the named column and says so beside the panels.
  void SortBy(const char* Column, Qt::SortOrder Order);

  QSqlTableModel* FModel;
  QTableView* FView;
  zorv::TStatusBarHost* FHost;
  QLabel* FSortLabel;
  std::unique_ptr<zorv::TItemModelDataSet> FDataSet;
  std::unique_ptr<zorv::TDataSource> FSource;
};

}  // namespace qt_table
