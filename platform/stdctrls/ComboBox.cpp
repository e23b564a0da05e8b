#include <QAbstractItemDelegate>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QStylePainter>
#include <algorithm>
#include <cmath>

#include "platform/graphics/DrawText.h"
#include "platform/graphics/qt/DeviceContextPrivate.h"
#include "platform/stdctrls/StdCtrls.h"
#include "platform/stdctrls/qt/NativeControl.h"

namespace zorv {

struct TComboBox::TPrivate {
  std::unique_ptr<TCanvas> const FCanvas = std::make_unique<TCanvas>();
  TComboBoxStyle FStyle = csDropDown;
  std::vector<std::string> FItems;
  int FItemIndex = -1;
  // An ItemIndex read from a definition waits for the items, which may come after it.
  int FLoadedItemIndex = -1;
  std::string FText;
  int32_t FItemHeight = 16;
  int32_t FDropDownCount = 8;
};

namespace {

// Asks the control to draw one item of its list on the context in LParam (a TDrawItemStruct).
constexpr uint32_t CN_DRAWITEM = CN_BASE + 0x002B;

struct TDrawItemStruct {
  int Index;
  TRect Rect;
  TOwnerDrawState State;
  HDC DC;
};

// Has the combo box of the window Wnd draw item Index and puts what it drew at Rect of Painter's
// device. The control draws on a surface at the device's pixel ratio, in the coordinates of
// the device, so that it sees the item's true rectangle.
void PaintOwnerDrawnItem(QPainter& Painter, HWND Wnd, int Index, const QRect& Rect,
                         TOwnerDrawState State) {
  const double Ratio = Painter.device()->devicePixelRatioF();
  TBitmapHandle Surface;
  Surface.Image =
      QImage(static_cast<int>(std::ceil((Rect.right() + 1) * Ratio)),
             static_cast<int>(std::ceil((Rect.bottom() + 1) * Ratio)), QImage::Format_RGB32);
  Surface.Image.setDevicePixelRatio(Ratio);
  Surface.Image.fill(Qt::white);
  HDC DC = CreateCompatibleDC(nullptr);
  SelectObject(DC, &Surface);
  TDrawItemStruct Item{
      Index, {Rect.left(), Rect.top(), Rect.right() + 1, Rect.bottom() + 1}, State, DC};
  DispatchToWindow(Wnd, CN_DRAWITEM, 0, reinterpret_cast<LPARAM>(&Item));
  DeleteDC(DC);
  const QRectF Source(Rect.x() * Ratio, Rect.y() * Ratio, Rect.width() * Ratio,
                      Rect.height() * Ratio);
  Painter.drawImage(QRectF(Rect), Surface.Image, Source);
}

// The items of an owner-drawn list, each ItemHeight high and drawn by the control.
class TOwnerDrawDelegate : public QAbstractItemDelegate {
 public:
  TOwnerDrawDelegate(HWND Wnd, QObject* Parent) : QAbstractItemDelegate(Parent), FWnd(Wnd) {}

  int ItemHeight = 16;

  void paint(QPainter* Painter, const QStyleOptionViewItem& Option,
             const QModelIndex& Index) const override {
    TOwnerDrawState State;
    if (Option.state & QStyle::State_Selected)
      State.Include(odSelected);
    if (Option.state & QStyle::State_HasFocus)
      State.Include(odFocused);
    if (!(Option.state & QStyle::State_Enabled))
      State.Include(odDisabled);
    PaintOwnerDrawnItem(*Painter, FWnd, Index.row(), Option.rect, State);
  }
  QSize sizeHint(const QStyleOptionViewItem& Option, const QModelIndex&) const override {
    return {Option.rect.width(), ItemHeight};
  }

 private:
  const HWND FWnd;
};

// A combo box whose closed box, when owner-drawn, shows the chosen item as the control draws it.
class TNativeComboBox : public QComboBox {
 public:
  TNativeComboBox(TWindowWidget* Window, bool OwnerDrawn)
      : QComboBox(Window), FWnd(Window->GetHandle()), FOwnerDrawn(OwnerDrawn) {}

