#pragma once

// Test support: the framework's windows read as an assistive technology reads them, through
// Qt's accessibility interfaces, and the accessibility events the application sends.

#include <QAccessible>
#include <string>
#include <vector>

#include "platform/graphics/Handles.h"

namespace zorv {

// While it lives, Qt's accessibility is active, as with a screen reader running, and every
// accessibility event is recorded instead of reaching the platform. One at a time.
class TAccessibilityRecorder {
 public:
  TAccessibilityRecorder();
  ~TAccessibilityRecorder();
  TAccessibilityRecorder(const TAccessibilityRecorder&) = delete;
  TAccessibilityRecorder& operator=(const TAccessibilityRecorder&) = delete;

  // The events recorded since the last call, each as "<kind> <target>: <detail>": the kind of
  // event, the role of the window or, for an item painted in one, its role and index among the
  // window's children, and the new name, value or disabled state.
  std::vector<std::string> Take();

 private:
  static void Record(QAccessibleEvent* Event);

  std::vector<std::string> FEvents;
  static inline TAccessibilityRecorder* Current = nullptr;
};

// The interface through which assistive technologies read the window Wnd; none for a dead one.
QAccessibleInterface* AccessibleOf(HWND Wnd);

}  // namespace zorv
