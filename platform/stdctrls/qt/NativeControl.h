#pragma once

// Private to the framework's sources: the windows and widgets of the standard controls.

#include "platform/windows/qt/NativeWidget.h"

namespace zorv {

class TWinControl;

// The widget of Control's window, which holds the native widgets of a standard control; none
// while the control has no window.
TWindowWidget* WindowOf(const TWinControl& Control);

// The native widget that covers the window of Control, none without a window or widget.
template <class W>
W* NativeOf(const TWinControl& Control) {
  return NativeOf<W>(WindowOf(Control));
}

}  // namespace zorv
