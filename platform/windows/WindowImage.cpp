/*
 * Renders the widget behind a handle and writes it as a PNG, false without a widget.
 */
#include "platform/windows/private/WindowImage.h"

#include <QPixmap>

#include "platform/windows/qt/WindowWidget.h"

namespace zorv {

bool SaveWindowImage(HWND Wnd, const std::string& Path) {
  TWindowWidget* Widget = WindowWidgetOf(Wnd);
  return Widget && Widget->grab().save(QString::fromStdString(Path), "PNG");
}

}  // namespace zorv
