/*
 * The common base of controls that wrap a Qt widget, which is a child of the control's window and
 * fills it. CreateWnd fixes the order: the window, the widget from CreateNative, its layout and
 * font, and last UpdateNative, a hook for copying state to the finished widget.
 */
#include "platform/stdctrls/qt/NativeControl.h"

#include "platform/core/TypInfo.h"
#include "platform/stdctrls/StdCtrls.h"

namespace zorv {

TWindowWidget* WindowOf(const TWinControl& Control) {
  return WindowWidgetOf(Control.GetAllocatedHandle());
}

const TClassInfo& TNativeControl::StaticClassInfo() {
  static const TClassInfo Info{.Name = "TNativeControl", .Parent = &TWinControl::StaticClassInfo()};
  return Info;
}

TNativeControl::TNativeControl(TComponent* AOwner) : TWinControl(AOwner) {}

void TNativeControl::SetFocus() {
  zorv::SetFocus(GetHandle());
}

bool TNativeControl::Focused() const {
  const HWND Wnd = GetAllocatedHandle();
  // Without the check for null, a control that has no window would count as focused whenever no
  // window has the focus.
  return Wnd && GetFocus() == Wnd;
}

void TNativeControl::CreateWnd() {
  TWinControl::CreateWnd();
  CreateNative();
  // The window is new, so the widget just made is its only child.
  TWindowWidget* Window = WindowOf(*this);
  QWidget* Native = Window->findChild<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
  FillWindow(Window, Native);
  ApplyFont(Native, *GetFont());
  UpdateNative();
}

void TNativeControl::UpdateNative() {}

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
  // Before the window exists there is no widget to change; CreateWnd applies the font later.
  if (QWidget* Native = NativeOf<QWidget>(*this))
    ApplyFont(Native, *GetFont());
}

}  // namespace zorv
