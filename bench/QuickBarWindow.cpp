#include "bench/QuickBarWindow.h"

#include <QCoreApplication>
#include <QEvent>

#include "component/PanelItems.h"

namespace bench {

using namespace zorv;

TQuickBarWindow::TQuickBarWindow() {
  // Before the first Qt Quick window: the same pixels on every machine, as in the tests.
  QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
  FWindow = std::make_unique<QQuickWindow>();
  FItem = new TStatusBarItem(FWindow->contentItem());
  TStatusbarZorv& Source = FSource.Bar();
  TStatusbarZorv& Shown = Bar();
  Shown.SetImages(Source.GetImages());
  Shown.SetFont(Source.GetFont());
  Shown.SetHeight(Source.GetHeight());
  Shown.GetPanels()->Assign(Source.GetPanels());
  Shown.SetDataSource(Source.GetDataSource());
  // The demo's bar steps aside, so that the table's changes repaint only this one.
  Source.SetDataSource(nullptr);
  FSource.Form().SetVisible(false);
  FWindow->resize(Source.GetWidth(), Source.GetHeight());
  FItem->setSize(FWindow->size());
  FWindow->show();
  // The window system's expose comes through the event loop.
  for (int Round = 0; Round < 3; ++Round)
    QCoreApplication::processEvents();
  DrawFrame();
}

void TQuickBarWindow::DrawFrame() {
  QCoreApplication::sendPostedEvents();
  QEvent Request(QEvent::UpdateRequest);
  QCoreApplication::sendEvent(FWindow.get(), &Request);
}

}  // namespace bench
