#include "platform/core/Collection.h"

#include <algorithm>

#include "platform/core/Exceptions.h"
#include "platform/core/SysUtils.h"
#include "platform/core/TypInfo.h"

namespace zorv {

namespace {

[[noreturn]] void IndexError(int Index) {
  throw EListError(Format("List index out of bounds (%d)", {int64_t{Index}}));
}

}  // namespace

const TClassInfo& TCollectionItem::StaticClassInfo() {
  static const TClassInfo Info{.Name = "TCollectionItem",
                               .Parent = &TPersistent::StaticClassInfo()};
  return Info;
}

TCollectionItem::TCollectionItem(TCollection* Collection) {
  SetCollection(Collection);
}

TCollectionItem::~TCollectionItem() {
  SetCollection(nullptr);
}

void TCollectionItem::SetCollection(TCollection* Value) {
  if (Value == FCollection)
    return;
  if (FCollection)
    FCollection->RemoveItem(this);
  if (Value)
    Value->InsertItem(this);
}

int TCollectionItem::GetIndex() const {
  if (!FCollection)
    return -1;
  const auto& Items = FCollection->FItems;
  return static_cast<int>(std::find(Items.begin(), Items.end(), this) - Items.begin());
}

void TCollectionItem::SetIndex(int Value) {
  const int CurIndex = GetIndex();
  if (CurIndex < 0 || CurIndex == Value)
    return;
  FCollection->MoveItem(CurIndex, Value);
  Changed(true);
}

std::string TCollectionItem::GetDisplayName() const {
  return std::string(ClassName());
}

TPersistent* TCollectionItem::GetOwner() const {
  return FCollection;
}

void TCollectionItem::Changed(bool AllItems) {
  if (FCollection && FCollection->FUpdateCount == 0)
    FCollection->Update(AllItems ? nullptr : this);
}

const TClassInfo& TCollection::StaticClassInfo() {
  static const TClassInfo Info{.Name = "TCollection", .Parent = &TPersistent::StaticClassInfo()};
  return Info;
}

TCollection::TCollection(const TClassInfo& ItemClass) : FItemClass(ItemClass) {}

TCollection::~TCollection() {
  // Items leaving a collection that is going away report no change.
  FUpdateCount = 1;
  while (!FItems.empty())
    delete FItems.back();
}

TCollectionItem* TCollection::Add() {
  TPersistent* Created = FItemClass.Create(this);
  return static_cast<TCollectionItem*>(Created);
}

TCollectionItem* TCollection::GetItem(int Index) const {
  if (Index < 0 || Index >= GetCount())
    IndexError(Index);
  return FItems[static_cast<size_t>(Index)];
}

void TCollection::Clear() {
  if (FItems.empty())
    return;
  BeginUpdate();
  try {
    while (!FItems.empty())
      delete FItems.back();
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
  ++FUpdateCount;
}

void TCollection::EndUpdate() {
  --FUpdateCount;
  Changed();
}

void TCollection::Assign(const TPersistent* Source) {
  const auto* Other = dynamic_cast<const TCollection*>(Source);
  if (!Other) {
    TPersistent::Assign(Source);
    return;
  }
  BeginUpdate();
  try {
    Clear();
    for (TCollectionItem* Item : Other->FItems)
      Add()->Assign(Item);
  } catch (...) {
    EndUpdate();
    throw;
  }
  EndUpdate();
}

void TCollection::Update(TCollectionItem*) {}

void TCollection::Changed() {
  if (FUpdateCount == 0)
    Update(nullptr);
}

void TCollection::InsertItem(TCollectionItem* Item) {
  FItems.push_back(Item);
  Item->FCollection = this;
  Item->FID = FNextID++;
  Changed();
}

void TCollection::RemoveItem(TCollectionItem* Item) {
  FItems.erase(std::find(FItems.begin(), FItems.end(), Item));
  Item->FCollection = nullptr;
  Changed();
}

void TCollection::MoveItem(int CurIndex, int NewIndex) {
  if (NewIndex < 0 || NewIndex >= GetCount())
    IndexError(NewIndex);
  TCollectionItem* Item = FItems[static_cast<size_t>(CurIndex)];
  FItems.erase(FItems.begin() + CurIndex);
  FItems.insert(FItems.begin() + NewIndex, Item);
}

}  // namespace zorv
