// The window calls that show, enable, place, size, title and focus windows.

#include <QApplication>
#include <QScreen>

#include "platform/windows/Windows.h"
#include "platform/windows/qt/WindowWidget.h"

namespace zorv {

namespace {

// Numbers without a case of their own, crDefault and crArrow among them, give the arrow. Qt names
// its diagonals by the slash they look like: SizeBDiagCursor runs from bottom left to top right,
// which is NESW, and SizeFDiagCursor is NWSE.
Qt::CursorShape CursorShapeOf(TCursor Cursor) {
  switch (Cursor) {
    case crNone:
      return Qt::BlankCursor;
    case crCross:
      return Qt::CrossCursor;
    case crIBeam:
      return Qt::IBeamCursor;
    case crSizeNESW:
      return Qt::SizeBDiagCursor;
    case crSizeNS:
      return Qt::SizeVerCursor;
    case crSizeNWSE:
      return Qt::SizeFDiagCursor;
    case crSizeWE:
      return Qt::SizeHorCursor;
    case crUpArrow:
      return Qt::UpArrowCursor;
    case crHourGlass:
      return Qt::WaitCursor;
    case crNo:
      return Qt::ForbiddenCursor;
    case crAppStart:
      return Qt::BusyCursor;
    case crHelp:
      return Qt::WhatsThisCursor;
    case crHandPoint:
      return Qt::PointingHandCursor;
    case crSizeAll:
      return Qt::SizeAllCursor;
    default:
      return Qt::ArrowCursor;
  }
}

// The widget of a live top-level window; none for a dead handle, a window inside another or one
// a host presents, which takes its size, state and frame from the host.
TWindowWidget* TopLevelWidgetOf(HWND Wnd) {
  TWindowWidget* Widget = WindowWidgetOf(Wnd);
  return Widget && Widget->isWindow() ? Widget : nullptr;
}

}  // namespace

// The result tells whether the call was carried out, not whether the window was visible before, as
// it does in Win32. A CmdShow other than SW_HIDE and SW_SHOW changes nothing.
bool ShowWindow(HWND Wnd, int CmdShow) {
  TWindow* Window = WindowOf(Wnd);
  if (!Window || (CmdShow != SW_HIDE && CmdShow != SW_SHOW))
    return false;
  Window->SetShown(CmdShow == SW_SHOW);
  return true;
}

bool IsWindowVisible(HWND Wnd) {
  const TWindow* Window = WindowOf(Wnd);
  return Window && Window->IsShown();
}

bool EnableWindow(HWND Wnd, bool Enable) {
  TWindow* Window = WindowOf(Wnd);
  if (!Window)
    return false;
  Window->SetInputEnabled(Enable);
  return true;
}

bool IsWindowEnabled(HWND Wnd) {
  const TWindow* Window = WindowOf(Wnd);
  return Window && Window->IsInputEnabled();
}

bool MoveWindow(HWND Wnd, int32_t X, int32_t Y, int32_t Width, int32_t Height) {
  TWindow* Window = WindowOf(Wnd);
  if (!Window)
    return false;
  Window->Place({X, Y, Width, Height});
  return true;
}

bool GetWindowBounds(HWND Wnd, TRect& Bounds) {
  const TWindow* Window = WindowOf(Wnd);
  if (!Window)
    return false;
  const QRect Place = Window->GetPlace();
  // The far edges come from the size because QRect::right() is x + width - 1, while a TRect ends
  // one past its last pixel: x 10 and width 100 give a right edge of 110, not 109.
  Bounds = {Place.x(), Place.y(), Place.x() + Place.width(), Place.y() + Place.height()};
  return true;
}

bool SetWindowSizeLimits(HWND Wnd, int32_t MinWidth, int32_t MinHeight, int32_t MaxWidth,
                         int32_t MaxHeight) {
  TWindowWidget* Widget = TopLevelWidgetOf(Wnd);
  if (!Widget)
    return false;
  // Equal limits fix the size, as 300, 200, 300, 200 do. Four zeros are equal as well but mean no
  // limits, so at least one maximum must be above zero.
  const bool Fixed =
      MinWidth == MaxWidth && MinHeight == MaxHeight && (MaxWidth > 0 || MaxHeight > 0);
  if (Fixed) {
    Widget->setFixedSize(MinWidth, MinHeight);
    return true;
  }
  // A maximum of zero or less means unlimited, which Qt writes as QWIDGETSIZE_MAX; passed on as it
  // is, 0 would shrink the window to nothing. Setting both limits below also lifts a size fixed by
  // an earlier call.
  const auto Limit = [](int32_t Max) { return Max > 0 ? Max : QWIDGETSIZE_MAX; };
  Widget->setMinimumSize(MinWidth, MinHeight);
  Widget->setMaximumSize(Limit(MaxWidth), Limit(MaxHeight));
  return true;
}

bool SetWindowSizeState(HWND Wnd, WPARAM SizeKind) {
  TWindowWidget* Widget = WindowWidgetOf(Wnd);
  if (!Widget)
    return false;
  switch (SizeKind) {
    case SIZE_RESTORED:
      // setWindowState replaces the whole set of state flags, so a window that was minimized and
      // maximized at once loses both here.
      Widget->setWindowState(Qt::WindowNoState);
      return true;
    case SIZE_MINIMIZED:
      Widget->setWindowState(Qt::WindowMinimized);
      return true;
    case SIZE_MAXIMIZED:
      Widget->setWindowState(Qt::WindowMaximized);
      return true;
    default:
      return false;
  }
}

bool GetWorkArea(TRect& Area) {
  const QScreen* Screen = QApplication::primaryScreen();
  if (!Screen)
    return false;
  const QRect Available = Screen->availableGeometry();
  // Edges are built from the size as in GetWindowBounds. The available geometry leaves out what
  // the desktop reserves, such as a task bar.
  Area = {Available.left(), Available.top(), Available.left() + Available.width(),
          Available.top() + Available.height()};
  return true;
}

bool SetWindowText(HWND Wnd, const std::string& Text) {
  TWindowWidget* Widget = WindowWidgetOf(Wnd);
  if (!Widget)
    return false;
  Widget->setWindowTitle(QString::fromStdString(Text));
  return true;
}

bool SetWindowCursor(HWND Wnd, TCursor Cursor) {
  TWindow* Window = WindowOf(Wnd);
  if (!Window)
    return false;
  Window->SetPointer(CursorShapeOf(Cursor));
  return true;
}

bool SetForegroundWindow(HWND Wnd) {
  TWindowWidget* Widget = WindowWidgetOf(Wnd);
  if (!Widget)
    return false;
  // This is a request: the window system may decline it, and the result is still true.
  Widget->activateWindow();
  return true;
}

bool SetFocus(HWND Wnd) {
  TWindow* Window = WindowOf(Wnd);
  if (!Window)
    return false;
  Window->TakeFocus();
  return true;
}

HWND GetFocus() {
  // The focused widget may lie inside a window, so the walk goes up to the nearest TWindowWidget
  // and stops there, even when another window encloses it. That window is the answer only when
  // hasFocus holds for it, which also counts its focus proxy; with the focus on some other widget
  // inside it, the result is null.
  for (const QWidget* Widget = QApplication::focusWidget(); Widget; Widget = Widget->parentWidget())
    if (const auto* Window = dynamic_cast<const TWindowWidget*>(Widget))
      return Window->hasFocus() ? Window->GetHandle() : nullptr;
  return nullptr;
}

}  // namespace zorv
