#pragma once

#include <memory>
#include <string>

#include "platform/ZorvPlatformExport.h"
#include "platform/core/Persistent.h"

namespace zorv {

class TCollection;

// An item of a TCollection. Creating an item with a collection appends it there; deleting it
// takes it out again. Both report a change of the whole collection.
class ZORV_PLATFORM_EXPORT TCollectionItem : public TPersistent {
  DECLARE_CLASS_INFO()

 public:
  explicit TCollectionItem(TCollection* Collection);
  ~TCollectionItem() override;
  TCollectionItem(const TCollectionItem&) = delete;
  TCollectionItem& operator=(const TCollectionItem&) = delete;

  TCollection* GetCollection() const;
  // Moves the item into Value (or out of any collection for none).
  void SetCollection(TCollection* Value);
  // Position in the collection, -1 without one.
  int GetIndex() const;
  // Moves the item to Value; raises EListError for an index outside the collection.
  virtual void SetIndex(int Value);
  int GetID() const;
  virtual std::string GetDisplayName() const;
  TPersistent* GetOwner() const override;

 protected:
  // For items whose own fields must be set before they join their collection: the derived
  // constructor calls SetCollection itself.
  struct TDeferredJoin {};
  explicit TCollectionItem(TDeferredJoin);

  // Reports a change: the whole collection when AllItems is True, otherwise this item;
  // nothing while the collection is being updated.
  void Changed(bool AllItems);

 private:
  friend class TCollection;
  struct TPrivate;
  std::unique_ptr<TPrivate> const d;
};

// An owned, ordered list of items of one class, created through that class's constructor.
class ZORV_PLATFORM_EXPORT TCollection : public TPersistent {
  DECLARE_CLASS_INFO()

 public:
  explicit TCollection(const TClassInfo& ItemClass);
  ~TCollection() override;
  TCollection(const TCollection&) = delete;
  TCollection& operator=(const TCollection&) = delete;

  const TClassInfo& GetItemClass() const;
  TCollectionItem* Add();
  int GetCount() const;
  // Raises EListError "List index out of bounds (%d)" outside 0..Count-1.
  TCollectionItem* GetItem(int Index) const;
  void Clear();
  void Delete(int Index);
  void BeginUpdate();
  void EndUpdate();
  int GetUpdateCount() const;
  // Copies another collection: clears this one, then adds and assigns one item per source item.
  void Assign(const TPersistent* Source) override;

 protected:
  // Called after a change: Item for a change confined to it, none for the whole collection.
  virtual void Update(TCollectionItem* Item);
  void Changed();

 private:
  friend class TCollectionItem;
  void InsertItem(TCollectionItem* Item);
  void RemoveItem(TCollectionItem* Item);
  void MoveItem(int CurIndex, int NewIndex);

  struct TPrivate;
  std::unique_ptr<TPrivate> const d;
};

}  // namespace zorv
