#include <QShortcut>

#include "platform/stdctrls/StdCtrls.h"
#include "platform/stdctrls/qt/ControlPainting.h"
#include "platform/stdctrls/qt/NativeControl.h"
#include "platform/windows/qt/AccessibleWindow.h"

namespace zorv {

TLabel::TLabel(TComponent* AOwner) : TCustomControl(AOwner) {
  SetBounds(0, 0, 65, 17);
}

void TLabel::SetCaption(const std::string& Value) {
  if (Value == FCaption)
    return;
  FCaption = Value;
  UpdateAccelerator();
  AdjustBounds();
  Invalidate();
  NameFocusControl();
  NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, GetAllocatedHandle(), OBJID_CLIENT, CHILDID_SELF);
}

void TLabel::SetFocusControl(TWinControl* Value) {
  if (Value == FFocusControl)
    return;
  if (FFocusControl)
    FFocusControl->RemoveFreeNotification(this);
  const TWinControl* Was = FFocusControl;
  FFocusControl = Value;
  if (Value)
    Value->FreeNotification(this);
  if (Was)
    DescribeNative(WindowOf(*Was));
  NameFocusControl();
}

void TLabel::NameFocusControl() const {
  if (FFocusControl)
    DescribeNative(WindowOf(*FFocusControl));
}

TAccessibleItem TLabel::GetAccessibleSelf() const {
  return {.Role = arStaticText,
          .Name = AccessibleCaption(FCaption),
          .Description = GetHint(),
          .Disabled = !GetEnabled()};
}

HWND TLabel::GetAccessibleLabelFor() const {
  return FFocusControl ? FFocusControl->GetAllocatedHandle() : nullptr;
}

void TLabel::SetAutoSize(bool Value) {
  if (Value == FAutoSize)
    return;
  FAutoSize = Value;
  AdjustBounds();
}

void TLabel::SetWordWrap(bool Value) {
  if (Value == FWordWrap)
    return;
  FWordWrap = Value;
  AdjustBounds();
  Invalidate();
}

void TLabel::SetTransparent(bool Value) {
  if (Value == FTransparent)
    return;
  FTransparent = Value;
  Invalidate();
}

void TLabel::Notification(TComponent* AComponent, TOperation Operation) {
  TCustomControl::Notification(AComponent, Operation);
  if (Operation == opRemove && AComponent == FFocusControl)
    FFocusControl = nullptr;
}

void TLabel::Loaded() {
  TCustomControl::Loaded();
  AdjustBounds();
}

// The size follows the text only once the whole definition is read: the font and the width a
// wrapped text breaks at may come after the caption.
void TLabel::AdjustBounds() {
  if (!FAutoSize || GetComponentState().Contains(csLoading))
    return;
  const QSize Size = MeasureCaption(*GetFont(), FCaption, FWordWrap ? GetWidth() : 0);
  SetBounds(GetLeft(), GetTop(), FWordWrap ? GetWidth() : Size.width(), Size.height());
}

void TLabel::CreateWnd() {
  TCustomControl::CreateWnd();
  UpdateAccelerator();
}

// The accelerator is a shortcut of the window's form: it works while the label shows there.
void TLabel::UpdateAccelerator() {
  TWindowWidget* Window = WindowOf(*this);
  if (!Window)
    return;
  auto* Shortcut = Window->findChild<QShortcut*>(QString(), Qt::FindDirectChildrenOnly);
  if (!Shortcut) {
    Shortcut = new QShortcut(Window);
    QObject::connect(Shortcut, &QShortcut::activated, Window,
                     [Wnd = Window->GetHandle()] { DispatchToWindow(Wnd, CM_DIALOGCHAR); });
  }
  Shortcut->setKey(QKeySequence::mnemonic(QString::fromStdString(FCaption)));
}

void TLabel::WndProc(TMessage& Message) {
  if (Message.Msg == CM_DIALOGCHAR) {
    if (FFocusControl && GetEnabled())
      zorv::SetFocus(FFocusControl->GetHandle());
    return;
  }
  TCustomControl::WndProc(Message);
}

void TLabel::CMFontChanged(TMessage& Message) {
  TCustomControl::CMFontChanged(Message);
  AdjustBounds();
}

void TLabel::Paint() {
  TCanvas* Canvas = GetCanvas();
  const TRect Client = GetClientRect();
  if (FTransparent) {
    PaintParentBackground();
  } else {
    Canvas->GetBrush()->SetColor(GetColor());
    Canvas->FillRect(Client);
  }
  Canvas->SetFont(GetFont());
  if (!GetEnabled())
    Canvas->GetFont()->SetColor(clGrayText);
  const int Flags = Qt::AlignLeft | Qt::AlignTop | (FWordWrap ? Qt::TextWordWrap : 0);
  DrawCaption(Canvas->GetHandle(), FCaption, Client, Flags);
}

}  // namespace zorv
