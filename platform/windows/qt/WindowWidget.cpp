#include "platform/windows/qt/WindowWidget.h"

#include <QCoreApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QWindow>

#include "platform/windows/qt/LockIndicators.h"
#include "platform/windows/qt/ResizeTracker.h"

namespace zorv {

namespace {

// The frame the styles give a top-level window.
Qt::WindowFlags FrameOf(LONG_PTR Style, LONG_PTR ExStyle) {
  if (ExStyle & WS_EX_TOOLWINDOW)
    return Qt::Tool;
  if (ExStyle & WS_EX_DLGMODALFRAME)
    return Qt::Dialog;
  if (Style & WS_POPUP)
    return Qt::Window | Qt::FramelessWindowHint;
  return Qt::Window;
}

}  // namespace

TWindowWidget* WindowWidgetOf(HWND Wnd) {
  return dynamic_cast<TWindowWidget*>(WindowOf(Wnd));
}

TWindowWidget::TWindowWidget(HWND Handle, TWindowClient* Client, WNDPROC Proc, QWidget* Parent)
    : QWidget(Parent), TWindow(Handle, Client, Proc) {
  // The surface covers the whole widget, so Qt need not clear it before a paint.
  setAttribute(Qt::WA_OpaquePaintEvent);
  // Moves without a button held are messages too: hints follow them.
  setMouseTracking(true);
  // The framework places and mirrors its controls itself, by their reading direction; the Qt
  // widgets inside its windows must not mirror themselves on the application's direction (as
  // -reverse sets it), or a tab bar laid out left to right would draw its tabs at the right.
  if (!Parent)
    setLayoutDirection(Qt::LeftToRight);
}

void TWindowWidget::SetStyles(LONG_PTR Style, LONG_PTR ExStyle) {
  TWindow::SetStyles(Style, ExStyle);
  const Qt::WindowFlags Frame = FrameOf(GetStyle(), GetExStyle());
  if (!isWindow() || FFrame == Frame)
    return;
  FFrame = Frame;
  setWindowFlags(Frame);
}

void TWindowWidget::Place(const QRect& Bounds) {
  // Moving and sizing apart keeps a top-level window's frame, not its client area, in place.
  move(Bounds.topLeft());
  resize(Bounds.size());
}

// The one place that asks the window system to let the user size a window with the mouse.
// Where the window system cannot size the window itself, the framework follows the mouse.
void TWindowWidget::StartSizing(Qt::Edges Edges) {
  QWidget* TopLevel = window();
  QWindow* Window = TopLevel->windowHandle();
  if (!Window || !Edges)
    return;
  if (!Window->startSystemResize(Edges))
    TrackResize(TopLevel, Edges);
}

void TWindowWidget::RequestUpdate(const QRect* Area) {
  if (Area)
    update(*Area);
  else
    update();
}

bool TWindowWidget::event(QEvent* Event) {
  const TDispatchScope Scope;
  switch (Event->type()) {
    case QEvent::WindowActivate:
    case QEvent::FocusIn:
      LockIndicatorsMayHaveChanged();
      break;
    case QEvent::Leave:
      MouseLeft();
      break;
    case QEvent::ToolTip:
      // The framework's hint handling decides what shows, and when.
      if (TWindowClient* Client = GetClient()) {
        const QPoint Position = static_cast<QHelpEvent*>(Event)->pos();
        TMessage Move{WM_MOUSEMOVE, 0, PointToLParam({Position.x(), Position.y()}), 0};
        Client->WindowHintRequest(Move);
      }
      return true;
    case QEvent::LanguageChange:
      // The framework's controls take their new texts themselves and repaint what changed; Qt
      // would repaint the whole widget. The Qt widgets inside still hear of it.
      for (QObject* Child : children())
        QCoreApplication::sendEvent(Child, Event);
      return true;
    default:
      if (TakeWindowEvent(Event))
        return true;
  }
  return QWidget::event(Event);
}

void TWindowWidget::paintEvent(QPaintEvent* Event) {
  if (!GetClient())
    return;
  const QRect Area = Event->rect();
  const QImage& Image = Render(Area);
  const double Ratio = Image.devicePixelRatio();
  QPainter Painter(this);
  Painter.drawImage(
      QPointF(Area.topLeft()), Image,
      QRectF(Area.x() * Ratio, Area.y() * Ratio, Area.width() * Ratio, Area.height() * Ratio));
}

void TWindowWidget::resizeEvent(QResizeEvent*) {
  Resized(SizeKind());
}

void TWindowWidget::moveEvent(QMoveEvent*) {
  Dispatch(WM_MOVE, 0, PointToLParam({x(), y()}));
}

void TWindowWidget::changeEvent(QEvent* Event) {
  QWidget::changeEvent(Event);
  switch (Event->type()) {
    case QEvent::PaletteChange:
    case QEvent::StyleChange:
    case QEvent::FontChange:
    case QEvent::EnabledChange:
      PictureOutdated();
      break;
    default:
      break;
  }
  if (Event->type() == QEvent::WindowStateChange && isWindow())
    Dispatch(WM_SIZE, SizeKind(),
             MakeLParam(static_cast<uint16_t>(width()), static_cast<uint16_t>(height())));
}

void TWindowWidget::closeEvent(QCloseEvent* Event) {
  // The window procedure decides what closing does; a form hides itself.
  Event->ignore();
  Dispatch(WM_CLOSE, 0, 0);
}

WPARAM TWindowWidget::SizeKind() const {
  if (!isWindow())
    return SIZE_RESTORED;
  if (isMinimized())
    return SIZE_MINIMIZED;
  return isMaximized() ? SIZE_MAXIMIZED : SIZE_RESTORED;
}

}  // namespace zorv
