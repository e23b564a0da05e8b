/*
 * Ties a collection of panels to its status bar, counting its changes and passing them on as
 * repaint requests.
 */
#include "component/PanelItems.h"

#include "component/StatusBar.h"

namespace zorv {

struct TPanelItems::TPrivate {
  explicit TPrivate(TCustomStatusBarZorv* StatusBar) : FStatusBar(StatusBar) {}

  TCustomStatusBarZorv* const FStatusBar;
  uint64_t FChangeCount = 0;
};

const TClassInfo& TPanelItems::StaticClassInfo() {
  static const TClassInfo Info{.Name = "TPanelItems", .Parent = &TCollection::StaticClassInfo()};
  return Info;
}

TPanelItems::TPanelItems(TCustomStatusBarZorv* StatusBar)
    : TCollection(TPanelItem::StaticClassInfo()), d(std::make_unique<TPrivate>(StatusBar)) {}

TPanelItems::~TPanelItems() = default;

TCustomStatusBarZorv* TPanelItems::GetStatusBar() const {
  return d->FStatusBar;
}

uint64_t TPanelItems::GetChangeCount() const {
  return d->FChangeCount;
}

TPersistent* TPanelItems::GetOwner() const {
  return d->FStatusBar;
}

// A null Item stands for the whole collection and reaches the bar as index -1. The count goes up
// first, even without a bar, so code run by UpdatePanel already sees the new value.
void TPanelItems::Update(TCollectionItem* Item) {
  ++d->FChangeCount;
  if (!d->FStatusBar)
    return;
  d->FStatusBar->UpdatePanel(Item ? Item->GetIndex() : -1);
}

}  // namespace zorv
