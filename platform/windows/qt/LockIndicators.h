#pragma once

namespace zorv {

// Private to the framework's sources: the keyboard's lock indicators as the key state reads
// them.

// Installs the reader of the Caps Lock and Num Lock indicators when the application runs on
// X11; elsewhere the lock keys follow the key events the application sees.
void InstallLockIndicatorReader();
// Tells the reader that the indicators may have changed (a key was pressed, the keyboard
// focus moved), so the next reading asks the keyboard again.
void LockIndicatorsMayHaveChanged();

}  // namespace zorv
