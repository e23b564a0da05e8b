#pragma once

#include <string>

namespace zorv {

class TWinControl;

// Renders Control's window as it shows, with everything inside it, and saves the picture as a
// PNG file at Path. False when the control has no window or the file cannot be written.
bool SaveWindowImage(TWinControl& Control, const std::string& Path);

}  // namespace zorv
