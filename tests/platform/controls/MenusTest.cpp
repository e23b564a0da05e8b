/*
 * Checks popup menus from two sides: built in code by the MenusTest fixture, and read from a text
 * definition. The usual path is to call Popup, look at the entries the window system shows, click
 * one by its position, and see which item was passed to OnClick. Popup returns while the menu is
 * still showing, so a test can change or free items between showing and clicking. Items belong to
 * the form as components but sit in the menu's tree, and the tests check both relations.
 */
#include "platform/controls/Menus.h"

#include <gtest/gtest.h>

#include "ControlsTesting.h"
#include "platform/core/FormReader.h"
#include "platform/core/FormWriter.h"
#include "platform/core/TypInfo.h"

namespace tests {

using namespace zorv;

namespace {

// A form whose definition holds a menu with items bound to its handlers.
class TMenuForm : public TForm {
  DECLARE_CLASS_INFO()

 public:
  using TForm::TForm;
  void CopyClick(TObject* Sender) { Clicked.push_back(Sender); }

  std::vector<TObject*> Clicked;
  TPopupMenu* Menu = nullptr;
  TMenuItem* Copy = nullptr;
};

// Only Copy and Menu have fields to be stored in; the items More and Deeper of the definition are
// reached through the menu's tree instead.
const TClassInfo& TMenuForm::StaticClassInfo() {
  static const TClassInfo Info{.Name = "TMenuForm",
                               .Parent = &TForm::StaticClassInfo(),
                               .Methods = {PublishedMethod("CopyClick", &TMenuForm::CopyClick)},
                               .Fields = {PublishedField("Menu", &TMenuForm::Menu),
                                          PublishedField("Copy", &TMenuForm::Copy)}};
  return Info;
}

// The round trip below compares the written text with this one character by character, so the
// order of properties, the indentation and the final line break all matter.
constexpr const char* MenuDefinition = R"(object MenuForm: TMenuForm
  Left = 0
  Top = 0
  ClientHeight = 240
  ClientWidth = 320
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  Font.Style = []
  object Menu: TPopupMenu
    AutoPopup = False
    object Copy: TMenuItem
      Caption = 'Copy'
      OnClick = CopyClick
    end
    object More: TMenuItem
      Caption = 'More'
      object Deeper: TMenuItem
        Caption = 'Deeper'
        ImageIndex = 2
      end
    end
  end
end
)";

class MenusTest : public ControlsFixture {
 protected:
  // The menu and its three items are all owned by the form, which makes four components, and the
  // form frees them. The items share one handler, so Clicked tells them apart by sender.
  MenusTest() : Menu(new TPopupMenu(Form.get())) {
    for (const char* Caption : {"Copy", "Paste", "Delete"}) {
      auto* Item = new TMenuItem(Form.get());
      Item->SetCaption(Caption);
      Item->OnClick = TNotifyEvent([this](TObject* Sender) { Clicked.push_back(Sender); });
      Menu->GetItems()->Add(Item);
    }
  }

  TPopupMenu* Menu;
  std::vector<TObject*> Clicked;
};

}  // namespace

TEST_F(MenusTest, PopupRaisesOnPopupThenShowsTheItemsAtThePoint) {
  std::vector<TPoint> PointsAtPopup;
  Menu->OnPopup = TNotifyEvent([&](TObject*) {
    PointsAtPopup.push_back(Menu->GetPopupPoint());
    // What OnPopup changes shows in the menu.
    Menu->GetItems()->GetItem(2)->SetCaption("Remove");
  });
  // The point is stored before OnPopup is raised, and the entries are built after it, so the
  // handler can read the one and change the other.
  Menu->Popup(120, 80);
  EXPECT_EQ(PointsAtPopup, (std::vector<TPoint>{{120, 80}}));
  EXPECT_EQ(Menu->GetPopupPoint(), (TPoint{120, 80}));
  EXPECT_EQ(ShowingPopupMenu(), (std::vector<std::string>{"Copy", "Paste", "Remove"}));
  EXPECT_TRUE(Clicked.empty()) << "Popup returns before anything is chosen";
}

