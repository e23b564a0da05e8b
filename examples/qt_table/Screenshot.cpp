#include "Screenshot.h"

#include <QApplication>
#include <QPixmap>
#include <QTableView>

#include "CountryWindow.h"

namespace qt_table {

bool SaveScreenshot(TCountryWindow& Window, const QString& Path) {
  Window.show();
  Window.GetView()->selectRow(4);
  // Let the window lay itself out, paint, and the bar's timer tick a few times.
  for (int Round = 0; Round < 20; ++Round)
    QApplication::processEvents();
  return Window.grab().save(Path, "PNG");
}

}  // namespace qt_table
