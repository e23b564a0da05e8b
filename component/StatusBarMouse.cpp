#include "component/StatusBar.h"
#include "component/private/StatusBarPrivate.h"
#include "platform/controls/Application.h"
#include "platform/controls/Forms.h"
#include "platform/controls/Menus.h"

namespace zorv {

void TCustomStatusBarZorv::WMLButtonDown(TMessage& Message) {
  const TPoint P = LParamToPoint(Message.LParam);
  auto* Form = dynamic_cast<TCustomForm*>(GetParent());
  if (d->FSizeGrip && PtInRect(GetSizeGripRect(), P) && Form) {
    // Posted, so the form starts sizing after this press is handled; the press itself is not
    // captured, reported or remembered for a click.
    const WPARAM Corner = UseRightToLeftAlignment() ? WMSZ_BOTTOMLEFT : WMSZ_BOTTOMRIGHT;
    PostMessage(Form->GetHandle(), WM_SYSCOMMAND, SC_SIZE + Corner, 0);
    return;
  }
  TCustomControl::WMLButtonDown(Message);
}

void TCustomStatusBarZorv::WMMouseMove(TMessage& Message) {
  TCustomControl::WMMouseMove(Message);
  const TPoint P = LParamToPoint(Message.LParam);
  const int Index = PanelAtPos(P);
  if (Index >= 0) {
    d->UpdateHint(Index);
    Application->HintMouseMessage(this, Message);
  }
  TCursor Cursor = crDefault;
  if (d->FSizeGrip && PtInRect(GetSizeGripRect(), P))
    Cursor = UseRightToLeftAlignment() ? crSizeNESW : crSizeNWSE;
  SetCursor(Cursor);
}

void TCustomStatusBarZorv::TPrivate::UpdateHint(int Index) {
  if (Index != FHintPanel) {
    Application->CancelHint();
    FHintPanel = Index;
  }
  Bar.SetHint(FPanels->GetItem(FHintPanel)->GetHint());
}

void TCustomStatusBarZorv::WMRButtonUp(TMessage& Message) {
  const TPoint P = LParamToPoint(Message.LParam);
  const int Index = PanelAtPos(P);
  if (Index >= 0) {
    // A disabled panel still shows its menu.
    TPopupMenu* Menu = d->FPanels->GetItem(Index)->GetPopupMenu();
    if (Menu && Menu->GetAutoPopup()) {
      const TPoint Screen = ClientToScreen(P);
      Menu->Popup(Screen.X, Screen.Y);
    }
  }
  TCustomControl::WMRButtonUp(Message);
}

TPanelItem* TCustomStatusBarZorv::TPrivate::ClickablePanelAtCursor(
    TPanelNotifyEvent TPanelItem::*Event) const {
  // The cursor's position when the click is handled counts, not the one of a message.
  TPoint Cursor;
  GetCursorPos(Cursor);
  const int Index = Bar.PanelAtPos(Bar.ScreenToClient(Cursor));
  if (Index < 0)
    return nullptr;
  TPanelItem* Panel = FPanels->GetItem(Index);
  return Panel->GetEnabled() && (Panel->*Event).Assigned() ? Panel : nullptr;
}

void TCustomStatusBarZorv::Click() {
  if (TPanelItem* Panel = d->ClickablePanelAtCursor(&TPanelItem::OnClick))
    Panel->OnClick(this, Panel);
  else
    TCustomControl::Click();
}

void TCustomStatusBarZorv::DblClick() {
  if (TPanelItem* Panel = d->ClickablePanelAtCursor(&TPanelItem::OnDblClick))
    Panel->OnDblClick(this, Panel);
  else
    TCustomControl::DblClick();
}

void TCustomStatusBarZorv::TPrivate::HookOwner() {
  const TComponentState State = Bar.GetComponentState();
  if (State.Contains(csDesigning) && !State.Contains(csDestroying))
    return;
  // The hook needs the owner's window: a bar owned by anything else than a windowed control
  // is simply never hooked, and its grip does not follow a maximized form.
  auto* Owner = dynamic_cast<TWinControl*>(Bar.GetOwner());
  if (!Owner || !FObjectInstance)
    return;
  FOwnerHandle = Owner->GetHandle();
  FOldWndProc = GetWindowLong(FOwnerHandle, GWL_WNDPROC);
  SetWindowLong(FOwnerHandle, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(FObjectInstance));
}

void TCustomStatusBarZorv::TPrivate::UnhookOwner() {
  const TComponentState State = Bar.GetComponentState();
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

void TCustomStatusBarZorv::TPrivate::OwnerWndProc(TMessage& Message) {
  try {
    Message.Result = CallWindowProc(reinterpret_cast<WNDPROC>(FOldWndProc), FOwnerHandle,
                                    Message.Msg, Message.WParam, Message.LParam);
    if (Message.Msg == WM_SIZE)
      FMaximized = Message.WParam == SIZE_MAXIMIZED;
  } catch (...) {
    Application->HandleException(&Bar);
  }
}

}  // namespace zorv
