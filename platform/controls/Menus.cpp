/*
 * Keeps a popup menu's items as a tree and turns that tree into a shown menu. Items link both
 * ways, and only the root item points at its TPopupMenu, so an item finds its menu by climbing.
 * Popup raises OnPopup, converts the tree into entries and hands them to the popup window. Those
 * entries hold plain pointers to the items, so Remove, which the destruction of a placed item also
 * goes through, tells the menu to drop the entries of the item that leaves.
 */
#include "platform/controls/Menus.h"

#include <algorithm>
#include <utility>

#include "platform/controls/Application.h"
#include "platform/core/Exceptions.h"
#include "platform/core/SysUtils.h"
#include "platform/core/TypInfo.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/ImageList.h"
#include "platform/windows/private/PopupMenuWindow.h"

namespace zorv {

struct TMenuItem::TPrivate {
  std::string FCaption;
  int32_t FImageIndex = -1;
  TMenuItem* FParent = nullptr;
  std::vector<TMenuItem*> FItems;
  // Set on a menu's root item only.
  TPopupMenu* FMenu = nullptr;
};

// The menu shown last.
struct TPopupMenu::TPrivate {
  TPopupMenuWindow Window;
  // The root of the menu's items.
  std::unique_ptr<TMenuItem> FItems = std::make_unique<TMenuItem>(nullptr);
  TCustomImageList* FImages = nullptr;
  bool FAutoPopup = true;
  TPoint FPopupPoint;
};

namespace {

// The picture Index of Images as a menu icon; none without one. Image lists draw onto a canvas,
// leaving their transparent pixels as they were, so the picture is drawn on the colour that
// menus show as transparent.
std::unique_ptr<TBitmap> IconOf(TCustomImageList* Images, int32_t Index) {
  // With three images, index 2 gives the last picture, while 3 and the default -1 give no icon.
  if (!Images || Index < 0 || Index >= Images->GetCount())
    return nullptr;
  auto Icon = std::make_unique<TBitmap>();
  Icon->SetSize(Images->GetWidth(), Images->GetHeight());
  Icon->GetCanvas()->GetBrush()->SetColor(TPopupMenuWindow::IconBackground);
  Icon->GetCanvas()->FillRect({0, 0, Icon->GetWidth(), Icon->GetHeight()});
  Images->Draw(Icon->GetCanvas(), 0, 0, Index);
  return Icon;
}

// The entries of the items inside Parent, each holding the entries of its own items.
std::vector<TPopupEntry> EntriesOf(const TMenuItem& Parent, TCustomImageList* Images) {
  std::vector<TPopupEntry> Entries;
  for (int I = 0; I < Parent.GetCount(); ++I) {
    TMenuItem* Item = Parent.GetItem(I);
    Entries.push_back({.Caption = Item->GetCaption(),
                       .Icon = IconOf(Images, Item->GetImageIndex()),
                       .OnChoose =
                           [Item] {
                             // An exception from the handler goes to the application here instead
                             // of escaping into the event loop that runs the choice.
                             try {
                               Item->Click();
                             } catch (...) {
                               Application->HandleException(Item);
                             }
                           },
                       .Entries = EntriesOf(*Item, Images),
                       .Tag = Item});
  }
  return Entries;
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

TMenuItem::TMenuItem(TComponent* AOwner) : TComponent(AOwner), d(std::make_unique<TPrivate>()) {}

TMenuItem::~TMenuItem() {
  // Deleting a child makes its destructor call Remove on this item, which shortens FItems; that is
  // what ends the loop.
  while (!d->FItems.empty())
    delete d->FItems.back();
  if (d->FParent)
    d->FParent->Remove(this);
}

const std::string& TMenuItem::GetCaption() const {
  return d->FCaption;
}

void TMenuItem::SetCaption(const std::string& Value) {
  d->FCaption = Value;
}

int32_t TMenuItem::GetImageIndex() const {
  return d->FImageIndex;
}

void TMenuItem::SetImageIndex(int32_t Value) {
  d->FImageIndex = Value;
}

int TMenuItem::GetCount() const {
  return static_cast<int>(d->FItems.size());
}

TMenuItem* TMenuItem::GetParent() const {
  return d->FParent;
}

void TMenuItem::Click() {
  if (OnClick.Assigned())
    OnClick(this);
}

TMenuItem* TMenuItem::GetItem(int Index) const {
  if (Index < 0 || Index >= GetCount())
    throw EListError(Format("List index out of bounds (%d)", {int64_t{Index}}));
  return d->FItems[static_cast<size_t>(Index)];
}

void TMenuItem::Add(TMenuItem* Item) {
  // The walk starts at this item itself, so an item can go neither into itself nor into one of its
  // descendants: if A holds B, B.Add(A) visits B, then A, and raises. The check precedes any
  // change, so a refused Item stays where it was. Item must not be null.
  for (const TMenuItem* Ancestor = this; Ancestor; Ancestor = Ancestor->d->FParent)
    if (Ancestor == Item)
      throw EInvalidOp("A menu item cannot be placed inside itself");
  // An item already in this list is taken out first, so it moves to the end rather than appearing
  // twice.
  if (Item->d->FParent)
    Item->d->FParent->Remove(Item);
  d->FItems.push_back(Item);
  Item->d->FParent = this;
}

void TMenuItem::Remove(TMenuItem* Item) {
  const auto Found = std::find(d->FItems.begin(), d->FItems.end(), Item);
  if (Found == d->FItems.end())
    return;
  d->FItems.erase(Found);
  Item->d->FParent = nullptr;
  // The menu is looked up from this item, because the removed one no longer has a parent to climb.
  if (TPopupMenu* Menu = GetMenu())
    Menu->ItemRemoved(Item);
}

TPopupMenu* TMenuItem::GetMenu() const {
  const TMenuItem* Root = this;
  while (Root->d->FParent)
    Root = Root->d->FParent;
  return Root->d->FMenu;
}

TComponent* TMenuItem::GetParentComponent() const {
  // The root item is internal to the menu, so an item directly below it reports the menu, the same
  // parent that SetParentComponent accepts.
  if (d->FParent && d->FParent->d->FMenu)
    return d->FParent->d->FMenu;
  return d->FParent;
}

// A parent that is neither a menu nor an item, null included, leaves the item where it is.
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

TPopupMenu::TPopupMenu(TComponent* AOwner) : TComponent(AOwner), d(std::make_unique<TPrivate>()) {
  d->FItems->d->FMenu = this;
}

TPopupMenu::~TPopupMenu() {
  // The items go while d is still whole, because each one removed calls ItemRemoved, which uses
  // the window kept in d.
  d->FItems.reset();
}

TMenuItem* TPopupMenu::GetItems() const {
  return d->FItems.get();
}

TCustomImageList* TPopupMenu::GetImages() const {
  return d->FImages;
}

bool TPopupMenu::GetAutoPopup() const {
  return d->FAutoPopup;
}

void TPopupMenu::SetAutoPopup(bool Value) {
  d->FAutoPopup = Value;
}

TPoint TPopupMenu::GetPopupPoint() const {
  return d->FPopupPoint;
}

void TPopupMenu::SetImages(TCustomImageList* Value) {
  if (Value == d->FImages)
    return;
  // The menu asks its image list to report its destruction; Notification then clears FImages, so
  // later entries are not built from a freed list.
  if (d->FImages)
    d->FImages->RemoveFreeNotification(this);
  d->FImages = Value;
  if (d->FImages)
    d->FImages->FreeNotification(this);
}

void TPopupMenu::Popup(int32_t X, int32_t Y) {
  // The point is stored before OnPopup so that the handler can read it, and the entries are built
  // after OnPopup so that they include the items and images the handler has just changed. If the
  // handler raises, this call shows no menu.
  d->FPopupPoint = {X, Y};
  if (OnPopup.Assigned())
    OnPopup(this);
  d->Window.Popup(EntriesOf(*d->FItems, d->FImages), {X, Y});
}

void TPopupMenu::ItemRemoved(TMenuItem* Item) {
  d->Window.RemoveEntries(Item);
}

void TPopupMenu::Notification(TComponent* AComponent, TOperation Operation) {
  TComponent::Notification(AComponent, Operation);
  if (Operation == opRemove && AComponent == d->FImages)
    d->FImages = nullptr;
}

}  // namespace zorv
