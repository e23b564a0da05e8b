/*
 * Implements Win32-style window calls on top of Qt. CreateClientWindow makes a widget or a surface
 * window and enters it in a registry under its handle; calls such as SendMessage and SetTimer look
 * it up there and return zero for a dead handle. SendMessage runs the window's procedure at once
 * through CallWindowProc, while PostMessage queues an event for Qt's loop. DestroyClientWindow
 * empties the registry entry first, so lookups miss the window even while its object still waits
 * to be deleted.
 */
#include "platform/windows/Windows.h"

#include <QCoreApplication>
#include <QCursor>
#include <set>
#include <unordered_map>
#include <utility>

#include "platform/graphics/DeviceContext.h"
#include "platform/graphics/qt/QtRuntime.h"
#include "platform/windows/qt/AccessibleWindow.h"
#include "platform/windows/qt/SurfaceWindow.h"
#include "platform/windows/qt/WindowWidget.h"

namespace zorv {

// What a WNDPROC points to. MakeObjectInstance allocates it and FreeObjectInstance deletes it, so
// it must outlive its use by a window.
struct TWindowProcedure {
  TWndMethod Method;
};

namespace {

// Live windows by the number in their handle. Numbers only grow, so a dead handle never finds
// a window made after it.
std::unordered_map<uintptr_t, TWindow*>& Registry() {
  static std::unordered_map<uintptr_t, TWindow*> Windows;
  return Windows;
}

// Starts at 1 because number 0 would be the null handle.
uintptr_t NextWindowNumber = 1;

uintptr_t NumberOf(HWND Wnd) {
  return reinterpret_cast<uintptr_t>(Wnd);
}

// The edges a WMSZ_ value of SC_SIZE sizes the window from.
Qt::Edges SizingEdges(WPARAM Edge) {
  switch (Edge) {
    case WMSZ_LEFT:
      return Qt::LeftEdge;
    case WMSZ_RIGHT:
      return Qt::RightEdge;
    case WMSZ_TOP:
      return Qt::TopEdge;
    case WMSZ_TOPLEFT:
      return Qt::TopEdge | Qt::LeftEdge;
    case WMSZ_TOPRIGHT:
      return Qt::TopEdge | Qt::RightEdge;
    case WMSZ_BOTTOM:
      return Qt::BottomEdge;
    case WMSZ_BOTTOMLEFT:
      return Qt::BottomEdge | Qt::LeftEdge;
    case WMSZ_BOTTOMRIGHT:
      return Qt::BottomEdge | Qt::RightEdge;
    default:
      return {};
  }
}

// What every window needs of the window system before it is made.
void PrepareWindows() {
  EnsureQtRuntime();
  // The static's initializer runs once per process, so the provider is set before the first window
  // and not again for later ones.
  [[maybe_unused]] static const bool ProviderInstalled = (SetWindowDCProvider(&GetWindowDC), true);
  InstallAccessibleWindows();
}

}  // namespace

TWindow* WindowOf(HWND Wnd) {
  const auto& Windows = Registry();
  const auto Found = Windows.find(NumberOf(Wnd));
  return Found == Windows.end() ? nullptr : Found->second;
}

HWND NewWindowHandle() {
  return reinterpret_cast<HWND>(NextWindowNumber++);
}

void RegisterWindow(TWindow* Window) {
  Registry()[NumberOf(Window->GetHandle())] = Window;
}

// The clients whose top-level windows are surface windows.
std::set<TWindowClient*>& SurfaceClients() {
  static std::set<TWindowClient*> Clients;
  return Clients;
}

// Affects windows created afterwards: CreateClientWindow consults the set, and an existing window
// keeps its kind.
void MakeSurfaceClient(TWindowClient* Client) {
  SurfaceClients().insert(Client);
}

// The set holds plain pointers, so an entry left behind would also match a new client made at the
// same address.
void ForgetSurfaceClient(TWindowClient* Client) {
  SurfaceClients().erase(Client);
}

HWND CreateClientWindow(TWindowClient* Client, WNDPROC Proc, HWND ParentWnd) {
  PrepareWindows();
  const HWND Handle = NewWindowHandle();
  // For a child the parent decides: a surface client under a widget parent still gets a widget.
  TSurfaceWindow* Surface = SurfaceWindowOf(ParentWnd);
  // A window inside a surface window is shown by the same host.
  if (Surface || (!ParentWnd && SurfaceClients().contains(Client)))
    RegisterWindow(new TSurfaceWindow(Handle, Client, Proc, Surface));
  else
    RegisterWindow(new TWindowWidget(Handle, Client, Proc, WindowWidgetOf(ParentWnd)));
  return Handle;
}

void DestroyClientWindow(HWND Wnd) {
  TWindow* Window = WindowOf(Wnd);
  if (!Window)
    return;
  // Unregistered before Detach, so code that runs from here on finds a dead handle instead of a
  // window being taken apart.
  UnregisterWindow(Wnd);
  Window->Detach();
  // During dispatch the window's own functions may still be on the stack, so the event loop
  // deletes it later.
  if (TWindow::Dispatching())
    Window->GetEventTarget()->deleteLater();
  else
    delete Window;
}

void UnregisterWindow(HWND Wnd) {
  Registry().erase(NumberOf(Wnd));
}

WNDPROC MakeObjectInstance(TWndMethod Method) {
  return new TWindowProcedure{std::move(Method)};
}

void FreeObjectInstance(WNDPROC Proc) {
  delete Proc;
}

LRESULT CallWindowProc(WNDPROC Proc, HWND, uint32_t Msg, WPARAM WParam, LPARAM LParam) {
  if (!Proc)
    return 0;
  TMessage Message{Msg, WParam, LParam, 0};
  Proc->Method(Message);
  return Message.Result;
}

bool IsWindow(HWND Wnd) {
  return WindowOf(Wnd) != nullptr;
}

LONG_PTR GetWindowLong(HWND Wnd, int Index) {
  const TWindow* Window = WindowOf(Wnd);
  if (!Window)
    return 0;
  switch (Index) {
    case GWL_WNDPROC:
      return reinterpret_cast<LONG_PTR>(Window->GetProc());
    case GWL_STYLE:
      // WS_CHILD is worked out from the window's place at each read, whatever the stored style
      // says.
      return Window->GetStyle() | (Window->IsTopLevel() ? 0 : WS_CHILD);
    case GWL_EXSTYLE:
      return Window->GetExStyle();
    default:
      return 0;
  }
}

LONG_PTR SetWindowLong(HWND Wnd, int Index, LONG_PTR Value) {
  TWindow* Window = WindowOf(Wnd);
  // Read before the change. For GWL_WNDPROC this is the procedure a subclass keeps, to pass
  // messages on through CallWindowProc.
  const LONG_PTR Previous = GetWindowLong(Wnd, Index);
  if (!Window)
    return 0;
  switch (Index) {
    case GWL_WNDPROC:
      Window->SetProc(reinterpret_cast<WNDPROC>(Value));
      break;
    case GWL_STYLE:
      // SetStyles takes both styles, so the one not being changed is handed back as it is.
      Window->SetStyles(Value, Window->GetExStyle());
      break;
    case GWL_EXSTYLE:
      Window->SetStyles(Window->GetStyle(), Value);
      break;
    default:
      break;
  }
  return Previous;
}

LRESULT SendMessage(HWND Wnd, uint32_t Msg, WPARAM WParam, LPARAM LParam) {
  TWindow* Window = WindowOf(Wnd);
  return Window ? CallWindowProc(Window->GetProc(), Wnd, Msg, WParam, LParam) : 0;
}

bool PostMessage(HWND Wnd, uint32_t Msg, WPARAM WParam, LPARAM LParam) {
  TWindow* Window = WindowOf(Wnd);
  if (!Window)
    return false;
  // Qt's queue owns the event from here and drops it if the target is deleted first. The result a
  // handler leaves does not reach the poster.
  QCoreApplication::postEvent(Window->GetEventTarget(),
                              new TPostedMessageEvent({Msg, WParam, LParam, 0}));
  return true;
}

LRESULT DefWindowProc(HWND Wnd, uint32_t Msg, WPARAM WParam, LPARAM) {
  TWindow* Window = WindowOf(Wnd);
  // The low four bits hold the edge: 0xF008 masks to SC_SIZE and leaves 8, WMSZ_BOTTOMRIGHT. Other
  // messages do nothing here.
  if (Window && Msg == WM_SYSCOMMAND && (WParam & 0xFFF0) == SC_SIZE)
    Window->StartSizing(SizingEdges(WParam & 0x000F));
  return 0;
}

UINT_PTR SetTimer(HWND Wnd, UINT_PTR Id, uint32_t Ms, void* TimerProc) {
  TWindow* Window = WindowOf(Wnd);
  // An Id of 0 is refused because the returned Id doubles as the success value, and 0 means
  // failure.
  if (!Window || Id == 0 || TimerProc)
    return 0;
  return Window->StartTimer(Id, Ms) ? Id : 0;
}

bool KillTimer(HWND Wnd, UINT_PTR Id) {
  TWindow* Window = WindowOf(Wnd);
  return Window && Window->StopTimer(Id);
}

bool InvalidateRect(HWND Wnd, const TRect* R, bool Erase) {
  TWindow* Window = WindowOf(Wnd);
  if (!Window)
    return false;
  Window->Invalidate(R, Erase);
  return true;
}

bool GetCursorPos(TPoint& Point) {
  EnsureQtRuntime();
  const QPoint Position = QCursor::pos();
  Point = {Position.x(), Position.y()};
  return true;
}

bool ClientToScreen(HWND Wnd, TPoint& Point) {
  TWindow* Window = WindowOf(Wnd);
  if (!Window)
    return false;
  const QPoint Screen = Window->MapToScreen(QPoint(Point.X, Point.Y));
  Point = {Screen.x(), Screen.y()};
  return true;
}

bool ScreenToClient(HWND Wnd, TPoint& Point) {
  TWindow* Window = WindowOf(Wnd);
  if (!Window)
    return false;
  const QPoint Client = Window->MapFromScreen(QPoint(Point.X, Point.Y));
  Point = {Client.x(), Client.y()};
  return true;
}

HDC GetWindowDC(HWND Wnd) {
  TWindow* Window = WindowOf(Wnd);
  if (!Window)
    return nullptr;
  // Each call makes a new DC with the window's surface selected into it; releasing it is left to
  // the caller.
  HDC DC = CreateCompatibleDC(nullptr);
  SelectObject(DC, Window->GetSurface());
  return DC;
}

}  // namespace zorv
