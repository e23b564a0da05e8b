#pragma once

// Private to the Qt host.

namespace zorv {

// Prepares the framework to live inside the program's own QApplication, once per process:
// creates the application when the program has none yet, and lets the lock and Insert key
// panels follow the keys the program's own widgets receive. Nothing of the program's settings
// (its title, when it quits) is touched.
void AdoptQtApplication();

}  // namespace zorv
