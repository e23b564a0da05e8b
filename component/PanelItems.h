#pragma once

#include <cstdint>
#include <memory>

#include "component/PanelItem.h"
#include "component/ZorvStatusbarExport.h"
#include "platform/core/Collection.h"

namespace zorv {

class TCustomStatusBarZorv;

// The panels of a status bar. Every change of the collection becomes a repaint request to the
// bar: one panel's rectangle for a change confined to it, the whole bar otherwise.
class ZORV_STATUSBAR_EXPORT TPanelItems : public TCollection {
  DECLARE_CLASS_INFO()

 public:
  explicit TPanelItems(TCustomStatusBarZorv* StatusBar);
  ~TPanelItems() override;

  TPanelItem* Add() { return static_cast<TPanelItem*>(TCollection::Add()); }
  TPanelItem* GetItem(int Index) const {
    return static_cast<TPanelItem*>(TCollection::GetItem(Index));
  }
  TCustomStatusBarZorv* GetStatusBar() const;
  TPersistent* GetOwner() const override;
  // Grows with every change of a panel or of the collection, so that a walk over the panels can
  // tell that a panel it has already passed may have changed its width.
  uint64_t GetChangeCount() const;

 protected:
  void Update(TCollectionItem* Item) override;

 private:
  // What the collection keeps, behind one pointer, so that it can change without changing the
  // size of the class.
  struct TPrivate;
  std::unique_ptr<TPrivate> const d;
};

}  // namespace zorv
