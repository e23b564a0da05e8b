#include "platform/windows/Windows.h"

#include <QCoreApplication>
#include <QCursor>
#include <QWindow>
#include <unordered_map>
#include <utility>

#include "platform/graphics/DeviceContext.h"
#include "platform/graphics/qt/QtRuntime.h"
#include "platform/windows/qt/AccessibleWindow.h"
#include "platform/windows/qt/ResizeTracker.h"
#include "platform/windows/qt/WindowWidget.h"

namespace zorv {

struct TWindowProcedure {
  TWndMethod Method;
};

namespace {

// Live windows by the number in their handle. Numbers only grow, so a dead handle never finds
// a window made after it.
std::unordered_map<uintptr_t, TWindowWidget*>& Registry() {
  static std::unordered_map<uintptr_t, TWindowWidget*> Windows;
  return Windows;
}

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

// The one place that asks the window system to let the user size a window with the mouse.
// Where the window system cannot size the window itself, the framework follows the mouse.
void StartSystemResize(TWindowWidget* Widget, Qt::Edges Edges) {
  QWidget* TopLevel = Widget->window();
  QWindow* Window = TopLevel->windowHandle();
  if (!Window || !Edges)
    return;
  if (!Window->startSystemResize(Edges))
    TrackResize(TopLevel, Edges);
}

}  // namespace

TWindowWidget* WindowWidgetOf(HWND Wnd) {
  const auto& Windows = Registry();
  const auto Found = Windows.find(NumberOf(Wnd));
  return Found == Windows.end() ? nullptr : Found->second;
}

HWND CreateClientWindow(TWindowClient* Client, WNDPROC Proc, HWND ParentWnd) {
  EnsureQtRuntime();
  [[maybe_unused]] static const bool ProviderInstalled = (SetWindowDCProvider(&GetWindowDC), true);
  InstallAccessibleWindows();
  const uintptr_t Number = NextWindowNumber++;
  const auto Handle = reinterpret_cast<HWND>(Number);
  Registry()[Number] = new TWindowWidget(Handle, Client, Proc, WindowWidgetOf(ParentWnd));
  return Handle;
}

void DestroyClientWindow(HWND Wnd) {
  TWindowWidget* Widget = WindowWidgetOf(Wnd);
  if (!Widget)
    return;
  UnregisterWindow(Wnd);
  Widget->Detach();
  if (TWindowWidget::Dispatching())
    Widget->deleteLater();
  else
    delete Widget;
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
  return WindowWidgetOf(Wnd) != nullptr;
}

LONG_PTR GetWindowLong(HWND Wnd, int Index) {
  const TWindowWidget* Widget = WindowWidgetOf(Wnd);
  if (!Widget)
    return 0;
  switch (Index) {
    case GWL_WNDPROC:
      return reinterpret_cast<LONG_PTR>(Widget->GetProc());
    case GWL_STYLE:
      return Widget->GetStyle() | (Widget->isWindow() ? 0 : WS_CHILD);
    case GWL_EXSTYLE:
      return Widget->GetExStyle();
    default:
      return 0;
  }
}

LONG_PTR SetWindowLong(HWND Wnd, int Index, LONG_PTR Value) {
  TWindowWidget* Widget = WindowWidgetOf(Wnd);
  const LONG_PTR Previous = GetWindowLong(Wnd, Index);
  if (!Widget)
    return 0;
  switch (Index) {
    case GWL_WNDPROC:
      Widget->SetProc(reinterpret_cast<WNDPROC>(Value));
      break;
    case GWL_STYLE:
      Widget->SetStyles(Value, Widget->GetExStyle());
      break;
    case GWL_EXSTYLE:
      Widget->SetStyles(Widget->GetStyle(), Value);
      break;
    default:
      break;
  }
  return Previous;
}

LRESULT SendMessage(HWND Wnd, uint32_t Msg, WPARAM WParam, LPARAM LParam) {
  TWindowWidget* Widget = WindowWidgetOf(Wnd);
  return Widget ? CallWindowProc(Widget->GetProc(), Wnd, Msg, WParam, LParam) : 0;
}

bool PostMessage(HWND Wnd, uint32_t Msg, WPARAM WParam, LPARAM LParam) {
  TWindowWidget* Widget = WindowWidgetOf(Wnd);
  if (!Widget)
    return false;
  QCoreApplication::postEvent(Widget, new TPostedMessageEvent({Msg, WParam, LParam, 0}));
  return true;
}

LRESULT DefWindowProc(HWND Wnd, uint32_t Msg, WPARAM WParam, LPARAM) {
  TWindowWidget* Widget = WindowWidgetOf(Wnd);
  if (Widget && Msg == WM_SYSCOMMAND && (WParam & 0xFFF0) == SC_SIZE)
    StartSystemResize(Widget, SizingEdges(WParam & 0x000F));
  return 0;
}

UINT_PTR SetTimer(HWND Wnd, UINT_PTR Id, uint32_t Ms, void* TimerProc) {
  TWindowWidget* Widget = WindowWidgetOf(Wnd);
  if (!Widget || Id == 0 || TimerProc)
    return 0;
  return Widget->StartTimer(Id, Ms) ? Id : 0;
}

bool KillTimer(HWND Wnd, UINT_PTR Id) {
  TWindowWidget* Widget = WindowWidgetOf(Wnd);
  return Widget && Widget->StopTimer(Id);
}

bool InvalidateRect(HWND Wnd, const TRect* R, bool Erase) {
  TWindowWidget* Widget = WindowWidgetOf(Wnd);
  if (!Widget)
    return false;
  Widget->Invalidate(R, Erase);
  return true;
}

bool GetCursorPos(TPoint& Point) {
  EnsureQtRuntime();
  const QPoint Position = QCursor::pos();
  Point = {Position.x(), Position.y()};
  return true;
}

bool ClientToScreen(HWND Wnd, TPoint& Point) {
  TWindowWidget* Widget = WindowWidgetOf(Wnd);
  if (!Widget)
    return false;
  const QPoint Screen = Widget->mapToGlobal(QPoint(Point.X, Point.Y));
  Point = {Screen.x(), Screen.y()};
  return true;
}

bool ScreenToClient(HWND Wnd, TPoint& Point) {
  TWindowWidget* Widget = WindowWidgetOf(Wnd);
  if (!Widget)
    return false;
  const QPoint Client = Widget->mapFromGlobal(QPoint(Point.X, Point.Y));
  Point = {Client.x(), Client.y()};
  return true;
}

HDC GetWindowDC(HWND Wnd) {
  TWindowWidget* Widget = WindowWidgetOf(Wnd);
  if (!Widget)
    return nullptr;
  HDC DC = CreateCompatibleDC(nullptr);
  SelectObject(DC, Widget->GetSurface());
  return DC;
}

}  // namespace zorv
