#pragma once

// Private to the Qt Quick host.

#include <QKeyEvent>

namespace zorv {

class TCustomStatusBarZorv;

// Whether Event asks for a context menu from the keyboard: the menu key, or Shift+F10.
bool IsMenuKey(const QKeyEvent& Event);
// The panel whose popup menu the menu key opens on Bar: the first shown panel whose menu pops
// up by itself, as on a right click; -1 where no panel has one.
int PanelOfMenuKey(const TCustomStatusBarZorv& Bar);

}  // namespace zorv
