#pragma once

// Private to the framework's sources.

#include <QWidget>

namespace zorv {

// Sizes Window from Edges with the mouse until the button is released, for window systems
// that cannot do it themselves (an X server without a window manager, for one): every mouse
// move of the application moves those edges by as much as the mouse moved.
void TrackResize(QWidget* Window, Qt::Edges Edges);

}  // namespace zorv
