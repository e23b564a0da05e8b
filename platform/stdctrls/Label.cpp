/*
 * A text label that paints its own caption and can pass the focus on to a linked control. The
 * setters store a value and then refresh what depends on it: the bounds, the painting, the
 * accelerator or the accessible name of the linked control. The accelerator is a Qt shortcut on
 * the window that dispatches CM_DIALOGCHAR to the label, and WndProc answers it by moving the
 * focus. The link is a plain pointer, kept valid through free notifications.
 */
#include <QShortcut>

#include "platform/stdctrls/StdCtrls.h"
#include "platform/stdctrls/qt/ControlPainting.h"
#include "platform/stdctrls/qt/NativeControl.h"
#include "platform/windows/qt/AccessibleWindow.h"

namespace zorv {

struct TLabel::TPrivate {
  std::string FCaption;
  TWinControl* FFocusControl = nullptr;
  bool FAutoSize = true;
  bool FWordWrap = false;
  bool FTransparent = false;
};

TLabel::TLabel(TComponent* AOwner) : TCustomControl(AOwner), d(std::make_unique<TPrivate>()) {
  SetBounds(0, 0, 65, 17);
}

TLabel::~TLabel() = default;

const std::string& TLabel::GetCaption() const {
  return d->FCaption;
}

TWinControl* TLabel::GetFocusControl() const {
  return d->FFocusControl;
}

bool TLabel::GetAutoSize() const {
  return d->FAutoSize;
}

bool TLabel::GetWordWrap() const {
  return d->FWordWrap;
}

bool TLabel::GetTransparent() const {
  return d->FTransparent;
}

void TLabel::SetCaption(const std::string& Value) {
  if (Value == d->FCaption)
    return;
  d->FCaption = Value;
  UpdateAccelerator();
  AdjustBounds();
  Invalidate();
  NameFocusControl();
  NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, GetAllocatedHandle(), OBJID_CLIENT, CHILDID_SELF);
}

void TLabel::SetFocusControl(TWinControl* Value) {
  if (Value == d->FFocusControl)
    return;
  if (d->FFocusControl)
    d->FFocusControl->RemoveFreeNotification(this);
  // The old control is described anew only after the field has changed, when GetAccessibleLabelFor
  // no longer returns its handle.
  const TWinControl* Was = d->FFocusControl;
  d->FFocusControl = Value;
  if (Value)
    Value->FreeNotification(this);
  if (Was)
    DescribeNative(WindowOf(*Was));
  NameFocusControl();
}

void TLabel::NameFocusControl() const {
  if (d->FFocusControl)
    DescribeNative(WindowOf(*d->FFocusControl));
}

TAccessibleItem TLabel::GetAccessibleSelf() const {
  return {.Role = arStaticText,
          .Name = AccessibleCaption(d->FCaption),
          .Description = GetHint(),
          .Disabled = !GetEnabled()};
}

HWND TLabel::GetAccessibleLabelFor() const {
  return d->FFocusControl ? d->FFocusControl->GetAllocatedHandle() : nullptr;
}

void TLabel::SetAutoSize(bool Value) {
  if (Value == d->FAutoSize)
    return;
  d->FAutoSize = Value;
  AdjustBounds();
}

void TLabel::SetWordWrap(bool Value) {
  if (Value == d->FWordWrap)
    return;
  d->FWordWrap = Value;
  AdjustBounds();
  Invalidate();
}

void TLabel::SetTransparent(bool Value) {
  if (Value == d->FTransparent)
    return;
  d->FTransparent = Value;
  Invalidate();
}

void TLabel::Notification(TComponent* AComponent, TOperation Operation) {
  TCustomControl::Notification(AComponent, Operation);
  // The field is cleared directly: SetFocusControl would still call into the control that is being
  // removed.
  if (Operation == opRemove && AComponent == d->FFocusControl)
    d->FFocusControl = nullptr;
}

// Setters called during loading left the bounds alone, so the size is worked out here, once all
// properties are in.
void TLabel::Loaded() {
  TCustomControl::Loaded();
  AdjustBounds();
}

// The size follows the text only once the whole definition is read: the font and the width a
// wrapped text breaks at may come after the caption.
void TLabel::AdjustBounds() {
  if (!d->FAutoSize || GetComponentState().Contains(csLoading))
    return;
  // A 65-pixel label whose text measures 120 by 17 becomes 120 by 17; with word wrap it stays 65
  // wide, the text is measured against that width, and only the height follows.
  const QSize Size = MeasureCaption(*GetFont(), d->FCaption, d->FWordWrap ? GetWidth() : 0);
  SetBounds(GetLeft(), GetTop(), d->FWordWrap ? GetWidth() : Size.width(), Size.height());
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
  // The window holds one shortcut, found again on each call, so that a new caption replaces the
  // key instead of adding a second one.
  auto* Shortcut = Window->findChild<QShortcut*>(QString(), Qt::FindDirectChildrenOnly);
  if (!Shortcut) {
    Shortcut = new QShortcut(Window);
    QObject::connect(Shortcut, &QShortcut::activated, Window,
                     [Wnd = Window->GetHandle()] { DispatchToWindow(Wnd, CM_DIALOGCHAR); });
  }
  // A caption such as "E&xit" gives Alt+X; one without a mnemonic gives an empty sequence, which
  // takes the old key away.
  Shortcut->setKey(QKeySequence::mnemonic(QString::fromStdString(d->FCaption)));
}

void TLabel::WndProc(TMessage& Message) {
  // The message ends here even when the label is disabled or has no linked control.
  if (Message.Msg == CM_DIALOGCHAR) {
    if (d->FFocusControl && GetEnabled())
      zorv::SetFocus(d->FFocusControl->GetHandle());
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
  if (d->FTransparent) {
    PaintParentBackground();
  } else {
    Canvas->GetBrush()->SetColor(GetColor());
    Canvas->FillRect(Client);
  }
  Canvas->SetFont(GetFont());
  // The grey has to come after SetFont, which would replace it with the label's own font colour.
  if (!GetEnabled())
    Canvas->GetFont()->SetColor(clGrayText);
  const int Flags = Qt::AlignLeft | Qt::AlignTop | (d->FWordWrap ? Qt::TextWordWrap : 0);
  DrawCaption(Canvas->GetHandle(), d->FCaption, Client, Flags);
}

}  // namespace zorv
