/*
 * Fits a Qt widget into a framework window and links the two. An event filter carries the window's
 * size to the widget and the widget's focus changes to the window's procedure. FillWindow installs
 * that filter on each call, so it is meant to run once for a widget, while ApplyFont can be
 * repeated whenever the font changes.
 */
#include "platform/windows/qt/NativeWidget.h"

#include <QFocusEvent>
#include <QPalette>

#include "platform/graphics/Colors.h"
#include "platform/graphics/Font.h"
#include "platform/graphics/qt/FontCache.h"
#include "platform/graphics/qt/QtColors.h"
#include "platform/windows/qt/AccessibleWindow.h"

namespace zorv {

namespace {

// Keeps a native widget over its whole window and reports its focus changes to the window.
class TNativeFilter : public QObject {
 public:
  // The handle is kept beside the pointer because reports go by handle: DispatchToWindow looks it
  // up anew each time and drops the message when it finds no window.
  TNativeFilter(TWindowWidget* Window, QWidget* Native)
      : QObject(Native), FWindow(Window), FHandle(Window->GetHandle()), FNative(Native) {
    Window->installEventFilter(this);
    Native->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* Watched, QEvent* Event) override {
    if (Watched == FWindow && Event->type() == QEvent::Resize)
      FNative->setGeometry(FWindow->rect());
    else if (Watched == FNative &&
             (Event->type() == QEvent::FocusIn || Event->type() == QEvent::FocusOut))
      ReportFocus(static_cast<QFocusEvent*>(Event));
    // False lets the watched object handle the event as well; true would keep it from ever seeing
    // it.
    return false;
  }

 private:
  // A popup taking the focus for a while (a combo box's list) neither enters nor leaves.
  void ReportFocus(const QFocusEvent* Event) {
    if (Event->reason() == Qt::PopupFocusReason)
      return;
    DispatchToWindow(FHandle, Event->gotFocus() ? CM_ENTER : CM_EXIT);
  }

  TWindowWidget* const FWindow;
  const HWND FHandle;
  QWidget* const FNative;
};

}  // namespace

void FillWindow(TWindowWidget* Window, QWidget* Native) {
  Native->setObjectName(NativeWidgetName);
  Native->setGeometry(Window->rect());
  Native->setAttribute(Qt::WA_NoMousePropagation);
  Window->setFocusProxy(Native);
  new TNativeFilter(Window, Native);
  DescribeNative(Window);
  Native->show();
}

void ApplyFont(QWidget* Widget, const TFont& Font) {
  Widget->setFont(CachedFont(Font));
  const QColor Color = ToQColor(ColorToRGB(Font.GetColor()));
  // Starting from the widget's present palette keeps the roles and groups that are not set below.
  QPalette Palette = Widget->palette();
  for (QPalette::ColorGroup Group : {QPalette::Active, QPalette::Inactive})
    for (QPalette::ColorRole Role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
      Palette.setColor(Group, Role, Color);
  Widget->setPalette(Palette);
}

void DispatchToWindow(HWND Wnd, uint32_t Msg, WPARAM WParam, LPARAM LParam) {
  if (TWindowWidget* Window = WindowWidgetOf(Wnd))
    Window->Dispatch(Msg, WParam, LParam);
}

}  // namespace zorv
