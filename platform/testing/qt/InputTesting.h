#pragma once

// Private to the framework's test support: what the input it sends shares.

#include <Qt>

#include "platform/controls/Control.h"
#include "platform/windows/Windows.h"

namespace zorv {

// The keyboard modifiers Qt events carry for the keys of Shift (ssShift, ssCtrl, ssAlt).
Qt::KeyboardModifiers ModifiersOf(TShiftState Shift);

class TWindowWidget;
// The widget of the live window Wnd; raises EInvalidOperation for a dead handle.
TWindowWidget& WidgetOf(HWND Wnd);

}  // namespace zorv
