/*
 * Checks how components own, notify and name each other. TWatcher stands in for a component: its
 * constructor links it to an owner, its Notification override keeps what it is told, and Heard
 * searches that record afterwards. The live count is shared by the tests, so a test that leaves an
 * instance behind would upset the one that expects zero. The naming and design-state tests use
 * plain TComponent, since they need no record.
 */
#include "platform/core/Component.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "platform/core/Exceptions.h"

namespace tests {

using namespace zorv;

namespace {

// A component that records the notices it receives and counts live instances.
class TWatcher : public TComponent {
 public:
  explicit TWatcher(TComponent* AOwner) : TComponent(AOwner) { ++Alive; }
  ~TWatcher() override { --Alive; }
  void Notification(TComponent* AComponent, TOperation Operation) override {
    TComponent::Notification(AComponent, Operation);
    // Only the address is kept and compared, so Heard can be asked about a component that has
    // since been deleted.
    Notices.emplace_back(AComponent, Operation);
  }
  bool Heard(TComponent* AComponent, TOperation Operation) const {
    for (const auto& Notice : Notices)
      if (Notice == std::make_pair(AComponent, Operation))
        return true;
    return false;
  }
  std::vector<std::pair<TComponent*, TOperation>> Notices;
  static inline int Alive = 0;
};

}  // namespace

TEST(ComponentTest, OwnerDeletesWhatItOwnsAndHearsInsertions) {
  auto* Owner = new TWatcher(nullptr);
  auto* First = new TWatcher(Owner);
  auto* Second = new TWatcher(Owner);
  EXPECT_EQ(Owner->GetComponentCount(), 2);
  EXPECT_EQ(First->GetOwner(), Owner);
  EXPECT_TRUE(Owner->Heard(Second, opInsert));
  EXPECT_TRUE(First->Heard(Second, opInsert)) << "siblings hear of each other";
  delete Owner;
  // Three constructions must be matched by three destructions: deleting the owner has to take
  // First and Second with it, once each.
  EXPECT_EQ(TWatcher::Alive, 0);
}

TEST(ComponentTest, EarlyDeleteLeavesOwnerAndNotifiesSiblings) {
  TWatcher Owner(nullptr);
  auto* Menu = new TWatcher(&Owner);
  auto* Bar = new TWatcher(&Owner);
  delete Menu;
  EXPECT_EQ(Owner.GetComponentCount(), 1);
  EXPECT_EQ(Owner.GetComponents(0), Bar);
  EXPECT_TRUE(Bar->Heard(Menu, opRemove));
  EXPECT_TRUE(Owner.Heard(Menu, opRemove));
}

TEST(ComponentTest, FreeNotificationReachesPartnersOfOtherOwnersBothWays) {
  TWatcher FormA(nullptr), FormB(nullptr);
  auto* Bar = new TWatcher(&FormA);
  auto* Source = new TWatcher(&FormB);
  Source->FreeNotification(Bar);
  delete Source;
  EXPECT_TRUE(Bar->Heard(Source, opRemove));

  auto* Other = new TWatcher(&FormB);
  // The request is made on Other alone, yet Bar is the one deleted, so this covers the reverse
  // direction of the link.
  Other->FreeNotification(Bar);
  delete Bar;
  EXPECT_FALSE(Other->Notices.empty()) << "the partner hears of the bar's removal too";
  delete Other;  // must not reach the deleted bar
}

TEST(ComponentTest, NamesAreValidatedAndUniqueWithinTheOwner) {
  TComponent Owner(nullptr);
  auto* A = new TComponent(&Owner);
  auto* B = new TComponent(&Owner);
  A->SetName("Statusbar");
  // Lookup ignores letter case, which is why STATUSBAR below clashes with Statusbar.
  EXPECT_EQ(Owner.FindComponent("statusbar"), A);
  try {
    B->SetName("STATUSBAR");
    FAIL();
  } catch (const EComponentError& E) {
    EXPECT_STREQ(E.what(), "A component named STATUSBAR already exists");
  }
  try {
    B->SetName("1st bar");
    FAIL();
  } catch (const EComponentError& E) {
    EXPECT_STREQ(E.what(), "'1st bar' is not a valid component name");
  }
  EXPECT_EQ(B->GetName(), "");
  // Two components occupy indexes 0 and 1, so 2 is the first index out of range.
  EXPECT_THROW(Owner.GetComponents(2), EListError);
}

TEST(ComponentTest, DesignStateIsTakenFromTheOwner) {
  TComponent Form(nullptr);
  Form.SetDesigning(true);
  auto* Bar = new TComponent(&Form);
  EXPECT_TRUE(Bar->GetComponentState().Contains(csDesigning));
}

}  // namespace tests
