/*
 * Checks a page control whose two pages are read afresh from one definition for each test, with
 * the second page active. The tests follow the active page as it is chosen by click, by
 * accelerator or in code, and as pages join, leave or are deleted. A choice by the user is logged
 * in Frm's Events, while one made in code is not.
 */
#include <gtest/gtest.h>

#include "StdCtrlsTesting.h"
#include "platform/stdctrls/ComCtrls.h"

namespace tests {

using namespace zorv;

namespace {

class PageControlTest : public StdCtrlsFixture {
 protected:
  void SetUp() override {
    Frm = Read(Body);
    Pages = static_cast<TPageControl*>(Frm->FindComponent("pgcStatus"));
    First = static_cast<TTabSheet*>(Frm->FindComponent("tsTestet"));
    Second = static_cast<TTabSheet*>(Frm->FindComponent("tsNew"));
    // A fatal failure in SetUp keeps the test's body from running, so the tests use the three
    // pointers without checking them again.
    ASSERT_TRUE(Pages && First && Second);
  }

  // ActivePage names tsNew before that page appears, so it can only take effect once the pages
  // have been read. The pages have no bounds here, since the page control sets them.
  const std::string Body =
      "  object pgcStatus: TPageControl\n"
      "    Left = 88\n"
      "    Top = 8\n"
      "    Width = 240\n"
      "    Height = 150\n"
      "    ActivePage = tsNew\n"
      "    OnChange = ControlChange\n"
      "    object tsTestet: TTabSheet\n"
      "      Caption = '&Testet'\n"
      "    end\n"
      "    object tsNew: TTabSheet\n"
      "      Caption = '&New Panel'\n"
      "      object lblOnPage: TLabel\n"
      "        Left = 4\n"
      "        Top = 8\n"
      "        Width = 40\n"
      "        Height = 13\n"
      "        AutoSize = False\n"
      "        Caption = 'On page'\n"
      "      end\n"
      "    end\n"
      "  end\n";
  std::unique_ptr<TStdForm> Frm;
  // These three point to components owned by Frm and are valid only while it holds them.
  TPageControl* Pages = nullptr;
  TTabSheet* First = nullptr;
  TTabSheet* Second = nullptr;
};

}  // namespace

TEST_F(PageControlTest, NestedPagesAndTheActivePageRoundTrip) {
  ASSERT_EQ(Pages->GetPageCount(), 2);
  EXPECT_EQ(Pages->GetPages(0), First);
  EXPECT_EQ(Second->GetPageIndex(), 1);
  EXPECT_EQ(Pages->GetActivePage(), Second);
  EXPECT_EQ(static_cast<TControl*>(Frm->FindComponent("lblOnPage"))->GetParent(), Second);
  EXPECT_TRUE(Frm->Events.empty());
  // One past the last index, as there are two pages.
  EXPECT_THROW(Pages->GetPages(2), EListError);

  // Every page takes the client area below the tabs, and is written with those bounds.
  const TRect Client = Pages->GetClientRect();
  EXPECT_GT(Client.Top, 10);
  // Indented by six spaces, like the properties of an object nested in the page control.
  const std::string Bounds = "      Left = " + std::to_string(Client.Left) +
                             "\n      Top = " + std::to_string(Client.Top) +
                             "\n      Width = " + std::to_string(Client.Width()) +
                             "\n      Height = " + std::to_string(Client.Height()) + "\n";
  std::string Expected = Body;
  for (const char* Page : {"tsTestet: TTabSheet\n", "tsNew: TTabSheet\n"}) {
    // The bounds go right after the page's object line, before its Caption. The class name in the
    // search text keeps it from stopping at 'ActivePage = tsNew', and searching again on each pass
    // allows for the text already inserted.
    const size_t At = Expected.find(Page) + std::string(Page).size();
    Expected.insert(At, Bounds);
  }
  EXPECT_EQ(WrittenBody(*Frm), Expected);
}

TEST_F(PageControlTest, ClickingATabShowsItsPageAlone) {
  ShowAndPaint(*Frm);
  EXPECT_FALSE(WindowShowing(First->GetHandle()));
  EXPECT_TRUE(WindowShowing(Second->GetHandle()));

  ClickAsUser(Pages->GetHandle(), CentreOf(TabRect(Pages->GetHandle(), 0)));
  EXPECT_EQ(Pages->GetActivePage(), First);
  EXPECT_TRUE(WindowShowing(First->GetHandle()));
  EXPECT_FALSE(WindowShowing(Second->GetHandle()));
  EXPECT_EQ(Frm->Events, std::vector<std::string>{"Change pgcStatus"});

  Pages->SetActivePage(Second);
  EXPECT_TRUE(WindowShowing(Second->GetHandle()));
  EXPECT_EQ(Frm->Events.size(), 1u) << "setting the page in code raises nothing";

  // Second is active again by now, so a change to First can only come from Alt+T. It is the second
  // event, after the one from the click.
  ActivateFormOf(Pages->GetHandle());
  PressKeyAsUser(Pages->GetHandle(), "Key_T", {ssAlt});
  EXPECT_EQ(Pages->GetActivePage(), First) << "the caption's accelerator chooses the tab";
  EXPECT_EQ(Frm->Events.size(), 2u);
}

TEST_F(PageControlTest, PagesLeavingThePageControlHandTheActivePageOn) {
  // Frm owns the page, but only SetPageControl makes it one of the pages; the two ties are
  // separate.
  auto* Third = new TTabSheet(Frm.get());
  Third->SetCaption("Third");
  Third->SetPageControl(Pages);
  EXPECT_EQ(Third->GetPageIndex(), 2);
  EXPECT_EQ(Pages->GetActivePage(), Second) << "a new page does not become active";
  ShowAndPaint(*Frm);

  // The pages are First, Second and Third at 0, 1 and 2. When Second leaves, Third moves to index
  // 1 and becomes active. Once Third is deleted nothing is left at 1, so the last page, First,
  // takes over.
  Second->SetPageControl(nullptr);
  EXPECT_EQ(Second->GetPageIndex(), -1);
  EXPECT_EQ(Pages->GetActivePage(), Third) << "the page that took its place";
  EXPECT_TRUE(WindowShowing(Third->GetHandle()));
  delete Third;
  EXPECT_EQ(Pages->GetActivePage(), First) << "else the new last one";
  EXPECT_EQ(Pages->GetPageCount(), 1);

  // Second still exists, owned by Frm, but it belongs to no page control, so the call must change
  // nothing.
  Pages->SetActivePage(Second);
  EXPECT_EQ(Pages->GetActivePage(), First) << "a page of no page control cannot be active";
}

}  // namespace tests
