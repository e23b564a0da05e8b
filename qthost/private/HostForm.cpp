#include "qthost/private/HostForm.h"

#include <QWidget>

#include "platform/windows/qt/WindowWidget.h"

namespace zorv {

THostForm::THostForm(QWidget* Host) : TCustomForm(nullptr), FHost(Host) {
  // The bar's hints show as tooltips, as in any Qt widget.
  SetShowHint(true);
}

void THostForm::CreateWnd() {
  CreateWindowHandle(nullptr);
  WindowWidgetOf(GetHandle())->setParent(FHost);
}

void THostForm::FollowWindowState() {
  const QWidget* Window = FHost->window();
  const bool Sizeable = !Window->isMaximized() && !Window->isFullScreen() &&
                        Window->minimumSize() != Window->maximumSize();
  SetBorderStyle(Sizeable ? bsSizeable : bsSingle);
}

}  // namespace zorv
