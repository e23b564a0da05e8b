#include "platform/windows/qt/WindowWidget.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <cmath>
#include <exception>

#include "platform/graphics/Bitmap.h"
#include "platform/graphics/DeviceContext.h"
#include "platform/windows/KeyState.h"
#include "platform/windows/qt/KeyWatcher.h"
#include "platform/windows/qt/LockIndicators.h"

namespace zorv {

namespace {

WPARAM KeyFlagsOf(Qt::MouseButtons Buttons, Qt::KeyboardModifiers Modifiers) {
  WPARAM Flags = 0;
  if (Buttons & Qt::LeftButton)
    Flags |= MK_LBUTTON;
  if (Buttons & Qt::RightButton)
    Flags |= MK_RBUTTON;
  if (Buttons & Qt::MiddleButton)
    Flags |= MK_MBUTTON;
  if (Modifiers & Qt::ShiftModifier)
    Flags |= MK_SHIFT;
  if (Modifiers & Qt::ControlModifier)
    Flags |= MK_CONTROL;
  return Flags;
}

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

// The handler of exceptions that window procedures raise; none until the application sets it.
TWindowExceptionHandler ExceptionHandler = nullptr;

void HandleWindowException(TWindowClient* Client) noexcept {
  if (!ExceptionHandler)
    std::terminate();
  ExceptionHandler(Client);
}

}  // namespace

void SetWindowExceptionHandler(TWindowExceptionHandler Handler) {
  ExceptionHandler = Handler;
}

// The virtual key of a Qt key, or 0 for a key the framework does not name. Letters and digits
// have the same codes in both.
int VirtualKeyOf(int Key) {
  switch (Key) {
    case Qt::Key_Insert:
      return VK_INSERT;
    case Qt::Key_CapsLock:
      return VK_CAPITAL;
    case Qt::Key_NumLock:
      return VK_NUMLOCK;
    case Qt::Key_Shift:
      return VK_SHIFT;
    case Qt::Key_Control:
      return VK_CONTROL;
    case Qt::Key_Alt:
      return VK_MENU;
    case Qt::Key_Escape:
      return VK_ESCAPE;
    default:
      break;
  }
  const bool Letter = Key >= Qt::Key_A && Key <= Qt::Key_Z;
  const bool Digit = Key >= Qt::Key_0 && Key <= Qt::Key_9;
  return Letter || Digit ? Key : 0;
}

QEvent::Type TPostedMessageEvent::Kind() {
  static const auto Type = static_cast<QEvent::Type>(QEvent::registerEventType());
  return Type;
}

TWindowWidget::TWindowWidget(HWND Handle, TWindowClient* Client, WNDPROC Proc, QWidget* Parent)
    : QWidget(Parent), FHandle(Handle), FClient(Client), FProc(Proc) {
  // The surface covers the whole widget, so Qt need not clear it before a paint.
  setAttribute(Qt::WA_OpaquePaintEvent);
  // Moves without a button held are messages too: hints follow them.
  setMouseTracking(true);
  // The framework places and mirrors its controls itself, by their reading direction; the Qt
  // widgets inside its windows must not mirror themselves on the application's direction (as
  // -reverse sets it), or a tab bar laid out left to right would draw its tabs at the right.
  if (!Parent)
    setLayoutDirection(Qt::LeftToRight);
  // The key state follows the keys wherever they go, also to the native widgets inside.
  WatchApplicationKeys();
}

TWindowWidget::~TWindowWidget() {
  UnregisterWindow(FHandle);
}

void TWindowWidget::SetStyles(LONG_PTR Style, LONG_PTR ExStyle) {
  FStyle = Style & ~WS_CHILD;
  FExStyle = ExStyle;
  const Qt::WindowFlags Frame = FrameOf(FStyle, FExStyle);
  if (!isWindow() || FFrame == Frame)
    return;
  FFrame = Frame;
  setWindowFlags(Frame);
}

TBitmapHandle* TWindowWidget::GetSurface() {
  const double Ratio = devicePixelRatioF();
  const QSize Size(static_cast<int>(std::lround(width() * Ratio)),
                   static_cast<int>(std::lround(height() * Ratio)));
  QImage& Image = FSurface.Image;
  if (Image.size() == Size && Image.devicePixelRatio() == Ratio)
    return &FSurface;
  QImage Resized(Size, QImage::Format_RGB32);
  Resized.setDevicePixelRatio(Ratio);
  if (!Resized.isNull()) {
    // What was drawn stays where it was; the rest waits for the erase that a resize asks for.
    Resized.fill(Qt::white);
    if (!Image.isNull()) {
      QPainter Painter(&Resized);
      Painter.drawImage(QPoint(0, 0), Image);
    }
  }
  Image = std::move(Resized);
  FPictureKept = false;
  return &FSurface;
}

void TWindowWidget::Invalidate(const TRect* R, bool Erase) {
  if (!FClient)
    return;
  TUpdateRegion& Region = FClient->GetWindowUpdateRegion();
  if (R) {
    Region.Add(*R);
    update(ToQRect(*R));
  } else {
    Region.AddAll();
    update();
  }
  FEraseNeeded = FEraseNeeded || Erase;
}

LRESULT TWindowWidget::Dispatch(uint32_t Msg, WPARAM WParam, LPARAM LParam) {
  try {
    return SendMessage(FHandle, Msg, WParam, LParam);
  } catch (...) {
    HandleWindowException(FClient);
    return 0;
  }
}

bool TWindowWidget::StartTimer(UINT_PTR Id, uint32_t Ms) {
  StopTimer(Id);
  const int QtId = startTimer(static_cast<int>(Ms));
  if (QtId == 0)
    return false;
  FTimers[Id] = QtId;
  return true;
}

bool TWindowWidget::StopTimer(UINT_PTR Id) {
  const auto Found = FTimers.find(Id);
  if (Found == FTimers.end())
    return false;
  killTimer(Found->second);
  FTimers.erase(Found);
  return true;
}

void TWindowWidget::Detach() {
  for (const auto& [Id, QtId] : FTimers)
    killTimer(QtId);
  FTimers.clear();
  FClient = nullptr;
  FProc = nullptr;
  hide();
}

bool TWindowWidget::event(QEvent* Event) {
  ++DispatchDepth;
  struct TDepth {
    ~TDepth() { --DispatchDepth; }
  } Depth;
  switch (Event->type()) {
    case QEvent::WindowActivate:
    case QEvent::FocusIn:
      LockIndicatorsMayHaveChanged();
      break;
    case QEvent::Leave:
      Dispatch(CM_MOUSELEAVE, 0, 0);
      break;
    case QEvent::ToolTip:
      // The framework's hint handling decides what shows, and when.
      if (FClient) {
        const QPoint Position = static_cast<QHelpEvent*>(Event)->pos();
        TMessage Move{WM_MOUSEMOVE, 0, PointToLParam({Position.x(), Position.y()}), 0};
        FClient->WindowHintRequest(Move);
      }
      return true;
    case QEvent::LanguageChange:
      // The framework's controls take their new texts themselves and repaint what changed; Qt
      // would repaint the whole widget. The Qt widgets inside still hear of it.
      for (QObject* Child : children())
        QCoreApplication::sendEvent(Child, Event);
      return true;
    default:
      if (Event->type() == TPostedMessageEvent::Kind()) {
        const TMessage& Message = static_cast<TPostedMessageEvent*>(Event)->GetMessage();
        Dispatch(Message.Msg, Message.WParam, Message.LParam);
        return true;
      }
  }
  return QWidget::event(Event);
}

void TWindowWidget::paintEvent(QPaintEvent* Event) {
  if (!FClient)
    return;
  const QImage& Image = GetSurface()->Image;
  const QRect Area = Event->rect();
  // A window uncovered or moved back on screen with nothing waiting to be repainted shows the
  // picture its surface holds; anything else Qt repaints by itself (a window shown, resized,
  // restyled) is painted as if invalidated.
  TUpdateRegion& Region = FClient->GetWindowUpdateRegion();
  if (!FPictureKept || FEraseNeeded || !Region.IsEmpty()) {
    // The framework draws at one ratio at a time: this window's screen's, while it paints, so
    // that windows on screens of different ratios each get their own pixels.
    SetDevicePixelRatio(devicePixelRatioF());
    Region.Add({Area.left(), Area.top(), Area.right() + 1, Area.bottom() + 1});
    if (FEraseNeeded) {
      FEraseNeeded = false;
      HDC DC = GetWindowDC(FHandle);
      Dispatch(WM_ERASEBKGND, reinterpret_cast<WPARAM>(DC), 0);
      ReleaseDC(FHandle, DC);
    }
    Dispatch(WM_PAINT, 0, 0);
    FPictureKept = true;
  }
  const double Ratio = Image.devicePixelRatio();
  QPainter Painter(this);
  Painter.drawImage(
      QPointF(Area.topLeft()), Image,
      QRectF(Area.x() * Ratio, Area.y() * Ratio, Area.width() * Ratio, Area.height() * Ratio));
}

void TWindowWidget::resizeEvent(QResizeEvent*) {
  // Qt repeats the resize of a hidden window each time it renders it; only a new size leaves
  // new areas to erase.
  const QSize Before = FSurface.Image.size();
  if (GetSurface()->Image.size() != Before)
    FEraseNeeded = true;
  Dispatch(WM_SIZE, SizeKind(),
           MakeLParam(static_cast<uint16_t>(width()), static_cast<uint16_t>(height())));
}

void TWindowWidget::moveEvent(QMoveEvent*) {
  Dispatch(WM_MOVE, 0, PointToLParam({x(), y()}));
}

void TWindowWidget::changeEvent(QEvent* Event) {
  QWidget::changeEvent(Event);
  switch (Event->type()) {
    // What the window is painted with changed: the picture its surface holds is out of date.
    case QEvent::PaletteChange:
    case QEvent::StyleChange:
    case QEvent::FontChange:
    case QEvent::EnabledChange:
      FPictureKept = false;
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

void TWindowWidget::mousePressEvent(QMouseEvent* Event) {
  if (Event->button() == Qt::LeftButton)
    MouseMessage(WM_LBUTTONDOWN, Event);
  else if (Event->button() == Qt::RightButton)
    MouseMessage(WM_RBUTTONDOWN, Event);
}

void TWindowWidget::mouseReleaseEvent(QMouseEvent* Event) {
  if (Event->button() == Qt::LeftButton)
    MouseMessage(WM_LBUTTONUP, Event);
  else if (Event->button() == Qt::RightButton)
    MouseMessage(WM_RBUTTONUP, Event);
}

void TWindowWidget::mouseDoubleClickEvent(QMouseEvent* Event) {
  // Qt reports the second press of a double click as the double click itself.
  if (Event->button() == Qt::LeftButton)
    MouseMessage(WM_LBUTTONDBLCLK, Event);
  else if (Event->button() == Qt::RightButton)
    MouseMessage(WM_RBUTTONDOWN, Event);
}

void TWindowWidget::mouseMoveEvent(QMouseEvent* Event) {
  MouseMessage(WM_MOUSEMOVE, Event);
}

void TWindowWidget::MouseMessage(uint32_t Msg, const QMouseEvent* Event) {
  const QPoint Position = Event->position().toPoint();
  Dispatch(Msg, KeyFlagsOf(Event->buttons(), Event->modifiers()),
           PointToLParam({Position.x(), Position.y()}));
}

void TWindowWidget::keyPressEvent(QKeyEvent* Event) {
  KeyMessage(WM_KEYDOWN, Event);
}

void TWindowWidget::keyReleaseEvent(QKeyEvent* Event) {
  // A key held down repeats as presses only: it is released once, when let go.
  if (!Event->isAutoRepeat())
    KeyMessage(WM_KEYUP, Event);
}

void TWindowWidget::KeyMessage(uint32_t Msg, QKeyEvent* Event) {
  const int Key = VirtualKeyOf(Event->key());
  if (!Key) {
    Event->ignore();
    return;
  }
  Dispatch(Msg, static_cast<WPARAM>(Key), 0);
}

void TWindowWidget::timerEvent(QTimerEvent* Event) {
  for (const auto& [Id, QtId] : FTimers)
    if (QtId == Event->timerId()) {
      Dispatch(WM_TIMER, Id, 0);
      return;
    }
}

WPARAM TWindowWidget::SizeKind() const {
  if (!isWindow())
    return SIZE_RESTORED;
  if (isMinimized())
    return SIZE_MINIMIZED;
  return isMaximized() ? SIZE_MAXIMIZED : SIZE_RESTORED;
}

}  // namespace zorv
