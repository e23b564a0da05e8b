#include "component/PanelItems.h"

#include "component/StatusBar.h"

namespace zorv {

const TClassInfo& TPanelItems::StaticClassInfo() {
  static const TClassInfo Info{.Name = "TPanelItems", .Parent = &TCollection::StaticClassInfo()};
  return Info;
}

TPanelItems::TPanelItems(TCustomStatusBarZorv* StatusBar)
    : TCollection(TPanelItem::StaticClassInfo()), FStatusBar(StatusBar) {}

TPersistent* TPanelItems::GetOwner() const {
  return FStatusBar;
}

void TPanelItems::Update(TCollectionItem* Item) {
  ++FChangeCount;
  if (!FStatusBar)
    return;
  FStatusBar->UpdatePanel(Item ? Item->GetIndex() : -1);
}

}  // namespace zorv
