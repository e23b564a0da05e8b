#include "platform/windows/qt/Window.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QObject>
#include <QPainter>
#include <cmath>
#include <exception>

#include "platform/graphics/Bitmap.h"
#include "platform/graphics/DeviceContext.h"
#include "platform/windows/KeyState.h"
#include "platform/windows/qt/KeyWatcher.h"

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

// The message of a mouse event, or 0 for one the framework does not name.
uint32_t MouseMessageOf(const QMouseEvent* Event) {
  const bool Left = Event->button() == Qt::LeftButton;
  const bool Right = Event->button() == Qt::RightButton;
  switch (Event->type()) {
    case QEvent::MouseButtonPress:
      return Left ? WM_LBUTTONDOWN : Right ? WM_RBUTTONDOWN : 0;
    case QEvent::MouseButtonRelease:
      return Left ? WM_LBUTTONUP : Right ? WM_RBUTTONUP : 0;
    case QEvent::MouseButtonDblClick:
      // Qt reports the second press of a double click as the double click itself.
      return Left ? WM_LBUTTONDBLCLK : Right ? WM_RBUTTONDOWN : 0;
    case QEvent::MouseMove:
      return WM_MOUSEMOVE;
    default:
      return 0;
  }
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

TWindow::TWindow(HWND Handle, TWindowClient* Client, WNDPROC Proc)
    : FHandle(Handle), FClient(Client), FProc(Proc) {
  // The key state follows the keys wherever they go, also to the native widgets inside.
  WatchApplicationKeys();
}

TWindow::~TWindow() {
  UnregisterWindow(FHandle);
}

void TWindow::SetStyles(LONG_PTR Style, LONG_PTR ExStyle) {
  FStyle = Style & ~WS_CHILD;
  FExStyle = ExStyle;
}

TBitmapHandle* TWindow::GetSurface() {
  const double Ratio = GetPixelRatio();
  const QSize Client = GetClientSize();
  const QSize Size(static_cast<int>(std::lround(Client.width() * Ratio)),
                   static_cast<int>(std::lround(Client.height() * Ratio)));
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

void TWindow::Invalidate(const TRect* R, bool Erase) {
  if (!FClient)
    return;
  TUpdateRegion& Region = FClient->GetWindowUpdateRegion();
  if (R) {
    Region.Add(*R);
    const QRect Area = ToQRect(*R);
    RequestUpdate(&Area);
  } else {
    Region.AddAll();
    RequestUpdate(nullptr);
  }
  FEraseNeeded = FEraseNeeded || Erase;
}

LRESULT TWindow::Dispatch(uint32_t Msg, WPARAM WParam, LPARAM LParam) {
  const TDispatchScope Scope;
  try {
    return SendMessage(FHandle, Msg, WParam, LParam);
  } catch (...) {
    HandleWindowException(FClient);
    return 0;
  }
}

const QImage& TWindow::Render(const QRect& Area) {
  const QImage& Image = GetSurface()->Image;
  if (!FClient)
    return Image;
  // A window uncovered or moved back on screen with nothing waiting to be repainted shows the
  // picture its surface holds; anything else the backend repaints by itself (a window shown,
  // resized, restyled) is painted as if invalidated.
  TUpdateRegion& Region = FClient->GetWindowUpdateRegion();
  if (!FPictureKept || FEraseNeeded || !Region.IsEmpty()) {
    // The framework draws at one ratio at a time: this window's screen's, while it paints, so
    // that windows on screens of different ratios each get their own pixels.
    SetDevicePixelRatio(GetPixelRatio());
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
  return Image;
}

void TWindow::MouseEvent(const QMouseEvent* Event) {
  const uint32_t Msg = MouseMessageOf(Event);
  if (!Msg)
    return;
  const QPoint Position = Event->position().toPoint();
  Dispatch(Msg, KeyFlagsOf(Event->buttons(), Event->modifiers()),
           PointToLParam({Position.x(), Position.y()}));
}

void TWindow::KeyEvent(QKeyEvent* Event) {
  const bool Press = Event->type() == QEvent::KeyPress;
  const int Key = VirtualKeyOf(Event->key());
  if (!Key) {
    Event->ignore();
    return;
  }
  // A key held down repeats as presses only: it is released once, when let go.
  if (Press || !Event->isAutoRepeat())
    Dispatch(Press ? WM_KEYDOWN : WM_KEYUP, static_cast<WPARAM>(Key), 0);
}

void TWindow::Resized(WPARAM SizeKind) {
  // A backend may repeat the resize of a hidden window each time it renders it; only a new
  // size leaves new areas to erase.
  const QSize Before = FSurface.Image.size();
  if (GetSurface()->Image.size() != Before)
    FEraseNeeded = true;
  const QSize Size = GetClientSize();
  Dispatch(WM_SIZE, SizeKind,
           MakeLParam(static_cast<uint16_t>(Size.width()), static_cast<uint16_t>(Size.height())));
}

bool TWindow::TakeWindowEvent(QEvent* Event) {
  if (Event->type() == TPostedMessageEvent::Kind()) {
    const TMessage& Message = static_cast<TPostedMessageEvent*>(Event)->GetMessage();
    Dispatch(Message.Msg, Message.WParam, Message.LParam);
    return true;
  }
  if (Event->type() != QEvent::Timer)
    return false;
  const int QtId = static_cast<QTimerEvent*>(Event)->timerId();
  for (const auto& [Id, Running] : FTimers)
    if (Running == QtId) {
      Dispatch(WM_TIMER, Id, 0);
      return true;
    }
  return false;
}

bool TWindow::StartTimer(UINT_PTR Id, uint32_t Ms) {
  StopTimer(Id);
  const int QtId = GetEventTarget()->startTimer(static_cast<int>(Ms));
  if (QtId == 0)
    return false;
  FTimers[Id] = QtId;
  return true;
}

bool TWindow::StopTimer(UINT_PTR Id) {
  const auto Found = FTimers.find(Id);
  if (Found == FTimers.end())
    return false;
  GetEventTarget()->killTimer(Found->second);
  FTimers.erase(Found);
  return true;
}

void TWindow::Detach() {
  for (const auto& [Id, QtId] : FTimers)
    GetEventTarget()->killTimer(QtId);
  FTimers.clear();
  FClient = nullptr;
  FProc = nullptr;
  SetShown(false);
}

}  // namespace zorv
