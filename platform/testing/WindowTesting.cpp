/*
 * Plays the user towards live windows by building Qt events for their widgets, and reads back what
 * those windows show. The window functions first turn their handle into a widget through WidgetOf,
 * which throws for a dead one. Mouse input keeps state between calls: a press remembers its
 * widget, and later drags and the release go there. Activation takes the window system's event
 * queue instead and flushes it before returning. The popup functions work on whichever popup is
 * active and count entries through the same filter, so a caption's index is also the index to
 * click. TWindowSpy sits in front of a window's procedure and logs messages before they are
 * handled.
 */
#include "platform/testing/WindowTesting.h"

#include <qpa/qwindowsysteminterface.h>
#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMetaEnum>
#include <QMouseEvent>
#include <QPointer>
#include <QResizeEvent>
#include <QScreen>
#include <QToolTip>
#include <cstdlib>
#include <utility>

#include "platform/testing/qt/InputTesting.h"
#include "platform/windows/qt/WindowWidget.h"

namespace zorv {

namespace {

Qt::MouseButton QtButtonOf(TMouseButton Button) {
  switch (Button) {
    case mbRight:
      return Qt::RightButton;
    case mbMiddle:
      return Qt::MiddleButton;
    default:
      return Qt::LeftButton;
  }
}

// Only the mouse buttons in Shift count here; ModifiersOf reads the keys from the same set.
Qt::MouseButtons HeldButtonsOf(TShiftState Shift) {
  Qt::MouseButtons Buttons;
  if (Shift.Contains(ssLeft))
    Buttons |= Qt::LeftButton;
  if (Shift.Contains(ssRight))
    Buttons |= Qt::RightButton;
  if (Shift.Contains(ssMiddle))
    Buttons |= Qt::MiddleButton;
  return Buttons;
}

// With a submenu open this is the submenu, as the topmost popup. A popup of another kind, such as
// a combo box's list, gives null.
QMenu* ShowingMenu() {
  return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

// Hidden actions take no index, but visible separators do: for Open, a hidden entry, a separator
// and Close, Close is 2.
std::vector<QAction*> VisibleActions(const QMenu& Menu) {
  std::vector<QAction*> Result;
  for (QAction* Action : Menu.actions())
    if (Action->isVisible())
      Result.push_back(Action);
  return Result;
}

}  // namespace

TWindowWidget& WidgetOf(HWND Wnd) {
  TWindowWidget* Widget = WindowWidgetOf(Wnd);
  if (!Widget)
    throw EInvalidOperation("Not a live window");
  return *Widget;
}

Qt::KeyboardModifiers ModifiersOf(TShiftState Shift) {
  Qt::KeyboardModifiers Modifiers;
  if (Shift.Contains(ssShift))
    Modifiers |= Qt::ShiftModifier;
  if (Shift.Contains(ssCtrl))
    Modifiers |= Qt::ControlModifier;
  if (Shift.Contains(ssAlt))
    Modifiers |= Qt::AltModifier;
  return Modifiers;
}

void SendMouseInput(HWND Wnd, TMouseAction Action, TMouseButton Button, TPoint Point,
                    TShiftState Shift) {
  TWindowWidget& Widget = WidgetOf(Wnd);
  const QPointF Local(Point.X, Point.Y);
  const QPointF Global = Widget.mapToGlobal(Local);
  // The pointer moves with the event, as a user's mouse does, so code that asks where the
  // cursor is (a click handler, say) sees the same point.
  QCursor::setPos(Global.toPoint());
  const Qt::MouseButton QtButton = QtButtonOf(Button);
  // These defaults describe a move: no button changes, and those in Shift stay held. As Qt
  // expects, a press counts its own button as held and a release no longer does, so a left press
  // carries Left and Left, its release Left and none.
  QEvent::Type Type = QEvent::MouseMove;
  Qt::MouseButton Changed = Qt::NoButton;
  Qt::MouseButtons Held = HeldButtonsOf(Shift);
  switch (Action) {
    case maPress:
      Type = QEvent::MouseButtonPress;
      Changed = QtButton;
      Held |= QtButton;
      break;
    case maDoubleClick:
      Type = QEvent::MouseButtonDblClick;
      Changed = QtButton;
      Held |= QtButton;
      break;
    case maRelease:
      Type = QEvent::MouseButtonRelease;
      Changed = QtButton;
      Held &= ~Qt::MouseButtons(QtButton);
      break;
    case maMove:
      break;
  }
  // Like the window system, the event goes to the widget under the pointer (a native button
  // inside a control's window, say), and while a button is held to the widget that was pressed.
  static QPointer<QWidget> Grabber;
  // A move counts as dragging only when Shift names a held button, so the moves of a drag must
  // pass ssLeft or the like. If the pressed widget has died, the QPointer is null and the widget
  // under the point is used instead.
  const bool Dragging =
      Type == QEvent::MouseButtonRelease || (Type == QEvent::MouseMove && Held != Qt::NoButton);
  QWidget* Target = Dragging ? Grabber.data() : nullptr;
  if (!Target) {
    QWidget* Child = Widget.childAt(Local.toPoint());
    Target = Child ? Child : &Widget;
  }
  if (Type == QEvent::MouseButtonPress)
    Grabber = Target;
  if (Type == QEvent::MouseButtonRelease)
    Grabber = nullptr;
  // Local belongs to the window, so the position is worked out anew for the target: for a child at
  // (10, 5), the window's point (12, 9) becomes (2, 4).
  QMouseEvent Event(Type, Target->mapFromGlobal(Global), Global, Changed, Held, ModifiersOf(Shift));
  QCoreApplication::sendEvent(Target, &Event);
}

void SendKeyInput(HWND Wnd, const std::string& KeyName, bool Pressed, bool AutoRepeat) {
  bool Known = false;
  const int Key = QMetaEnum::fromType<Qt::Key>().keyToValue(KeyName.c_str(), &Known);
  if (!Known)
    throw EInvalidOperation("Unknown key " + KeyName);
  // The event carries no text and no modifiers, so a widget that inserts what a key event's text
  // holds gets nothing to insert. It goes to the window's own widget, wherever the focus is.
  QKeyEvent Event(Pressed ? QEvent::KeyPress : QEvent::KeyRelease, Key, Qt::NoModifier, QString(),
                  AutoRepeat);
  QCoreApplication::sendEvent(&WidgetOf(Wnd), &Event);
}

void SendToolTipRequest(HWND Wnd, TPoint Point) {
  TWindowWidget& Widget = WidgetOf(Wnd);
  const QPoint Local(Point.X, Point.Y);
  QHelpEvent Event(QEvent::ToolTip, Local, Widget.mapToGlobal(Local));
  QCoreApplication::sendEvent(&Widget, &Event);
}

void ResizeWindowAsUser(HWND Wnd, int32_t Width, int32_t Height) {
  WidgetOf(Wnd).resize(Width, Height);
}

// The widget receives a close event and may refuse it, so the window can still be showing
// afterwards.
void CloseWindowAsUser(HWND Wnd) {
  WidgetOf(Wnd).close();
}

void ActivateWindowAsUser(HWND Wnd) {
  QWidget* Window = WidgetOf(Wnd).window();
  // Showing comes first because a top-level widget may have no window handle before that, and
  // activating a null handle means that no window is active.
  Window->show();
  QWindowSystemInterface::handleWindowActivated(Window->windowHandle(),
                                                Qt::ActiveWindowFocusReason);
  QWindowSystemInterface::flushWindowSystemEvents();
}

void DeactivateWindowsAsUser() {
  QWindowSystemInterface::handleWindowActivated(nullptr, Qt::ActiveWindowFocusReason);
  QWindowSystemInterface::flushWindowSystemEvents();
}

bool WindowShowing(HWND Wnd) {
  // Qt also calls a window visible while others cover it.
  return WidgetOf(Wnd).isVisible();
}

std::string WindowTitle(HWND Wnd) {
  return WidgetOf(Wnd).windowTitle().toStdString();
}

bool WindowUserSizeable(HWND Wnd) {
  const TWindowWidget& Widget = WidgetOf(Wnd);
  // One differing dimension is enough: limits of 300 x 200 and 300 x 400 give true, equal limits
  // false.
  return Widget.minimumSize() != Widget.maximumSize();
}

std::string WindowCursorName(HWND Wnd) {
  return QMetaEnum::fromType<Qt::CursorShape>().valueToKey(WidgetOf(Wnd).cursor().shape());
}

TColorRef WindowScreenPixel(HWND Wnd, TPoint Point) {
  // The widget is rendered afresh with its children, so windows lying over it do not show, unlike
  // in CountScreenPixels.
  const QImage Shown = WidgetOf(Wnd).grab().toImage();
  const QColor Color = Shown.pixelColor(Point.X, Point.Y);
  return RGB(static_cast<uint8_t>(Color.red()), static_cast<uint8_t>(Color.green()),
             static_cast<uint8_t>(Color.blue()));
}

std::vector<TColorRef> WindowScreenPixels(HWND Wnd) {
  // In this format each row is an array of QRgb, which the cast below relies on. Pixel (X, Y) ends
  // up at Y * width + X, counted in device pixels: 100 x 50 at a ratio of 2 gives 20000 entries.
  const QImage Shown = WidgetOf(Wnd).grab().toImage().convertToFormat(QImage::Format_RGB32);
  std::vector<TColorRef> Result;
  Result.reserve(static_cast<size_t>(Shown.width()) * static_cast<size_t>(Shown.height()));
  for (int Y = 0; Y < Shown.height(); ++Y) {
    const auto* Row = reinterpret_cast<const QRgb*>(Shown.constScanLine(Y));
    for (int X = 0; X < Shown.width(); ++X)
      Result.push_back(RGB(static_cast<uint8_t>(qRed(Row[X])), static_cast<uint8_t>(qGreen(Row[X])),
                           static_cast<uint8_t>(qBlue(Row[X]))));
  }
  return Result;
}

void ExposeWindowAsUser(HWND Wnd) {
  // Unlike update(), this paints before it returns, so the caller can check the result at once.
  WidgetOf(Wnd).repaint();
}

int CountScreenPixels(HWND Wnd, const TRect& Area, TColorRef Color) {
  TWindowWidget& Widget = WidgetOf(Wnd);
  const QPoint Origin = Widget.mapToGlobal(QPoint(Area.Left, Area.Top));
  QScreen* Screen = Widget.screen();
  // The grab takes coordinates relative to the screen: with a screen starting at x = 1920, a
  // global 2000 becomes 80.
  const QImage Shot =
      Screen
          ->grabWindow(0, Origin.x() - Screen->geometry().x(), Origin.y() - Screen->geometry().y(),
                       Area.Width(), Area.Height())
          .toImage();
  // Text is antialiased, so the pixels of a stroke come close to its colour without always
  // reaching it exactly.
  constexpr int Tolerance = 40;
  // Each channel must be near on its own: for black, (40, 40, 40) still counts and (41, 0, 0) does
  // not.
  auto Near = [&](QColor Shown) {
    return std::abs(Shown.red() - GetRValue(Color)) <= Tolerance &&
           std::abs(Shown.green() - GetGValue(Color)) <= Tolerance &&
           std::abs(Shown.blue() - GetBValue(Color)) <= Tolerance;
  };
  int Count = 0;
  for (int Y = 0; Y < Shot.height(); ++Y)
    for (int X = 0; X < Shot.width(); ++X)
      Count += Near(Shot.pixelColor(X, Y));
  return Count;
}

std::optional<std::string> ShowingToolTip() {
  if (!QToolTip::isVisible())
    return std::nullopt;
  return QToolTip::text().toStdString();
}

std::vector<std::string> ShowingPopupMenu() {
  std::vector<std::string> Captions;
  // Captions keep their '&' marks, so a test compares with "&Open" rather than "Open".
  if (const QMenu* Menu = ShowingMenu())
    for (const QAction* Action : VisibleActions(*Menu))
      Captions.push_back(Action->text().toStdString());
  return Captions;
}

void ClickPopupMenuEntry(int Index) {
  QMenu* Menu = ShowingMenu();
  if (!Menu)
    throw EInvalidOperation("No popup menu shows");
  const std::vector<QAction*> Actions = VisibleActions(*Menu);
  if (Index < 0 || Index >= static_cast<int>(Actions.size()))
    throw EInvalidOperation("No such menu entry");
  const QPointF Center = Menu->actionGeometry(Actions[static_cast<size_t>(Index)]).center();
  const QPointF Global = Menu->mapToGlobal(Center);
  // The user points at the entry first: a menu takes a release where the mouse never moved
  // since it opened for the end of the click that opened it.
  QCursor::setPos(Global.toPoint());
  QMouseEvent Move(QEvent::MouseMove, Center, Global, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(Menu, &Move);
  QMouseEvent Press(QEvent::MouseButtonPress, Center, Global, Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QCoreApplication::sendEvent(Menu, &Press);
  // A menu triggers its entry on the release, which is sent synchronously, so directly connected
  // handlers have run when this returns.
  QMouseEvent Release(QEvent::MouseButtonRelease, Center, Global, Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  QCoreApplication::sendEvent(Menu, &Release);
}

void ClosePopups() {
  // Closing a submenu can leave its parent menu as the active popup, hence the loop.
  while (QWidget* Popup = QApplication::activePopupWidget())
    Popup->close();
  QToolTip::hideText();
}

TWindowSpy::TWindowSpy(HWND Wnd, std::function<bool(const TMessage&)> Swallow)
    : FWnd(Wnd), FSwallow(std::move(Swallow)) {
  // The procedure captures this spy's address, which is why the class cannot be copied.
  FProc = MakeObjectInstance([this](TMessage& M) { Receive(M); });
  FOld = SetWindowLong(FWnd, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(FProc));
}

TWindowSpy::~TWindowSpy() {
  // A procedure installed after the spy's would be lost if FOld were put back regardless.
  if (GetWindowLong(FWnd, GWL_WNDPROC) == reinterpret_cast<LONG_PTR>(FProc))
    SetWindowLong(FWnd, GWL_WNDPROC, FOld);
  FreeObjectInstance(FProc);
}

// The messages come in order of arrival, as copies made before handling, so their Result is not
// the window's answer.
std::vector<TMessage> TWindowSpy::Of(uint32_t Msg) const {
  std::vector<TMessage> Result;
  for (const TMessage& M : Received)
    if (M.Msg == Msg)
      Result.push_back(M);
  return Result;
}

void TWindowSpy::Receive(TMessage& M) {
  // Recording comes first so that swallowed messages are counted too, and so that a message
  // precedes those its handling sends to the same window.
  Received.push_back(M);
  if (FSwallow && FSwallow(M))
    return;
  M.Result = CallWindowProc(reinterpret_cast<WNDPROC>(FOld), FWnd, M.Msg, M.WParam, M.LParam);
}

}  // namespace zorv
