#pragma once

// Private to the framework's sources: real Qt widgets inside windows, which report what the
// user does to them through the window's procedure.

#include <QWidget>

#include "platform/ZorvPlatformExport.h"
#include "platform/windows/Messages.h"
#include "platform/windows/qt/WindowWidget.h"

namespace zorv {

class TFont;

// Makes Native a child of Window that covers it and follows its size. Window hands it the
// keyboard focus, its focus changes reach the window procedure as CM_ENTER and CM_EXIT, and
// the mouse events it leaves unused stay with it, so that the control does not take them for
// clicks of its own.
ZORV_PLATFORM_EXPORT void FillWindow(TWindowWidget* Window, QWidget* Native);

// The name FillWindow gives a native widget, which tells it from the windows of the controls
// placed in the same control.
inline const QString NativeWidgetName = QStringLiteral("native");

// The native widget that covers Window, none without a window or widget.
template <class W>
W* NativeOf(const TWindowWidget* Window) {
  return Window ? Window->findChild<W*>(NativeWidgetName, Qt::FindDirectChildrenOnly) : nullptr;
}

// Gives Widget the attributes of Font and its colour as the colour of text; text of a disabled
// widget keeps the colour the style greys it with.
ZORV_PLATFORM_EXPORT void ApplyFont(QWidget* Widget, const TFont& Font);

// Hands a message to the procedure of the window Wnd, as its widget does with the events it
// receives. Once the window is destroyed nothing is sent, even while Qt still deletes its widgets,
// so that what a dying widget reports reaches no control.
ZORV_PLATFORM_EXPORT void DispatchToWindow(HWND Wnd, uint32_t Msg, WPARAM WParam = 0,
                                           LPARAM LParam = 0);

// Sends CN_COMMAND with Code and Value to the window Wnd.
inline void NotifyControl(HWND Wnd, WPARAM Code, LPARAM Value = 0) {
  DispatchToWindow(Wnd, CN_COMMAND, Code, Value);
}

}  // namespace zorv
