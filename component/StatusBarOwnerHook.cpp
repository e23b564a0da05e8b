#include "component/StatusBar.h"
#include "platform/controls/Application.h"

namespace zorv {

void TCustomStatusBarZorv::HookOwner() {
  const TComponentState State = GetComponentState();
  if (State.Contains(csDesigning) && !State.Contains(csDestroying))
    return;
  // The hook needs the owner's window: a bar owned by anything else than a windowed control
  // is simply never hooked, and its grip does not follow a maximized form.
  auto* Owner = dynamic_cast<TWinControl*>(GetOwner());
  if (!Owner || !FObjectInstance)
    return;
  FOwnerHandle = Owner->GetHandle();
  FOldWndProc = GetWindowLong(FOwnerHandle, GWL_WNDPROC);
  SetWindowLong(FOwnerHandle, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(FObjectInstance));
}

void TCustomStatusBarZorv::UnhookOwner() {
  const TComponentState State = GetComponentState();
  if (State.Contains(csDesigning) && !(State.Contains(csDestroying) && FObjectInstance))
    return;
  // A window that is gone, or was made anew, is never written to: its handle is dead.
  if (FOwnerHandle && IsWindow(FOwnerHandle))
    SetWindowLong(FOwnerHandle, GWL_WNDPROC, FOldWndProc);
  FOwnerHandle = nullptr;
  if (FObjectInstance)
    FreeObjectInstance(FObjectInstance);
  FObjectInstance = nullptr;
}

void TCustomStatusBarZorv::OwnerWndProc(TMessage& Message) {
  try {
    Message.Result = CallWindowProc(reinterpret_cast<WNDPROC>(FOldWndProc), FOwnerHandle,
                                    Message.Msg, Message.WParam, Message.LParam);
    if (Message.Msg == WM_SIZE)
      FMaximized = Message.WParam == SIZE_MAXIMIZED;
  } catch (...) {
    Application->HandleException(this);
  }
}

}  // namespace zorv
