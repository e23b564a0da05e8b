#include "platform/windows/WindowImage.h"

#include <QPixmap>

#include "platform/controls/WinControl.h"
#include "platform/windows/qt/WindowWidget.h"

namespace zorv {

bool SaveWindowImage(TWinControl& Control, const std::string& Path) {
  if (!Control.HandleAllocated())
    return false;
  TWindowWidget* Widget = WindowWidgetOf(Control.GetHandle());
  return Widget && Widget->grab().save(QString::fromStdString(Path), "PNG");
}

}  // namespace zorv