TEST_F(MenusTest, ClickingAnEntryRaisesTheOnClickOfItsItem) {
  Menu->Popup(10, 10);
  ClickPopupMenuEntry(1);
  EXPECT_EQ(Clicked, (std::vector<TObject*>{Menu->GetItems()->GetItem(1)}));
}

TEST_F(MenusTest, AnItemFreedWhileTheMenuShowsIsNoLongerOffered) {
  Menu->Popup(10, 10);
  // Fetched before the deletion, which moves Paste from index 1 to index 0.
  TMenuItem* Paste = Menu->GetItems()->GetItem(1);
  delete Menu->GetItems()->GetItem(0);
  EXPECT_EQ(Menu->GetItems()->GetCount(), 2);
  EXPECT_EQ(ShowingPopupMenu(), (std::vector<std::string>{"Paste", "Delete"}));
  // Positions count the entries now showing, so 0 is Paste although it was second when the menu
  // opened.
  ClickPopupMenuEntry(0);
  EXPECT_EQ(Clicked, (std::vector<TObject*>{Paste}));
}

TEST_F(MenusTest, AnItemCaptionedWithADashIsALineThatChoosesNothing) {
  Menu->GetItems()->GetItem(1)->SetCaption("-");
  Menu->Popup(10, 10);
  // The line is reported as an empty text but keeps its position, so entry 1 below is the line
  // itself and not Delete.
  EXPECT_EQ(ShowingPopupMenu(), (std::vector<std::string>{"Copy", "", "Delete"}));
  ClickPopupMenuEntry(1);
  EXPECT_TRUE(Clicked.empty());
}

TEST_F(MenusTest, ItemsNestAndCannotHoldTheirOwnParents) {
  TMenuItem* Copy = Menu->GetItems()->GetItem(0);
  TMenuItem* Paste = Menu->GetItems()->GetItem(1);
  // Adding an item that already has a parent takes it out of there first, so the top level drops
  // from 3 items to 2.
  Copy->Add(Paste);
  EXPECT_EQ(Paste->GetParent(), Copy) << "moved, not copied";
  EXPECT_EQ(Menu->GetItems()->GetCount(), 2);
  EXPECT_EQ(Paste->GetMenu(), Menu);
  EXPECT_EQ(Paste->GetParentComponent(), Copy);
  // The parent of a top-level item is reported as the menu, not as the root item that GetItems
  // returns.
  EXPECT_EQ(Copy->GetParentComponent(), Menu);
  // Copy already holds Paste, so this would close a cycle.
  EXPECT_THROW(Paste->Add(Copy), EInvalidOp);
  EXPECT_THROW(Menu->GetItems()->GetItem(5), EListError);

  // Frees the nested Paste as well: of the four components, the menu and Delete remain.
  delete Copy;
  EXPECT_EQ(Menu->GetItems()->GetCount(), 1);
  EXPECT_EQ(Form->GetComponentCount(), 2) << "the menu and the item left";
}

TEST_F(ControlsFixture, AMenuDefinitionNestsItsItemsInTheMenu) {
  TMenuForm Owner(nullptr);
  ReadComponentDefinitionInto(Owner, MenuDefinition);
  ASSERT_NE(Owner.Menu, nullptr);
  EXPECT_FALSE(Owner.Menu->GetAutoPopup());
  TMenuItem* Items = Owner.Menu->GetItems();
  ASSERT_EQ(Items->GetCount(), 2);
  EXPECT_EQ(Items->GetItem(0), Owner.Copy);
  EXPECT_EQ(Owner.Copy->GetOwner(), &Owner) << "items are components of the form";
  ASSERT_EQ(Items->GetItem(1)->GetCount(), 1);
  EXPECT_EQ(Items->GetItem(1)->GetItem(0)->GetImageIndex(), 2);

  Owner.Menu->Popup(5, 5);
  // Deeper is missing because only the top level of the menu is listed.
  EXPECT_EQ(ShowingPopupMenu(), (std::vector<std::string>{"Copy", "More"}));
  ClickPopupMenuEntry(0);
  EXPECT_EQ(Owner.Clicked, (std::vector<TObject*>{Owner.Copy}));

  // Showing the menu and clicking in it must leave no trace in what is written.
  const std::string Written = WriteComponentDefinition(Owner);
  EXPECT_EQ(Written, MenuDefinition);
}

}  // namespace tests
