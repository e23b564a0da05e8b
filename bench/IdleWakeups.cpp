// Counts how often the user-interface thread of an idle Qt program wakes up: the Qt example's
// window (the countries in a table, the bar under it), or a window built the same way with a
// plain QStatusBar, shown and left alone. A wake-up is a voluntary context switch of the thread
// (the kernel's count, getrusage RUSAGE_THREAD): each time it slept in the event loop and was
// woken, by a timer, an event of the window system or anything else.
//
//   zorv_idle_wakeups KIND [SECONDS]
//     example           the Qt example as it ships: lock key panels and a time panel ("hh:mm")
//     example-no-clock  the same without its time panel
//     example-timer     the example with the bar on the 50 ms timer of the framework's forms
//     qstatusbar        a QMainWindow with the same table and a QStatusBar with labels
//
// The window settles for two seconds first; the figure is the wake-ups over SECONDS (10 by
// default) divided by SECONDS, and counts the one wake-up that ends the measurement. Runs on the
// window system of the environment (xvfb-run for a real X server).

#include <sys/resource.h>

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QSqlDatabase>
#include <QSqlTableModel>
#include <QStatusBar>
#include <QTableView>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "CountryWindow.h"
#include "component/StatusBar.h"
#include "platform/data/DatabaseAliases.h"
#include "qthost/StatusBarHost.h"

namespace {

int64_t VoluntarySwitchesOfThisThread() {
  rusage Usage{};
  getrusage(RUSAGE_THREAD, &Usage);
  return Usage.ru_nvcsw;
}

// The QStatusBar build beside the example: the same table, and labels for what the bar's
// panels show.
std::unique_ptr<QMainWindow> QStatusBarWindow(const QSqlDatabase& Database) {
  auto Window = std::make_unique<QMainWindow>();
  auto* Model = new QSqlTableModel(Window.get(), Database);
  Model->setTable(QStringLiteral("[country.db]"));
  Model->select();
  auto* View = new QTableView;
  View->setModel(Model);
  Window->setCentralWidget(View);
  for (const char* Text : {"Browse", "1 of 18", "CAP", "NUM"})
    Window->statusBar()->addPermanentWidget(new QLabel(QString::fromLatin1(Text)));
  Window->resize(720, 480);
  return Window;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string Kind = argc > 1 ? argv[1] : "";
  const int Seconds = argc > 2 ? std::atoi(argv[2]) : 10;
  if ((Kind != "example" && Kind != "example-no-clock" && Kind != "example-timer" &&
       Kind != "qstatusbar") ||
      Seconds <= 0) {
    std::fprintf(stderr, "usage: %s example|example-no-clock|example-timer|qstatusbar [seconds]\n",
                 argv[0]);
    return 2;
  }
  QApplication App(argc, argv);
  QSqlDatabase Database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
  Database.setDatabaseName(
      QString::fromStdString(zorv::DatabaseAliasFile(zorv::SampleDatabaseAlias)));
  if (!Database.open()) {
    std::fprintf(stderr, "the sample database does not open\n");
    return 1;
  }
  std::unique_ptr<QMainWindow> Window;
  if (Kind == "qstatusbar") {
    Window = QStatusBarWindow(Database);
  } else {
    auto Example = std::make_unique<qt_table::TCountryWindow>(Database);
    zorv::TStatusbarZorv* Bar = Example->GetStatusBarHost()->GetStatusBar();
    if (Kind == "example-no-clock")
      Bar->FindPanel("Time")->SetVisible(false);
    if (Kind == "example-timer")
      Bar->SetRefreshByEvents(false);
    Window = std::move(Example);
  }
  Window->show();
  int64_t Start = 0;
  QTimer::singleShot(2000, [&] {
    Start = VoluntarySwitchesOfThisThread();
    QTimer::singleShot(Seconds * 1000, [] { QCoreApplication::quit(); });
  });
  App.exec();
  const int64_t Wakeups = VoluntarySwitchesOfThisThread() - Start;
  std::printf("%s: %lld wake-ups in %d s, %.2f per second\n", Kind.c_str(),
              static_cast<long long>(Wakeups), Seconds, static_cast<double>(Wakeups) / Seconds);
  return 0;
}
