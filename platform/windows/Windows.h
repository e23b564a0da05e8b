#pragma once

#include <cstdint>
#include <functional>

#include "platform/core/Types.h"
#include "platform/graphics/Handles.h"
#include "platform/windows/Messages.h"

namespace zorv {

// Windows by handle: their procedures, messages, timers, invalidation, coordinates and drawing
// contexts. A window belongs to a windowed control, which makes it; a handle is never reused,
// so a handle kept after its window was destroyed is recognised as dead (IsWindow is false) and
// every call below refuses it instead of reaching another window.

using LONG_PTR = intptr_t;
using UINT_PTR = uintptr_t;

// A window procedure: the framework object that receives a window's messages.
using WNDPROC = struct TWindowProcedure*;
using TWndMethod = std::function<void(TMessage&)>;

// Makes a window procedure that hands every message to Method; free it with FreeObjectInstance
// once no window uses it.
WNDPROC MakeObjectInstance(TWndMethod Method);
void FreeObjectInstance(WNDPROC Proc);
// Calls Proc with the message and returns the result it left; 0 for no procedure.
LRESULT CallWindowProc(WNDPROC Proc, HWND Wnd, uint32_t Msg, WPARAM WParam, LPARAM LParam);

bool IsWindow(HWND Wnd);

// The index of GetWindowLong and SetWindowLong that reads or replaces the window procedure.
constexpr int GWL_WNDPROC = -4;
// The window's current procedure as an integer. SetWindowLong installs a new one and returns the
// previous, so a subclass can pass messages on with CallWindowProc and put it back later. Both
// return 0 and change nothing for a dead handle or another index.
LONG_PTR GetWindowLong(HWND Wnd, int Index);
LONG_PTR SetWindowLong(HWND Wnd, int Index, LONG_PTR Value);

// Hands a message to the window's current procedure now and returns its result (0 for a dead
// window).
LRESULT SendMessage(HWND Wnd, uint32_t Msg, WPARAM WParam, LPARAM LParam);
// Queues a message that reaches the window's procedure once events are processed; false for a
// dead window. A message still queued when the window is destroyed is dropped.
bool PostMessage(HWND Wnd, uint32_t Msg, WPARAM WParam, LPARAM LParam);
// The default handling of a message: WM_SYSCOMMAND with SC_SIZE and an edge starts sizing the
// window from that edge; other messages do nothing and give 0.
LRESULT DefWindowProc(HWND Wnd, uint32_t Msg, WPARAM WParam, LPARAM LParam);

// Starts (or, for an identifier already running on the window, restarts) a timer that sends
// WM_TIMER with WParam = Id to the window every Ms milliseconds. Returns Id, or 0 for a dead
// window, an Id of 0 or a TimerProc, which the framework does not support. Timers die with
// their window.
UINT_PTR SetTimer(HWND Wnd, UINT_PTR Id, uint32_t Ms, void* TimerProc);
bool KillTimer(HWND Wnd, UINT_PTR Id);

// Adds R (the whole client area for none) to what waits to be repainted, and asks for a paint.
// With Erase the background is erased (WM_ERASEBKGND) before the paint. False for a dead window.
bool InvalidateRect(HWND Wnd, const TRect* R, bool Erase);

// The mouse position in screen coordinates.
bool GetCursorPos(TPoint& Point);
// Converts between the window's client coordinates and the screen's; false for a dead window.
bool ClientToScreen(HWND Wnd, TPoint& Point);
bool ScreenToClient(HWND Wnd, TPoint& Point);

// A context that draws into the window's retained surface, which the window shows when it is
// painted; give it back with ReleaseDC. None for a dead window. GetDC of a window gives the same.
HDC GetWindowDC(HWND Wnd);

}  // namespace zorv
