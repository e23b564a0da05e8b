#pragma once

// Private to the framework's sources: the X server's keyboard notifications.

namespace zorv {

// On X11, asks the X server for the keyboard extension's notices of lock and indicator changes
// and, on each, tells the lock indicator reader to read anew and calls the key state watches.
// The notices come for changes made in any window, so the lock panels follow Caps Lock pressed
// in another program as well, without polling the server.
void WatchXkbStateEvents();

}  // namespace zorv
