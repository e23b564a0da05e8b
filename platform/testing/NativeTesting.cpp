/*
 * Plays the user on the real Qt widgets inside a control's window and reports what they show.
 * Mouse and key events are sent straight to the widget under the point or with the focus, so their
 * handlers have run when the call returns. Rectangles have exclusive right and bottom edges; those
 * of drop-down items are in the coordinates of the list's viewport. A drop-down list has to be
 * open before its items are measured or chosen, and the answer to a modal dialog has to be queued
 * before the code that opens the dialog, since that code blocks.
 */
#include "platform/testing/NativeTesting.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFontDialog>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMetaEnum>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <QTabBar>
#include <QTimer>
#include <functional>

#include "platform/testing/qt/InputTesting.h"
#include "platform/windows/qt/WindowWidget.h"

// Qt's own test support sends a key press through the application's shortcuts with this
// function, which Qt's GUI library exports.
Q_GUI_EXPORT bool qt_sendShortcutOverrideEvent(QObject* o, ulong timestamp, int k,
                                               Qt::KeyboardModifiers mods, const QString& text,
                                               bool autorep, ushort count);

namespace zorv {

namespace {

template <class W>
W& ChildOf(HWND Wnd) {
  W* Child = WidgetOf(Wnd).findChild<W*>();
  if (!Child)
    throw EInvalidOperation("The window holds no such widget");
  return *Child;
}

// The innermost widget at the client point Point of the window.
QWidget& WidgetAt(HWND Wnd, TPoint Point) {
  TWindowWidget& Window = WidgetOf(Wnd);
  QWidget* Child = Window.childAt(Point.X, Point.Y);
  return Child ? *Child : Window;
}

// Held is the state after the event, as Qt reports it: the button is in it on a press and gone
// from it on the release. A move changes no button, so its Button is NoButton.
void SendMouse(QWidget& Target, QEvent::Type Type, QPointF Local, Qt::MouseButton Button,
               Qt::MouseButtons Held) {
  QMouseEvent Event(Type, Local, Target.mapToGlobal(Local), Button, Held, Qt::NoModifier);
  QCoreApplication::sendEvent(&Target, &Event);
}

void ClickWidget(QWidget& Target, QPointF Local) {
  SendMouse(Target, QEvent::MouseButtonPress, Local, Qt::LeftButton, Qt::LeftButton);
  SendMouse(Target, QEvent::MouseButtonRelease, Local, Qt::LeftButton, Qt::NoButton);
}

QPointF LocalPoint(HWND Wnd, const QWidget& Target, TPoint Point) {
  return Target.mapFrom(&WidgetOf(Wnd), QPointF(Point.X, Point.Y));
}

TShownImage ImageOf(QWidget& Widget) {
  const QImage Shown = Widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
  const double Ratio = Shown.devicePixelRatio();
  TShownImage Result{Widget.width(), Widget.height(), {}};
  for (int Y = 0; Y < Result.Height; ++Y)
    for (int X = 0; X < Result.Width; ++X) {
      // The grab has device pixels while the result has one entry for each logical pixel, row by
      // row: at a ratio of 2, the point (3, 1) is read from (6, 2).
      const QRgb Pixel = Shown.pixel(static_cast<int>(X * Ratio), static_cast<int>(Y * Ratio));
      Result.Pixels.push_back(RGB(static_cast<uint8_t>(qRed(Pixel)),
                                  static_cast<uint8_t>(qGreen(Pixel)),
                                  static_cast<uint8_t>(qBlue(Pixel))));
    }
  return Result;
}

QAbstractItemView& DropDownView() {
  QWidget* Popup = QApplication::activePopupWidget();
  auto* View = Popup ? Popup->findChild<QAbstractItemView*>() : nullptr;
  if (!View)
    throw EInvalidOperation("No drop-down list shows");
  return *View;
}

QRect ItemRect(QAbstractItemView& View, int Index) {
  const QModelIndex Item = View.model()->index(Index, 0);
  if (!Item.isValid())
    throw EInvalidOperation("No such item");
  return View.visualRect(Item);
}

// Runs Answer on the next modal dialog of class D once its own event loop runs. The dialog is
// looked for on every turn of that loop, a bounded number of times.
template <class D>
void AnswerNextModal(std::function<void(D&)> Answer, int Turns = 1000) {
  // The timer only queues the look and the call returns at once, so the dialog can be opened
  // afterwards. Each miss queues another look with one turn less; from 1000 that makes at most
  // 1001 looks, after which Answer is dropped without an error.
  QTimer::singleShot(0, [Answer = std::move(Answer), Turns] {
    if (auto* Dialog = qobject_cast<D*>(QApplication::activeModalWidget()))
      Answer(*Dialog);
    else if (Turns > 0)
      AnswerNextModal<D>(Answer, Turns - 1);
  });
}

}  // namespace

void ActivateFormOf(HWND Wnd) {
  QWidget* Form = WidgetOf(Wnd).window();
  // activateWindow only asks the window system; setActiveWindow makes the form active within Qt
  // without waiting for it.
  Form->activateWindow();
  QApplication::setActiveWindow(Form);
}

void ClickAsUser(HWND Wnd, TPoint Point) {
  QWidget& Target = WidgetAt(Wnd, Point);
  ClickWidget(Target, LocalPoint(Wnd, Target, Point));
}

void DragAsUser(HWND Wnd, TPoint From, TPoint To) {
  QWidget& Target = WidgetAt(Wnd, From);
  const QPointF Start = LocalPoint(Wnd, Target, From);
  const QPointF End = LocalPoint(Wnd, Target, To);
  SendMouse(Target, QEvent::MouseButtonPress, Start, Qt::LeftButton, Qt::LeftButton);
  constexpr int Steps = 4;
  // Four equal moves, the last at End: a drag from x 0 to 100 passes 25, 50, 75 and 100. They go
  // to the pressed widget even beyond its edges, as under Qt's mouse grab.
  for (int I = 1; I <= Steps; ++I)
    SendMouse(Target, QEvent::MouseMove, Start + (End - Start) * I / Steps, Qt::NoButton,
              Qt::LeftButton);
  SendMouse(Target, QEvent::MouseButtonRelease, End, Qt::LeftButton, Qt::NoButton);
}

bool FocusAsUser(HWND Wnd) {
  // Focus takes effect only in the active window, so the form is activated first.
  ActivateFormOf(Wnd);
  TWindowWidget& Window = WidgetOf(Wnd);
  Window.setFocus(Qt::MouseFocusReason);
  return Window.hasFocus();
}

void TypeAsUser(const std::string& Text) {
  QWidget* Target = QApplication::focusWidget();
  if (!Target)
    throw EInvalidOperation("No widget has the keyboard focus");
  // Each UTF-16 unit gets its own press and release and travels as the event's text: 'a' goes as
  // key 0x41 with text "a", '.' as Key_unknown with text ".".
  for (const QChar Character : QString::fromStdString(Text)) {
    // Letters, digits and the space have the key codes of their upper-case characters.
    const QChar Upper = Character.toUpper();
    const int Key = Upper.unicode() < 0x80 && (Upper.isLetterOrNumber() || Upper.isSpace())
                        ? static_cast<int>(Upper.unicode())
                        : static_cast<int>(Qt::Key_unknown);
    for (QEvent::Type Type : {QEvent::KeyPress, QEvent::KeyRelease}) {
      QKeyEvent Event(Type, Key, Qt::NoModifier, QString(Character));
      QCoreApplication::sendEvent(Target, &Event);
    }
  }
}

void PressKeyAsUser(HWND Wnd, const std::string& KeyName, TShiftState Shift) {
  bool Known = false;
  const int Key = QMetaEnum::fromType<Qt::Key>().keyToValue(KeyName.c_str(), &Known);
  if (!Known)
    throw EInvalidOperation("Unknown key " + KeyName);
  QWidget* Target = QApplication::focusWidget();
  if (!Target)
    Target = &WidgetOf(Wnd);
  const Qt::KeyboardModifiers Modifiers = ModifiersOf(Shift);
  // True means a shortcut took the key, so the widget must not get the press as well.
  if (qt_sendShortcutOverrideEvent(Target, 0, Key, Modifiers, QString(), false, 1))
    return;
  for (QEvent::Type Type : {QEvent::KeyPress, QEvent::KeyRelease}) {
    QKeyEvent Event(Type, Key, Modifiers);
    QCoreApplication::sendEvent(Target, &Event);
  }
}

TRect ScrollThumbRect(HWND Wnd) {
  const auto& Bar = ChildOf<QScrollBar>(Wnd);
  // QScrollBar's own initStyleOption is protected, so the option is filled here from the bar's
  // public properties.
  QStyleOptionSlider Option;
  Option.initFrom(&Bar);
  Option.subControls = QStyle::SC_All;
  Option.orientation = Bar.orientation();
  Option.minimum = Bar.minimum();
  Option.maximum = Bar.maximum();
  Option.sliderPosition = Bar.sliderPosition();
  Option.sliderValue = Bar.value();
  Option.singleStep = Bar.singleStep();
  Option.pageStep = Bar.pageStep();
  Option.upsideDown = Bar.invertedAppearance();
  if (Bar.orientation() == Qt::Horizontal)
    Option.state |= QStyle::State_Horizontal;
  const QRect Thumb =
      Bar.style()
          ->subControlRect(QStyle::CC_ScrollBar, &Option, QStyle::SC_ScrollBarSlider, &Bar)
          .translated(Bar.pos());
  // QRect's right() is left + width - 1, so a thumb at 10 of width 20 gives 29, and the added 1
  // makes the edge exclusive, 30.
  return {Thumb.left(), Thumb.top(), Thumb.right() + 1, Thumb.bottom() + 1};
}

TRect TabRect(HWND Wnd, int Index) {
  const auto& Tabs = ChildOf<QTabBar>(Wnd);
  const QRect Tab = Tabs.tabRect(Index).translated(Tabs.pos());
  return {Tab.left(), Tab.top(), Tab.right() + 1, Tab.bottom() + 1};
}

TShownImage ShownImage(HWND Wnd) {
  return ImageOf(WidgetOf(Wnd));
}

TShownImage DropDownAsUser(HWND Wnd) {
  ChildOf<QComboBox>(Wnd).showPopup();
  // Pending events are run so that the opened list is up to date before its image is taken.
  QApplication::processEvents();
  return ImageOf(*DropDownView().viewport());
}

TRect DropDownItemRect(int Index) {
  const QRect Item = ItemRect(DropDownView(), Index);
  return {Item.left(), Item.top(), Item.right() + 1, Item.bottom() + 1};
}

void ChooseDropDownItem(int Index) {
  QAbstractItemView& View = DropDownView();
  // An item view takes mouse events on its viewport, whose coordinates visualRect uses too.
  ClickWidget(*View.viewport(), ItemRect(View, Index).center());
}

void AnswerNextMessageBox(TMessageBoxSeen& Seen, const std::string& Button) {
  // Seen is held by reference and has to outlive the dialog; Button is copied.
  AnswerNextModal<QMessageBox>([&Seen, Button](QMessageBox& Box) {
    Seen.Title = Box.windowTitle().toStdString();
    Seen.Text = Box.text().toStdString();
    Seen.Buttons.clear();
    // The first button is the answer when no text equals Button. Texts are compared exactly, with
    // any '&' in them, and of several matches the last wins.
    QAbstractButton* Answer = Box.buttons().front();
    for (QAbstractButton* Offered : Box.buttons()) {
      Seen.Buttons.push_back(Offered->text().toStdString());
      if (Offered->text().toStdString() == Button)
        Answer = Offered;
    }
    Answer->click();
  });
}

void AnswerNextFontDialog(TFontChoice& Seen, const TFontChoice& Choice, bool Accept) {
  AnswerNextModal<QFontDialog>([&Seen, Choice, Accept](QFontDialog& Dialog) {
    QFont Font = Dialog.currentFont();
    Seen = {Font.family().toStdString(), Font.pointSize(), Font.bold()};
    if (!Accept) {
      Dialog.reject();
      return;
    }
    // An empty Family keeps the dialog's own, but size and weight are always taken from Choice, so
    // PointSize has to be positive.
    if (!Choice.Family.empty())
      Font.setFamily(QString::fromStdString(Choice.Family));
    Font.setPointSize(Choice.PointSize);
    // The dialog names the style it shows, which would outweigh the weight asked for.
    Font.setStyleName(QString());
    Font.setBold(Choice.Bold);
    Dialog.setCurrentFont(Font);
    Dialog.accept();
  });
}

}  // namespace zorv
