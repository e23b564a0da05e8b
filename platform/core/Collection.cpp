/*
 * Keeps an ordered list of owned items and the two-way link between each item and its collection.
 * Items join and leave through SetCollection, which hands the work to InsertItem and RemoveItem;
 * these change the list and the item's back pointer together. Deleting an item takes the same path
 * out. Changes are reported through Update only while the update count is zero, so BeginUpdate and
 * EndUpdate, which must be paired, fold many changes into one notice.
 */
#include "platform/core/Collection.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/core/Exceptions.h"
#include "platform/core/SysUtils.h"
#include "platform/core/TypInfo.h"

namespace zorv {

namespace {

[[noreturn]] void IndexError(int Index) {
  throw EListError(Format("List index out of bounds (%d)", {int64_t{Index}}));
}

}  // namespace

struct TCollectionItem::TPrivate {
  TCollection* FCollection = nullptr;
  int FID = 0;
};

struct TCollection::TPrivate {
  explicit TPrivate(const TClassInfo& ItemClass) : FItemClass(ItemClass) {}

  // Held by reference, so the class info must outlive the collection.
  const TClassInfo& FItemClass;
  std::vector<TCollectionItem*> FItems;
  int FUpdateCount = 0;
  // Grows with each insertion and is not reset by Clear, so an ID is not handed out again when its
  // item leaves.
  int FNextID = 0;
};

const TClassInfo& TCollectionItem::StaticClassInfo() {
  static const TClassInfo Info{.Name = "TCollectionItem",
                               .Parent = &TPersistent::StaticClassInfo()};
  return Info;
}

TCollectionItem::TCollectionItem(TCollection* Collection) : d(std::make_unique<TPrivate>()) {
  SetCollection(Collection);
}

TCollectionItem::TCollectionItem(TDeferredJoin) : d(std::make_unique<TPrivate>()) {}

TCollectionItem::~TCollectionItem() {
  SetCollection(nullptr);
}

// Leaves the old collection before joining the new one, so the item is never in two lists. Joining
// puts it last and gives it a fresh ID, even when it returns to a collection it was in before.
void TCollectionItem::SetCollection(TCollection* Value) {
  if (Value == d->FCollection)
    return;
  if (d->FCollection)
    d->FCollection->RemoveItem(this);
  if (Value)
    Value->InsertItem(this);
}

TCollection* TCollectionItem::GetCollection() const {
  return d->FCollection;
}

int TCollectionItem::GetID() const {
  return d->FID;
}

int TCollectionItem::GetIndex() const {
  if (!d->FCollection)
    return -1;
  const auto& Items = d->FCollection->d->FItems;
  return static_cast<int>(std::find(Items.begin(), Items.end(), this) - Items.begin());
}

void TCollectionItem::SetIndex(int Value) {
  const int CurIndex = GetIndex();
  if (CurIndex < 0 || CurIndex == Value)
    return;
  d->FCollection->MoveItem(CurIndex, Value);
  Changed(true);
}

std::string TCollectionItem::GetDisplayName() const {
  return std::string(ClassName());
}

TPersistent* TCollectionItem::GetOwner() const {
  return d->FCollection;
}

void TCollectionItem::Changed(bool AllItems) {
  if (d->FCollection && d->FCollection->d->FUpdateCount == 0)
    d->FCollection->Update(AllItems ? nullptr : this);
}

const TClassInfo& TCollection::StaticClassInfo() {
  static const TClassInfo Info{.Name = "TCollection", .Parent = &TPersistent::StaticClassInfo()};
  return Info;
}

TCollection::TCollection(const TClassInfo& ItemClass) : d(std::make_unique<TPrivate>(ItemClass)) {}

TCollection::~TCollection() {
  // Items leaving a collection that is going away report no change.
  d->FUpdateCount = 1;
  // Each item's destructor takes it out of FItems through RemoveItem; that is what ends this loop.
  while (!d->FItems.empty())
    delete d->FItems.back();
}

const TClassInfo& TCollection::GetItemClass() const {
  return d->FItemClass;
}

int TCollection::GetCount() const {
  return static_cast<int>(d->FItems.size());
}

int TCollection::GetUpdateCount() const {
  return d->FUpdateCount;
}

// Inserts nothing itself: the new item joins when SetCollection runs during its construction with
// this collection.
TCollectionItem* TCollection::Add() {
  TPersistent* Created = d->FItemClass.Create(this);
  return static_cast<TCollectionItem*>(Created);
}

TCollectionItem* TCollection::GetItem(int Index) const {
  if (Index < 0 || Index >= GetCount())
    IndexError(Index);
  return d->FItems[static_cast<size_t>(Index)];
}

void TCollection::Clear() {
  if (d->FItems.empty())
    return;
  BeginUpdate();
  try {
    while (!d->FItems.empty())
      delete d->FItems.back();
  } catch (...) {
    EndUpdate();
    throw;
  }
  EndUpdate();
}

void TCollection::Delete(int Index) {
  delete GetItem(Index);
}

void TCollection::BeginUpdate() {
  ++d->FUpdateCount;
}

void TCollection::EndUpdate() {
  --d->FUpdateCount;
  Changed();
}

void TCollection::Assign(const TPersistent* Source) {
  const auto* Other = dynamic_cast<const TCollection*>(Source);
  if (!Other) {
    TPersistent::Assign(Source);
    return;
  }
  // Clear opens an update of its own inside this one. Starting from 0 with items to clear, the
  // count goes 1, 2, 1 and reaches 0 only at the last EndUpdate, so the whole copy gives one
  // notice.
  BeginUpdate();
  try {
    Clear();
    for (TCollectionItem* Item : Other->d->FItems)
      Add()->Assign(Item);
  } catch (...) {
    EndUpdate();
    throw;
  }
  EndUpdate();
}

void TCollection::Update(TCollectionItem*) {}

void TCollection::Changed() {
  if (d->FUpdateCount == 0)
    Update(nullptr);
}

void TCollection::InsertItem(TCollectionItem* Item) {
  d->FItems.push_back(Item);
  Item->d->FCollection = this;
  Item->d->FID = d->FNextID++;
  Changed();
}

void TCollection::RemoveItem(TCollectionItem* Item) {
  d->FItems.erase(std::find(d->FItems.begin(), d->FItems.end(), Item));
  Item->d->FCollection = nullptr;
  Changed();
}

// NewIndex is the position after the move, because the item is taken out first: with A, B, C,
// moving 0 to 2 leaves B, C and then gives B, C, A. The range check comes before any change, so a
// bad index leaves the order as it was.
void TCollection::MoveItem(int CurIndex, int NewIndex) {
  if (NewIndex < 0 || NewIndex >= GetCount())
    IndexError(NewIndex);
  TCollectionItem* Item = d->FItems[static_cast<size_t>(CurIndex)];
  d->FItems.erase(d->FItems.begin() + CurIndex);
  d->FItems.insert(d->FItems.begin() + NewIndex, Item);
}

}  // namespace zorv
