#pragma once

#include <QQuickWindow>
#include <memory>

#include "bench/DemoBarWindow.h"
#include "qmlhost/StatusBarItem.h"

namespace bench {

// The Qt Quick bar showing the demo's bar: a 590 x 20 Qt Quick window, drawn by Qt Quick's
// software renderer, whose StatusBar item holds the seven panels of the demo's bar with its
// font, image list and height, following a sample table of its own open at its third record.
class TQuickBarWindow {
 public:
  TQuickBarWindow();
  TQuickBarWindow(const TQuickBarWindow&) = delete;
  TQuickBarWindow& operator=(const TQuickBarWindow&) = delete;

  zorv::TStatusbarZorv& Bar() { return *FItem->GetStatusBar(); }
  // Handles the posted events, then draws the window's next frame at once, as the window's
  // update request would when the screen is ready for it: the items' polish (the bar painted
  // into the item's picture), the scene graph's update and the frame drawn and shown.
  void DrawFrame();

 private:
  // Where the panels, the image list and the table come from; hidden, following nothing.
  TDemoBarWindow FSource;
  std::unique_ptr<QQuickWindow> FWindow;
  zorv::TStatusBarItem* FItem = nullptr;
};

}  // namespace bench
