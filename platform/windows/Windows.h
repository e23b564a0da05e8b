#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/ZorvPlatformExport.h"
#include "platform/core/Types.h"
#include "platform/graphics/Handles.h"
#include "platform/windows/Cursors.h"
#include "platform/windows/Messages.h"
#include "platform/windows/WindowClient.h"

namespace zorv {

// Windows by handle: their procedures, messages, timers, invalidation, coordinates and drawing
// contexts. A window is made for a client (a windowed control, see WindowClient.h), which
// destroys it; a handle is never reused, so a handle kept after its window was destroyed is
// recognised as dead (IsWindow is false) and every call below refuses it instead of reaching
// another window.

using LONG_PTR = intptr_t;
using UINT_PTR = uintptr_t;

// A window procedure: the framework object that receives a window's messages.
using WNDPROC = struct TWindowProcedure*;
using TWndMethod = std::function<void(TMessage&)>;

// Makes a window procedure that hands every message to Method; free it with FreeObjectInstance
// once no window uses it.
ZORV_PLATFORM_EXPORT WNDPROC MakeObjectInstance(TWndMethod Method);
ZORV_PLATFORM_EXPORT void FreeObjectInstance(WNDPROC Proc);
// Calls Proc with the message and returns the result it left; 0 for no procedure.
ZORV_PLATFORM_EXPORT LRESULT CallWindowProc(WNDPROC Proc, HWND Wnd, uint32_t Msg, WPARAM WParam,
                                            LPARAM LParam);

// Makes a window for Client with Proc as its procedure, inside the window ParentWnd or, for
// none, as a top-level window. It is hidden until shown.
ZORV_PLATFORM_EXPORT HWND CreateClientWindow(TWindowClient* Client, WNDPROC Proc, HWND ParentWnd);
// Destroys a window made by CreateClientWindow; a dead handle is ignored.
ZORV_PLATFORM_EXPORT void DestroyClientWindow(HWND Wnd);

ZORV_PLATFORM_EXPORT bool IsWindow(HWND Wnd);

// The index of GetWindowLong and SetWindowLong that reads or replaces the window procedure.
constexpr int GWL_WNDPROC = -4;
// The window's current procedure as an integer. SetWindowLong installs a new one and returns the
// previous, so a subclass can pass messages on with CallWindowProc and put it back later. Both
// return 0 and change nothing for a dead handle or another index.
ZORV_PLATFORM_EXPORT LONG_PTR GetWindowLong(HWND Wnd, int Index);
ZORV_PLATFORM_EXPORT LONG_PTR SetWindowLong(HWND Wnd, int Index, LONG_PTR Value);

// The indexes of GetWindowLong and SetWindowLong that read or replace the window's style and
// extended style, which choose the frame of a top-level window: a plain frame for none of the
// bits below, no frame at all for WS_POPUP, a dialog's for WS_EX_DLGMODALFRAME and a tool
// window's for WS_EX_TOOLWINDOW (which wins over the others). A top-level window shown again
// after its frame changed shows with the new one. WS_CHILD is only read: GetWindowLong adds it
// for a window that lies inside another, whose style changes nothing.
constexpr int GWL_STYLE = -16;
constexpr int GWL_EXSTYLE = -20;
constexpr LONG_PTR WS_OVERLAPPED = 0;
constexpr LONG_PTR WS_POPUP = 0x80000000;
constexpr LONG_PTR WS_CHILD = 0x40000000;
constexpr LONG_PTR WS_EX_DLGMODALFRAME = 0x00000001;
constexpr LONG_PTR WS_EX_TOOLWINDOW = 0x00000080;

// Hands a message to the window's current procedure now and returns its result (0 for a dead
// window).
ZORV_PLATFORM_EXPORT LRESULT SendMessage(HWND Wnd, uint32_t Msg, WPARAM WParam, LPARAM LParam);
// Queues a message that reaches the window's procedure once events are processed; false for a
// dead window. A message still queued when the window is destroyed is dropped.
ZORV_PLATFORM_EXPORT bool PostMessage(HWND Wnd, uint32_t Msg, WPARAM WParam, LPARAM LParam);
// The default handling of a message: WM_SYSCOMMAND with SC_SIZE and an edge starts sizing the
// window from that edge; other messages do nothing and give 0.
ZORV_PLATFORM_EXPORT LRESULT DefWindowProc(HWND Wnd, uint32_t Msg, WPARAM WParam, LPARAM LParam);

// Starts (or, for an identifier already running on the window, restarts) a timer that sends
// WM_TIMER with WParam = Id to the window every Ms milliseconds. Returns Id, or 0 for a dead
// window, an Id of 0 or a TimerProc, which the framework does not support. Timers die with
// their window.
ZORV_PLATFORM_EXPORT UINT_PTR SetTimer(HWND Wnd, UINT_PTR Id, uint32_t Ms, void* TimerProc);
ZORV_PLATFORM_EXPORT bool KillTimer(HWND Wnd, UINT_PTR Id);

// Adds R (the whole client area for none) to what waits to be repainted, and asks for a paint.
// With Erase the background is erased (WM_ERASEBKGND) before the paint. False for a dead window.
ZORV_PLATFORM_EXPORT bool InvalidateRect(HWND Wnd, const TRect* R, bool Erase);

// The mouse position in screen coordinates.
ZORV_PLATFORM_EXPORT bool GetCursorPos(TPoint& Point);
// Converts between the window's client coordinates and the screen's; false for a dead window.
ZORV_PLATFORM_EXPORT bool ClientToScreen(HWND Wnd, TPoint& Point);
ZORV_PLATFORM_EXPORT bool ScreenToClient(HWND Wnd, TPoint& Point);

// The commands of ShowWindow.
constexpr int SW_HIDE = 0;
constexpr int SW_SHOW = 5;
// Hides (SW_HIDE) or shows (SW_SHOW) the window. False for a dead window or another command.
ZORV_PLATFORM_EXPORT bool ShowWindow(HWND Wnd, int CmdShow);
// Whether the window is shown, and every window it lies in too.
ZORV_PLATFORM_EXPORT bool IsWindowVisible(HWND Wnd);
// Lets the window and the windows inside it take the mouse and the keyboard, or stops them: a
// disabled window ignores clicks and keys. False for a dead window.
ZORV_PLATFORM_EXPORT bool EnableWindow(HWND Wnd, bool Enable);
ZORV_PLATFORM_EXPORT bool IsWindowEnabled(HWND Wnd);

// Places the window: its position in its parent's client area (a top-level window's frame on
// the screen) and its client size. A top-level window keeps to its size limits, so it may take
// another size than the one asked for; GetWindowBounds tells what it took. False for a dead
// window.
ZORV_PLATFORM_EXPORT bool MoveWindow(HWND Wnd, int32_t X, int32_t Y, int32_t Width, int32_t Height);
ZORV_PLATFORM_EXPORT bool GetWindowBounds(HWND Wnd, TRect& Bounds);
// The sizes a user may give a top-level window, where 0 leaves a side unlimited. Equal limits on
// both sides fix the size, and the window takes it at once; a window grown beyond a maximum or
// shrunk under a minimum takes the nearest size allowed. A window inside another ignores them.
ZORV_PLATFORM_EXPORT bool SetWindowSizeLimits(HWND Wnd, int32_t MinWidth, int32_t MinHeight,
                                              int32_t MaxWidth, int32_t MaxHeight);
// Restores, minimises or maximises a top-level window (SIZE_RESTORED, SIZE_MINIMIZED or
// SIZE_MAXIMIZED, the kinds WM_SIZE reports). A hidden window takes the state when it is shown.
// False for a dead window or another kind.
ZORV_PLATFORM_EXPORT bool SetWindowSizeState(HWND Wnd, WPARAM SizeKind);
// The area of the primary screen that windows may cover (without the desktop's panels); false
// when there is no screen.
ZORV_PLATFORM_EXPORT bool GetWorkArea(TRect& Area);

// The title of a top-level window. False for a dead window.
ZORV_PLATFORM_EXPORT bool SetWindowText(HWND Wnd, const std::string& Text);
// The mouse pointer shown over the window. False for a dead window.
ZORV_PLATFORM_EXPORT bool SetWindowCursor(HWND Wnd, TCursor Cursor);
// Brings the top-level window that holds Wnd to the front and makes it the active one.
ZORV_PLATFORM_EXPORT bool SetForegroundWindow(HWND Wnd);
// Gives the keyboard focus to the window, which a window holding a native widget hands on to it.
// False for a dead window.
ZORV_PLATFORM_EXPORT bool SetFocus(HWND Wnd);
// The window that has the keyboard focus, itself or through the native widget it hands it to;
// none when the focus is in no window of the framework.
ZORV_PLATFORM_EXPORT HWND GetFocus();

// A context that draws into the window's retained surface, which the window shows when it is
// painted; give it back with ReleaseDC. None for a dead window. GetDC of a window gives the same.
ZORV_PLATFORM_EXPORT HDC GetWindowDC(HWND Wnd);

}  // namespace zorv
