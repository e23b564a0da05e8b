/*
 * Checks that a combo box keeps its items, chosen index and text in step, whether a change comes
 * from a form definition, from code or from simulated user input. Tests built on AddList can count
 * OnChange calls in Changes, which tells silent changes made by code from those of the user. The
 * other tests read a definition and look at what the form's handlers recorded.
 */
#include <gtest/gtest.h>

#include <map>

#include "StdCtrlsTesting.h"

namespace tests {

using namespace zorv;

namespace {

class ComboBoxTest : public StdCtrlsFixture {
 protected:
  // A drop-down list of three items with its changes counted.
  TComboBox* AddList(TComboBoxStyle Style = csDropDownList) {
    auto* Combo = Add<TComboBox>({8, 8, 108, 29});
    Combo->SetStyle(Style);
    for (const char* Item : {"Left", "Right", "Center"})
      Combo->AddItem(Item);
    // Attached after the style and the items are set, so Changes counts only what the test does
    // afterwards.
    Combo->OnChange = TNotifyEvent([this](TObject*) { ++Changes; });
    return Combo;
  }

  int Changes = 0;
};

}  // namespace

TEST_F(ComboBoxTest, ItemsAndTheChosenItemRoundTripInEitherOrder) {
  const auto Frm = Read(
      "  object cboAlignment: TComboBox\n"
      "    ItemIndex = 2\n"
      "    Style = csDropDownList\n"
      "    Items = (\n"
      "      'Left'\n"
      "      'Right'\n"
      "      'Center')\n"
      "    DropDownCount = 11\n"
      "    OnChange = ControlChange\n"
      "  end\n");
  auto* Combo = static_cast<TComboBox*>(Frm->FindComponent("cboAlignment"));
  ASSERT_NE(Combo, nullptr);
  EXPECT_EQ(Combo->GetItems(), (std::vector<std::string>{"Left", "Right", "Center"}));
  EXPECT_EQ(Combo->GetItemIndex(), 2) << "the index waits for the items that follow it";
  EXPECT_EQ(Combo->GetText(), "Center");
  // Written out, ItemIndex follows Items although it was read before them, and the bounds that the
  // definition left out appear as well.
  EXPECT_EQ(WrittenBody(*Frm),
            "  object cboAlignment: TComboBox\n"
            "    Left = 0\n"
            "    Top = 0\n"
            "    Width = 145\n"
            "    Height = 21\n"
            "    Style = csDropDownList\n"
            "    DropDownCount = 11\n"
            "    Items = (\n"
            "      'Left'\n"
            "      'Right'\n"
            "      'Center')\n"
            "    ItemIndex = 2\n"
            "    OnChange = ControlChange\n"
            "  end\n");
  // Reading the items and the index raised no OnChange, although the definition names a handler
  // for it.
  EXPECT_TRUE(Frm->Events.empty());
}

TEST_F(ComboBoxTest, CodeChangesRaiseNothingButTheUsersChoiceRaisesOnChange) {
  TComboBox* Combo = AddList();
  Combo->SetItemIndex(1);
  // The text equals the third item, so the index moves from 1 to 2; adding a fourth item leaves it
  // there.
  Combo->SetText("Center");
  Combo->AddItem("Justify");
  EXPECT_EQ(Combo->GetItemIndex(), 2);
  EXPECT_EQ(Changes, 0);
  ShowForm();

  ASSERT_TRUE(FocusAsUser(Combo->GetHandle()));
  PressKeyAsUser(Combo->GetHandle(), "Key_Down");
  EXPECT_EQ(Combo->GetItemIndex(), 3);
  EXPECT_EQ(Combo->GetText(), "Justify");
  EXPECT_EQ(Changes, 1);

  DropDownAsUser(Combo->GetHandle());
  ChooseDropDownItem(0);
  EXPECT_EQ(Combo->GetItemIndex(), 0);
  EXPECT_EQ(Combo->GetText(), "Left");
  EXPECT_EQ(Changes, 2);
}

TEST_F(ComboBoxTest, IndexesOutsideTheItemsChooseNone) {
  TComboBox* Combo = AddList();
  // With three items the valid indexes are 0 to 2, so 3 is the first one past the end. Item 1 is
  // chosen again in each round, so the -1 must come from the write under test and not from the
  // round before.
  for (int Index : {-5, 3, 99}) {
    Combo->SetItemIndex(1);
    Combo->SetItemIndex(Index);
    EXPECT_EQ(Combo->GetItemIndex(), -1) << Index;
    EXPECT_EQ(Combo->GetText(), "") << Index;
  }
  Combo->SetItemIndex(1);
  Combo->ClearItems();
  EXPECT_EQ(Combo->GetItemCount(), 0);
  EXPECT_EQ(Combo->GetItemIndex(), -1);
}

TEST_F(ComboBoxTest, AnEditableComboBoxTakesTypedTextAsItsText) {
  TComboBox* Combo = AddList(csDropDown);
  ShowForm();
  ASSERT_TRUE(FocusAsUser(Combo->GetHandle()));
  // Three keys here and two below make the five changes expected at the end. "Rig" is only the
  // start of an item, which chooses nothing.
  TypeAsUser("Rig");
  EXPECT_EQ(Combo->GetText(), "Rig");
  EXPECT_EQ(Combo->GetItemIndex(), -1);
  TypeAsUser("ht");
  EXPECT_EQ(Combo->GetItemIndex(), 1) << "typing an item's text chooses it";
  EXPECT_EQ(Changes, 5) << "one change per key";
  EXPECT_EQ(Combo->GetItemCount(), 3) << "typed text never becomes an item";
}

TEST_F(ComboBoxTest, OwnerDrawnItemsAreDrawnByOnDrawItemInTheirRectangles) {
  const auto Frm = Read(
      "  object cboImage: TComboBox\n"
      "    Width = 86\n"
      "    Height = 22\n"
      "    Style = csOwnerDrawFixed\n"
      "    ItemHeight = 18\n"
      "    Items = (\n"
      "      'a'\n"
      "      'b'\n"
      "      'c')\n"
      "    ItemIndex = 1\n"
      "    OnDrawItem = ItemDraw\n"
      "  end\n");
  auto* Combo = static_cast<TComboBox*>(Frm->FindComponent("cboImage"));
  ASSERT_NE(Combo, nullptr);
  ShowAndPaint(*Frm);
  const TDrawnItem Closed = Frm->Drawn.at(0);
  EXPECT_EQ(Closed.Index, 1) << "the closed box shows the chosen item";
  EXPECT_TRUE(Closed.State.Contains(odComboBoxEdit));

  // Emptied so that only drawings made from here on count; the new colour lets the pixel check
  // below recognise them.
  Frm->Drawn.clear();
  Frm->DrawColor = clBlue;
  const TShownImage List = DropDownAsUser(Combo->GetHandle());
  // The list may be painted more than once; the last drawing of each item is what shows.
  std::map<int, TDrawnItem> Items;
  // The closed box may be drawn again meanwhile. Its drawings carry odComboBoxEdit and are
  // skipped, which leaves one entry for each list item.
  for (const TDrawnItem& Item : Frm->Drawn)
    if (!Item.State.Contains(odComboBoxEdit))
      Items.insert_or_assign(Item.Index, Item);
  ASSERT_EQ(Items.size(), 3u);
  for (const auto& [Index, Item] : Items) {
    EXPECT_EQ(Item.Rect, DropDownItemRect(Index)) << Index;
    EXPECT_EQ(Item.Rect.Height(), 18) << Index;
    EXPECT_EQ(Item.Brush, Item.State.Contains(odSelected) ? clHighlight : clWindow) << Index;
    EXPECT_EQ(List.At(Item.Rect.Left + 1, Item.Rect.Top + 1), RGB(0, 0, 255))
        << "what the handler drew shows in the list";
  }
  EXPECT_TRUE(Items[1].State.Contains(odSelected)) << "the chosen item is selected";
  EXPECT_FALSE(Items[0].State.Contains(odSelected));
}

}  // namespace tests
