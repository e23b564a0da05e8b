/*
 * Checks that a scroll bar keeps its position in range and raises OnChange once per move set in
 * code or made by a key. A bar from AddBar records its positions in Positions, while the one read
 * from a definition logs in its form's Events.
 */
#include <gtest/gtest.h>

#include "StdCtrlsTesting.h"

namespace tests {

using namespace zorv;

namespace {

class ScrollBarTest : public StdCtrlsFixture {
 protected:
  TScrollBar* AddBar() {
    auto* Bar = Add<TScrollBar>({8, 8, 249, 24});
    // Reads the position back from the bar during the event, so it must already hold the new value
    // when OnChange is raised.
    Bar->OnChange =
        TNotifyEvent([this, Bar](TObject*) { Positions.push_back(Bar->GetPosition()); });
    return Bar;
  }

  // Shared by the bars a test adds, in the order of their events.
  std::vector<int32_t> Positions;
};

}  // namespace

TEST_F(ScrollBarTest, DraggingTheThumbRaisesOnChangeWithThePosition) {
  const auto Frm = Read(
      "  object ScrollBar: TScrollBar\n"
      "    Left = 10\n"
      "    Top = 145\n"
      "    Width = 241\n"
      "    Height = 16\n"
      "    Max = 100\n"
      "    Position = 5\n"
      "    OnChange = ControlChange\n"
      "  end\n");
  auto* Bar = static_cast<TScrollBar*>(Frm->FindComponent("ScrollBar"));
  ASSERT_NE(Bar, nullptr);
  EXPECT_EQ(Bar->GetPosition(), 5);
  EXPECT_TRUE(Frm->Events.empty()) << "reading Position raises nothing";
  ShowAndPaint(*Frm);

  const TRect Thumb = ScrollThumbRect(Bar->GetHandle());
  const TPoint Grip = CentreOf(Thumb);
  DragAsUser(Bar->GetHandle(), Grip, {Grip.X + 100, Grip.Y});
  // 100 pixels are about 41% of the 241 pixel bar, and the thumb's own path is shorter still, so
  // the position passes 30 by a good margin. The exact value depends on the widths of the buttons
  // and the thumb.
  EXPECT_GT(Bar->GetPosition(), 30);
  ASSERT_FALSE(Frm->Events.empty());
  EXPECT_EQ(Frm->Events.back(), "Change ScrollBar");

  // Takes the thumb where the first drag left it and goes 50 pixels beyond the bar's right edge.
  DragAsUser(Bar->GetHandle(), {Grip.X + 100, Grip.Y}, {Bar->GetWidth() + 50, Grip.Y});
  EXPECT_EQ(Bar->GetPosition(), 100) << "dragged past the end, it stops at Max";
}

TEST_F(ScrollBarTest, SettingThePositionRaisesOnChangeOncePerMove) {
  TScrollBar* Bar = AddBar();
  ShowForm();
  Bar->SetPosition(40);
  // No move, so no event. The smaller Max then pulls 40 down to 30, which is one.
  Bar->SetPosition(40);
  Bar->SetMax(30);
  EXPECT_EQ(Positions, (std::vector<int32_t>{40, 30})) << "a smaller Max brings Position along";
}

TEST_F(ScrollBarTest, TabReachesItAndTheKeysMoveIt) {
  // Added before the bar, so it comes first in the tab order.
  auto* Edit = Add<TEdit>({8, 40, 120, 21});
  TScrollBar* Bar = AddBar();
  ShowForm();
  ASSERT_TRUE(FocusAsUser(Edit->GetHandle()));
  PressKeyAsUser(Edit->GetHandle(), "Key_Tab");
  ASSERT_EQ(GetFocus(), Bar->GetHandle()) << "Tab goes on from the edit to the scroll bar";

  // Each key starts from the position the one before it left: 0 to 100, 99, 0 and 1.
  const std::pair<std::string, int32_t> Keys[] = {
      {"Key_End", 100}, {"Key_Left", 99}, {"Key_Home", 0}, {"Key_Right", 1}};
  for (const auto& [Key, Position] : Keys) {
    PressKeyAsUser(Bar->GetHandle(), Key);
    EXPECT_EQ(Bar->GetPosition(), Position) << Key;
  }
  EXPECT_EQ(Positions, (std::vector<int32_t>{100, 99, 0, 1}));
}

TEST_F(ScrollBarTest, PositionStaysInsideTheRangeLessAPage) {
  struct TCase {
    int32_t Min, Max, PageSize, Asked, Expected;
  };
  // With a page the highest position is Max - PageSize + 1, so 0..100 with a page of 10 stops at
  // 91; without one it is Max itself. A page larger than the range would give 5 - 10 + 1 = -4, and
  // there Min prevails.
  for (const TCase& Case :
       {TCase{0, 100, 0, 150, 100}, TCase{0, 100, 0, -3, 0}, TCase{0, 100, 10, 100, 91},
        TCase{20, 30, 0, 0, 20}, TCase{0, 5, 10, 3, 0}}) {
    auto* Bar = AddBar();
    Bar->SetPageSize(Case.PageSize);
    Bar->SetParams(Case.Asked, Case.Min, Case.Max);
    EXPECT_EQ(Bar->GetPosition(), Case.Expected)
        << Case.Min << ".." << Case.Max << " page " << Case.PageSize << " asked " << Case.Asked;
  }
}

}  // namespace tests
