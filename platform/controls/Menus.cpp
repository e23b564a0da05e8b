#include "platform/controls/Menus.h"

#include <QAction>
#include <QIcon>
#include <QMenu>
#include <QPixmap>
#include <QPointer>
#include <algorithm>
#include <utility>

#include "platform/controls/Application.h"
#include "platform/core/Exceptions.h"
#include "platform/core/SysUtils.h"
#include "platform/core/TypInfo.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/ImageList.h"
#include "platform/graphics/qt/DeviceContextPrivate.h"
#include "platform/graphics/qt/QtRuntime.h"

namespace zorv {

// The menu shown last, and which item each of its entries chooses.
struct TPopupMenu::TPrivate {
  QPointer<QMenu> Menu;
  std::vector<std::pair<QPointer<QAction>, TMenuItem*>> Entries;
};

namespace {

// Image lists draw onto a canvas, leaving their transparent pixels as they were: an image is
// drawn on this colour, which then becomes transparent.
constexpr TColor IconBackground = clFuchsia;

QIcon IconOf(TCustomImageList* Images, int32_t Index) {
  if (!Images || Index < 0 || Index >= Images->GetCount())
    return {};
  TBitmap Image;
  Image.SetSize(Images->GetWidth(), Images->GetHeight());
  Image.GetCanvas()->GetBrush()->SetColor(IconBackground);
  Image.GetCanvas()->FillRect({0, 0, Image.GetWidth(), Image.GetHeight()});
  Images->Draw(Image.GetCanvas(), 0, 0, Index);
  QImage Pixels = Image.GetHandle()->Image.convertToFormat(QImage::Format_ARGB32);
  const QRgb Background = qRgb(255, 0, 255);
  for (int Y = 0; Y < Pixels.height(); ++Y) {
    auto* Line = reinterpret_cast<QRgb*>(Pixels.scanLine(Y));
    for (int X = 0; X < Pixels.width(); ++X)
      if (Line[X] == Background)
        Line[X] = 0;
  }
  return QIcon(QPixmap::fromImage(Pixels));
}

// Adds the items inside Parent to Menu, a submenu for each item that holds items.
void AddEntries(QMenu& Menu, const TMenuItem& Parent, TCustomImageList* Images,
                std::vector<std::pair<QPointer<QAction>, TMenuItem*>>& Entries) {
  for (int I = 0; I < Parent.GetCount(); ++I) {
    TMenuItem* Item = Parent.GetItem(I);
    const QString Caption = QString::fromStdString(Item->GetCaption());
    QAction* Action = nullptr;
    if (Item->GetCount() > 0) {
      auto* Submenu = new QMenu(Caption, &Menu);
      AddEntries(*Submenu, *Item, Images, Entries);
      Action = Menu.addMenu(Submenu);
    } else {
      Action = Menu.addAction(Caption);
      QObject::connect(Action, &QAction::triggered, [Item] {
        try {
          Item->Click();
        } catch (...) {
          Application->HandleException(Item);
        }
      });
    }
    Action->setIcon(IconOf(Images, Item->GetImageIndex()));
    Entries.emplace_back(Action, Item);
  }
}

}  // namespace

const TClassInfo& TMenuItem::StaticClassInfo() {
  using M = TMenuItem;
  static const TClassInfo Info{
      .Name = "TMenuItem",
      .Parent = &TComponent::StaticClassInfo(),
      .Create = [](TPersistent* Owner) -> TPersistent* {
        return new TMenuItem(static_cast<TComponent*>(Owner));
      },
      .Properties = {
          StringProp<M>("Caption", &M::GetCaption, &M::SetCaption),
          IntegerProp<M, int32_t>("ImageIndex", &M::GetImageIndex, &M::SetImageIndex, -1),
          EventProp<M, TNotifyEvent>("OnClick", &M::OnClick)}};
  return Info;
}
REGISTER_CLASS(TMenuItem);

TMenuItem::TMenuItem(TComponent* AOwner) : TComponent(AOwner) {}

TMenuItem::~TMenuItem() {
  while (!FItems.empty())
    delete FItems.back();
  if (FParent)
    FParent->Remove(this);
}

void TMenuItem::Click() {
  if (OnClick.Assigned())
    OnClick(this);
}

TMenuItem* TMenuItem::GetItem(int Index) const {
  if (Index < 0 || Index >= GetCount())
    throw EListError(Format("List index out of bounds (%d)", {int64_t{Index}}));
  return FItems[static_cast<size_t>(Index)];
}

void TMenuItem::Add(TMenuItem* Item) {
  for (const TMenuItem* Ancestor = this; Ancestor; Ancestor = Ancestor->FParent)
    if (Ancestor == Item)
      throw EInvalidOp("A menu item cannot be placed inside itself");
  if (Item->FParent)
    Item->FParent->Remove(Item);
  FItems.push_back(Item);
  Item->FParent = this;
}

void TMenuItem::Remove(TMenuItem* Item) {
  const auto Found = std::find(FItems.begin(), FItems.end(), Item);
  if (Found == FItems.end())
    return;
  FItems.erase(Found);
  Item->FParent = nullptr;
  if (TPopupMenu* Menu = GetMenu())
    Menu->ItemRemoved(Item);
}

TPopupMenu* TMenuItem::GetMenu() const {
  const TMenuItem* Root = this;
  while (Root->FParent)
    Root = Root->FParent;
  return Root->FMenu;
}

TComponent* TMenuItem::GetParentComponent() const {
  if (FParent && FParent->FMenu)
    return FParent->FMenu;
  return FParent;
}

void TMenuItem::SetParentComponent(TComponent* Value) {
  if (auto* Menu = dynamic_cast<TPopupMenu*>(Value))
    Menu->GetItems()->Add(this);
  else if (auto* Item = dynamic_cast<TMenuItem*>(Value))
    Item->Add(this);
}

const TClassInfo& TPopupMenu::StaticClassInfo() {
  using P = TPopupMenu;
  static const TClassInfo Info{
      .Name = "TPopupMenu",
      .Parent = &TComponent::StaticClassInfo(),
      .Create = [](TPersistent* Owner) -> TPersistent* {
        return new TPopupMenu(static_cast<TComponent*>(Owner));
      },
      .Properties = {BoolProp<P>("AutoPopup", &P::GetAutoPopup, &P::SetAutoPopup, true),
                     ComponentProp<P, TCustomImageList>("Images", &P::GetImages, &P::SetImages),
                     EventProp<P, TNotifyEvent>("OnPopup", &P::OnPopup)}};
  return Info;
}
REGISTER_CLASS(TPopupMenu);

TPopupMenu::TPopupMenu(TComponent* AOwner)
    : TComponent(AOwner),
      d(std::make_unique<TPrivate>()),
      FItems(std::make_unique<TMenuItem>(nullptr)) {
  FItems->FMenu = this;
}

TPopupMenu::~TPopupMenu() {
  FItems.reset();
  // The menu may be handling the choice that frees this one, so the event loop deletes it.
  if (d->Menu)
    d->Menu->deleteLater();
}

void TPopupMenu::SetImages(TCustomImageList* Value) {
  if (Value == FImages)
    return;
  if (FImages)
    FImages->RemoveFreeNotification(this);
  FImages = Value;
  if (FImages)
    FImages->FreeNotification(this);
}

void TPopupMenu::Popup(int32_t X, int32_t Y) {
  FPopupPoint = {X, Y};
  if (OnPopup.Assigned())
    OnPopup(this);
  EnsureQtRuntime();
  if (d->Menu)
    d->Menu->deleteLater();
  d->Entries.clear();
  d->Menu = new QMenu;
  AddEntries(*d->Menu, *FItems, FImages, d->Entries);
  d->Menu->popup(QPoint(X, Y));
}

void TPopupMenu::ItemRemoved(TMenuItem* Item) {
  auto& Entries = d->Entries;
  for (auto Entry = Entries.begin(); Entry != Entries.end();) {
    if (Entry->second != Item) {
      ++Entry;
      continue;
    }
    // The entry may be the one being chosen, so it is not deleted: it stops choosing the item
    // and disappears, and goes with the menu.
    if (QAction* Action = Entry->first) {
      QObject::disconnect(Action, &QAction::triggered, nullptr, nullptr);
      Action->setVisible(false);
    }
    Entry = Entries.erase(Entry);
  }
}

void TPopupMenu::Notification(TComponent* AComponent, TOperation Operation) {
  TComponent::Notification(AComponent, Operation);
  if (Operation == opRemove && AComponent == FImages)
    FImages = nullptr;
}

}  // namespace zorv
