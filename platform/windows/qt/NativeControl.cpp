/*
 * Puts a real Qt widget over a control's window and keeps the two in step. CreateWnd has the
 * widget made, then FillWindow fits it and installs an event filter that passes resizes down to
 * the widget. Focus changes travel the other way: the filter calls DispatchToWindow, and WndProc
 * hands the resulting messages to handlers that do nothing by default.
 */
#include "platform/windows/qt/NativeControl.h"

#include <QFocusEvent>
#include <QPalette>

#include "platform/core/TypInfo.h"
#include "platform/graphics/qt/FontCache.h"
#include "platform/graphics/qt/QtColors.h"
#include "platform/stdctrls/StdCtrls.h"
#include "platform/windows/qt/AccessibleWindow.h"

namespace zorv {

namespace {

// Keeps a native widget over its whole window and reports its focus changes to the window.
class TNativeFilter : public QObject {
 public:
  // Native is the QObject parent, so the filter is deleted with the widget and needs no other
  // owner.
  TNativeFilter(TWindowWidget* Window, QWidget* Native)
      : QObject(Native), FWindow(Window), FHandle(Window->GetHandle()), FNative(Native) {
    Window->installEventFilter(this);
    Native->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* Watched, QEvent* Event) override {
    // Qt changes the geometry before it sends the resize event, so rect() already gives the new
    // size.
    if (Watched == FWindow && Event->type() == QEvent::Resize)
      FNative->setGeometry(FWindow->rect());
    else if (Watched == FNative &&
             (Event->type() == QEvent::FocusIn || Event->type() == QEvent::FocusOut))
      ReportFocus(static_cast<QFocusEvent*>(Event));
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

TWindowWidget* WindowOf(const TWinControl& Control) {
  return WindowWidgetOf(Control.GetAllocatedHandle());
}

const TClassInfo& TNativeControl::StaticClassInfo() {
  static const TClassInfo Info{.Name = "TNativeControl", .Parent = &TWinControl::StaticClassInfo()};
  return Info;
}

TNativeControl::TNativeControl(TComponent* AOwner) : TWinControl(AOwner) {}

void TNativeControl::SetFocus() {
  // The namespace is needed here: a plain SetFocus would name this method, which hides the free
  // function.
  zorv::SetFocus(GetHandle());
}

bool TNativeControl::Focused() const {
  const HWND Wnd = GetAllocatedHandle();
  // The handle is tested first because two null handles would compare equal, and a control without
  // a window would count as focused.
  return Wnd && GetFocus() == Wnd;
}

// CreateNative must leave its widget as a direct child of the window, because the search below
// looks no deeper and its result is used at once.
void TNativeControl::CreateWnd() {
  TWinControl::CreateWnd();
  CreateNative();
  // The window is new, so the widget just made is its only child.
  TWindowWidget* Window = WindowOf(*this);
  QWidget* Native = Window->findChild<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
  FillWindow(Window, Native);
  ApplyFont(Native, *GetFont());
  // Runs last, so that it finds the widget already named, sized and given its font.
  UpdateNative();
}

void TNativeControl::UpdateNative() {}

// The three messages named here go to their handlers instead of TWinControl::WndProc, which gets
// the rest.
void TNativeControl::WndProc(TMessage& Message) {
  switch (Message.Msg) {
    case CN_COMMAND:
      CNCommand(Message);
      break;
    case CM_ENTER:
      CMEnter(Message);
      break;
    case CM_EXIT:
      CMExit(Message);
      break;
    default:
      TWinControl::WndProc(Message);
  }
}

void TNativeControl::CNCommand(TMessage&) {}

void TNativeControl::CMEnter(TMessage&) {}

void TNativeControl::CMExit(TMessage&) {}

void TNativeControl::CMFontChanged(TMessage& Message) {
  TWinControl::CMFontChanged(Message);
  // Before the window exists there is no widget to change; CreateWnd applies the font that is
  // current by then.
  if (QWidget* Native = NativeOf<QWidget>(*this))
    ApplyFont(Native, *GetFont());
}

}  // namespace zorv
