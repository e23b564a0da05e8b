/*
 * Checks when a collection reports changes and how its items are indexed, moved and copied.
 * TRecordingCollection overrides Update and logs each report, so a test makes a change and
 * compares the log with the reports it expects. Adding items already fills the log, so several
 * tests clear it before the step they examine. Between BeginUpdate and the matching EndUpdate
 * reports are held back and merged into one.
 */
#include "platform/core/Collection.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/core/Exceptions.h"
#include "platform/core/TypInfo.h"

namespace tests {

using namespace zorv;

namespace {

class TNumberItem : public TCollectionItem {
  DECLARE_CLASS_INFO()

 public:
  using TCollectionItem::Changed;
  using TCollectionItem::TCollectionItem;
  int Value = 0;
  // A source of another type goes to the inherited method, which raises EConvertError.
  void Assign(const TPersistent* Source) override {
    if (const auto* Other = dynamic_cast<const TNumberItem*>(Source))
      Value = Other->Value;
    else
      TCollectionItem::Assign(Source);
  }
};

const TClassInfo& TNumberItem::StaticClassInfo() {
  static const TClassInfo Info{.Name = "TNumberItem",
                               .Parent = &TCollectionItem::StaticClassInfo(),
                               .Create = [](TPersistent* Owner) -> TPersistent* {
                                 // Lets the collection make items without knowing their type. The
                                 // cast relies on the owner passed in being a TCollection.
                                 return new TNumberItem(static_cast<TCollection*>(Owner));
                               }};
  return Info;
}

// Records every Update: the item's index, or -1 for the whole collection.
class TRecordingCollection : public TCollection {
 public:
  TRecordingCollection() : TCollection(TNumberItem::StaticClassInfo()) {}
  // The cast holds because the constructor names TNumberItem as the item class, so Add makes items
  // of that type.
  TNumberItem* Item(int Index) const { return static_cast<TNumberItem*>(GetItem(Index)); }
  std::vector<int> Updates;

 protected:
  void Update(TCollectionItem* Item) override { Updates.push_back(Item ? Item->GetIndex() : -1); }
};

}  // namespace

TEST(CollectionTest, JoiningLeavingAndChangesReportUpdates) {
  TRecordingCollection Items;
  Items.Add();
  Items.Add();
  EXPECT_EQ(Items.Updates, (std::vector<int>{-1, -1}));
  Items.Updates.clear();
  // Passing false reports just this item, by its index 1; passing true reports the whole
  // collection, as does the deletion.
  Items.Item(1)->Changed(false);
  Items.Item(1)->Changed(true);
  Items.Delete(0);
  EXPECT_EQ(Items.Updates, (std::vector<int>{1, -1, -1}));
  EXPECT_EQ(Items.GetCount(), 1);
}

TEST(CollectionTest, UpdatesWaitForTheOutermostEndUpdate) {
  TRecordingCollection Items;
  Items.BeginUpdate();
  Items.BeginUpdate();
  // Adding and changing would give two reports on their own; held back, they come out as a single
  // one for the whole collection.
  static_cast<TNumberItem*>(Items.Add())->Changed(false);
  // Ends the inner of two nested updates, so one is still open and nothing may be reported yet.
  Items.EndUpdate();
  EXPECT_TRUE(Items.Updates.empty());
  Items.EndUpdate();
  EXPECT_EQ(Items.Updates, (std::vector<int>{-1}));
}

TEST(CollectionTest, MovingAnItemReportsAWholeCollectionChange) {
  TRecordingCollection Items;
  auto* First = static_cast<TNumberItem*>(Items.Add());
  Items.Add();
  Items.Updates.clear();
  First->SetIndex(1);
  EXPECT_EQ(First->GetIndex(), 1);
  EXPECT_EQ(Items.Updates, (std::vector<int>{-1}));
  Items.Updates.clear();
  First->SetIndex(1);
  EXPECT_TRUE(Items.Updates.empty()) << "no move, no change";
  // With two items the valid positions are 0 and 1.
  EXPECT_THROW(First->SetIndex(5), EListError);
}

TEST(CollectionTest, OutOfBoundsIndexNamesTheIndex) {
  TRecordingCollection Items;
  Items.Add();
  // The nearest invalid values on either side of the one valid index, 0.
  for (int Index : {-1, 1}) {
    try {
      Items.GetItem(Index);
      FAIL();
    } catch (const EListError& E) {
      EXPECT_EQ(E.Message(), "List index out of bounds (" + std::to_string(Index) + ")");
    }
  }
}

TEST(CollectionTest, AssignCopiesItemsInsideOneUpdate) {
  TRecordingCollection Source, Target;
  for (int V : {4, 5, 6})
    static_cast<TNumberItem*>(Source.Add())->Value = V;
  // This item must be replaced and not kept: the copy ends with 3 items, not 4.
  Target.Add();
  Target.Updates.clear();
  // Removing one item and adding three would otherwise send several reports.
  Target.Assign(&Source);
  ASSERT_EQ(Target.GetCount(), 3);
  EXPECT_EQ(Target.Item(2)->Value, 6);
  EXPECT_EQ(Target.Updates, (std::vector<int>{-1}));
}

TEST(CollectionTest, ItemsWithoutACollectionAndDisplayName) {
  TNumberItem Loose(nullptr);
  EXPECT_EQ(Loose.GetIndex(), -1);
  EXPECT_EQ(Loose.GetDisplayName(), "TNumberItem");
  Loose.Changed(true);  // reaches nobody
  TRecordingCollection Items;
  try {
    Loose.Assign(&Items);
    FAIL();
  } catch (const EConvertError& E) {
    // The source is named TCollection because TRecordingCollection declares no class info and so
    // reports that of its base.
    EXPECT_STREQ(E.what(), "Cannot assign a TCollection to a TNumberItem");
  }
}

}  // namespace tests
