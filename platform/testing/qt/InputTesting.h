#pragma once

// Private to the framework's test support: what the input it sends shares.

#include <Qt>

#include "platform/controls/Control.h"

namespace zorv {

// The keyboard modifiers Qt events carry for the keys of Shift (ssShift, ssCtrl, ssAlt).
Qt::KeyboardModifiers ModifiersOf(TShiftState Shift);

}  // namespace zorv
