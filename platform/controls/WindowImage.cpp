/*
 * Saves a picture of a control's window as PNG, returning false when the control has no handle, no
 * widget belongs to it or writing fails.
 */
#include "platform/controls/WindowImage.h"

#include <QPixmap>

#include "platform/controls/WinControl.h"
#include "platform/controls/WindowWidget.h"

bool SaveWindowImage(TWinControl& Control, const std::string& Path) {
  if (!Control.HandleAllocated()) return false;
  TWindowWidget* Widget = WindowWidgetOf(Control.GetHandle());
  return Widget && Widget->grab().save(QString::fromStdString(Path), "PNG");
}