 protected:
  void paintEvent(QPaintEvent* Event) override {
    if (!FOwnerDrawn) {
      QComboBox::paintEvent(Event);
      return;
    }
    QStylePainter Painter(this);
    QStyleOptionComboBox Option;
    initStyleOption(&Option);
    Option.currentText.clear();
    Option.currentIcon = QIcon();
    Painter.drawComplexControl(QStyle::CC_ComboBox, Option);
    if (currentIndex() < 0)
      return;
    const QRect Field =
        style()->subControlRect(QStyle::CC_ComboBox, &Option, QStyle::SC_ComboBoxEditField, this);
    TOwnerDrawState State{odComboBoxEdit};
    if (hasFocus())
      State = State + TOwnerDrawState{odSelected, odFocused};
    if (!isEnabled())
      State.Include(odDisabled);
    PaintOwnerDrawnItem(Painter, FWnd, currentIndex(), Field, State);
  }

 private:
  const HWND FWnd;
  const bool FOwnerDrawn;
};

bool IsEditable(TComboBoxStyle Style) {
  return Style == csDropDown || Style == csSimple;
}

}  // namespace

TComboBox::TComboBox(TComponent* AOwner) : TNativeControl(AOwner), d(std::make_unique<TPrivate>()) {
  SetBounds(0, 0, 145, 21);
  // Its text sits on the window colour whatever the parent's colour (a new control's own).
  SetParentColor(false);
}

TComboBox::~TComboBox() = default;

TComboBoxStyle TComboBox::GetStyle() const {
  return d->FStyle;
}

const std::vector<std::string>& TComboBox::GetItems() const {
  return d->FItems;
}

int TComboBox::GetItemCount() const {
  return static_cast<int>(d->FItems.size());
}

int TComboBox::GetItemIndex() const {
  return d->FItemIndex;
}

const std::string& TComboBox::GetText() const {
  return d->FText;
}

int32_t TComboBox::GetItemHeight() const {
  return d->FItemHeight;
}

int32_t TComboBox::GetDropDownCount() const {
  return d->FDropDownCount;
}

bool TComboBox::IsTextStored() const {
  return d->FStyle == csDropDown || d->FStyle == csSimple;
}

TCanvas* TComboBox::GetCanvas() const {
  return d->FCanvas.get();
}

bool TComboBox::IsOwnerDrawn() const {
  return d->FStyle == csOwnerDrawFixed || d->FStyle == csOwnerDrawVariable;
}

void TComboBox::SetStyle(TComboBoxStyle Value) {
  if (Value == d->FStyle)
    return;
  d->FStyle = Value;
  // Whether the user may type, and who draws the items, is fixed when the widget is made.
  RecreateWnd();
}

void TComboBox::SetItems(const std::vector<std::string>& Value) {
  d->FItems = Value;
  d->FItemIndex = -1;
  if (!IsEditable(d->FStyle))
    d->FText.clear();
  UpdateNative();
}

void TComboBox::AddItem(const std::string& Item) {
  d->FItems.push_back(Item);
  UpdateNative();
}

void TComboBox::ClearItems() {
  SetItems({});
}

void TComboBox::SetItemIndex(int Value) {
  if (GetComponentState().Contains(csLoading)) {
    d->FLoadedItemIndex = Value;
    return;
  }
  d->FItemIndex = Value >= 0 && Value < GetItemCount() ? Value : -1;
  d->FText = d->FItemIndex >= 0 ? d->FItems[static_cast<size_t>(d->FItemIndex)] : std::string();
  UpdateNative();
}

void TComboBox::SetText(const std::string& Value) {
  const auto Found = std::find(d->FItems.begin(), d->FItems.end(), Value);
  d->FItemIndex = Found == d->FItems.end() ? -1 : static_cast<int>(Found - d->FItems.begin());
  d->FText = d->FItemIndex >= 0 || IsEditable(d->FStyle) ? Value : std::string();
  UpdateNative();
}

void TComboBox::SetItemHeight(int32_t Value) {
  d->FItemHeight = std::max(Value, 1);
  UpdateNative();
}

void TComboBox::SetDropDownCount(int32_t Value) {
  d->FDropDownCount = std::max(Value, 1);
  UpdateNative();
}

void TComboBox::Loaded() {
  TNativeControl::Loaded();
  if (d->FLoadedItemIndex >= 0)
    SetItemIndex(d->FLoadedItemIndex);
}

void TComboBox::Change() {
  if (OnChange.Assigned())
    OnChange(this);
}

void TComboBox::DrawItem(int Index, const TRect& Rect, TOwnerDrawState State) {
  if (OnDrawItem.Assigned()) {
    OnDrawItem(this, Index, Rect, State);
    return;
  }
  d->FCanvas->FillRect(Rect);
  if (Index < 0 || Index >= GetItemCount())
    return;
  TRect TextRect{Rect.Left + 2, Rect.Top, Rect.Right, Rect.Bottom};
  DrawText(d->FCanvas->GetHandle(), d->FItems[static_cast<size_t>(Index)], -1, TextRect,
           DT_SINGLELINE | DT_VCENTER);
}

void TComboBox::CreateNative() {
  TWindowWidget* Window = WindowOf(*this);
  auto* Combo = new TNativeComboBox(Window, IsOwnerDrawn());
  QObject::connect(Combo, &QComboBox::activated, Window, [Wnd = Window->GetHandle()](int Index) {
    NotifyControl(Wnd, CBN_SELCHANGE, Index);
  });
  if (IsEditable(d->FStyle)) {
    Combo->setEditable(true);
    // What the user types is the combo box's text, never a new item.
    Combo->setInsertPolicy(QComboBox::NoInsert);
    QObject::connect(Combo->lineEdit(), &QLineEdit::textEdited, Window,
                     [Wnd = Window->GetHandle()] { NotifyControl(Wnd, CBN_EDITCHANGE); });
  }
  if (IsOwnerDrawn())
    Combo->setItemDelegate(new TOwnerDrawDelegate(Window->GetHandle(), Combo));
}

void TComboBox::UpdateNative() {
  auto* Combo = NativeOf<QComboBox>(*this);
  if (!Combo)
    return;
  // The widget follows the control here; only the user's choices are to come back as messages.
  const QSignalBlocker Quiet(Combo);
  Combo->clear();
  for (const std::string& Item : d->FItems)
    Combo->addItem(QString::fromStdString(Item));
  Combo->setCurrentIndex(d->FItemIndex);
  if (Combo->isEditable())
    Combo->setEditText(QString::fromStdString(d->FText));
  Combo->setMaxVisibleItems(d->FDropDownCount);
  if (auto* Delegate = dynamic_cast<TOwnerDrawDelegate*>(Combo->itemDelegate()))
    Delegate->ItemHeight = d->FItemHeight;
}

void TComboBox::WndProc(TMessage& Message) {
  if (Message.Msg == CN_DRAWITEM)
    CNDrawItem(Message);
  else
    TNativeControl::WndProc(Message);
}

void TComboBox::CNCommand(TMessage& Message) {
  const auto* Combo = NativeOf<QComboBox>(*this);
  if (!Combo)
    return;
  if (Message.WParam == CBN_SELCHANGE) {
    d->FItemIndex = static_cast<int>(Message.LParam);
    d->FText = Combo->itemText(d->FItemIndex).toStdString();
  } else if (Message.WParam == CBN_EDITCHANGE) {
    d->FText = Combo->currentText().toStdString();
    const auto Found = std::find(d->FItems.begin(), d->FItems.end(), d->FText);
    d->FItemIndex = Found == d->FItems.end() ? -1 : static_cast<int>(Found - d->FItems.begin());
  } else {
    return;
  }
  Change();
}

void TComboBox::CNDrawItem(TMessage& Message) {
  const auto& Item = *reinterpret_cast<const TDrawItemStruct*>(Message.LParam);
  // The canvas draws on the item's context only while the item is drawn, even when that raises.
  const auto Done = [](TCanvas* Canvas) { Canvas->SetHandle(nullptr); };
  const std::unique_ptr<TCanvas, decltype(Done)> Drawing(d->FCanvas.get(), Done);
  d->FCanvas->SetHandle(Item.DC);
  d->FCanvas->SetFont(GetFont());
  const bool Selected = Item.State.Contains(odSelected);
  d->FCanvas->GetBrush()->SetColor(Selected ? clHighlight : GetColor());
  if (Selected)
    d->FCanvas->GetFont()->SetColor(clHighlightText);
  else if (Item.State.Contains(odDisabled))
    d->FCanvas->GetFont()->SetColor(clGrayText);
  DrawItem(Item.Index, Item.Rect, Item.State);
}

}  // namespace zorv
