#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <set>
#include <string>
#include <thread>
#include <utility>

#include "demo/DemoU.h"
#include "platform/controls/Application.h"
#include "platform/data/DBCtrls.h"
#include "platform/data/DatabaseAliases.h"
#include "platform/testing/NativeTesting.h"
#include "platform/testing/ShownTexts.h"
#include "platform/testing/WindowTesting.h"

namespace tests {

using namespace zorv;
using demo::TStatusbarDemoWnd;

namespace {

using namespace std::chrono_literals;

// The demo window shown in a real X server, driven as a person would: real mouse and key
// events into its windows, the keyboard's own Caps Lock, and what the screen shows.
class DemoEndToEndTest : public testing::Test {
 protected:
  void SetUp() override {
    if (!std::getenv("DISPLAY"))
      GTEST_SKIP() << "needs an X display (scripts/test runs Xvfb)";
    Application->Initialize();
    Application->SetTitle("Zorv Statusbar Demo");
    Window = new TStatusbarDemoWnd(Application);
    Window->Show();
    Bar = Window->Statusbar;
    ASSERT_TRUE(WaitFor([&] { return WindowShowing(Window->GetHandle()); }));
    Settle();
  }
  void TearDown() override {
    ClosePopups();
    delete Window;
    Settle();
  }

  // Processes events until Condition holds, for at most five seconds.
  bool WaitFor(const std::function<bool()>& Condition) {
    const auto Deadline = std::chrono::steady_clock::now() + 5s;
    while (!Condition()) {
      if (std::chrono::steady_clock::now() > Deadline)
        return false;
      Application->ProcessMessages();
      std::this_thread::sleep_for(10ms);
    }
    return true;
  }
  // Lets the window paint and the bar's timer tick a few times.
  void Settle() {
    for (int Round = 0; Round < 15; ++Round) {
      Application->ProcessMessages();
      std::this_thread::sleep_for(10ms);
    }
  }
  static TPoint Center(const TRect& R) { return {(R.Left + R.Right) / 2, (R.Top + R.Bottom) / 2}; }
  void Click(TWinControl* Control, TPoint P, TMouseButton Button = mbLeft) {
    SendMouseInput(Control->GetHandle(), maPress, Button, P);
    SendMouseInput(Control->GetHandle(), maRelease, Button, P);
  }
  void ClickCenter(TWinControl* Control) {
    Click(Control, {Control->GetWidth() / 2, Control->GetHeight() / 2});
  }
  TPanelItem* Panel(const char* Name) { return Bar->FindPanel(Name); }
  // How many pixels of a panel's area show Color on the screen.
  int PanelPixels(const char* Name, TColor Color) {
    return CountScreenPixels(Bar->GetHandle(), Panel(Name)->GetRect(), ColorToRGB(Color));
  }
  void OpenDataset() {
    ClickCenter(Window->btnDataset);
    ASSERT_TRUE(WaitFor([&] { return Panel("DataState")->GetText() == "Browse"; }));
    Settle();
  }

  // Every control inside Parent, at any depth.
  static std::vector<TControl*> AllControls(const TWinControl& Parent) {
    std::vector<TControl*> Result;
    for (int Index = 0; Index < Parent.GetControlCount(); ++Index) {
      TControl* Control = Parent.GetControls(Index);
      Result.push_back(Control);
      if (const auto* Inner = dynamic_cast<const TWinControl*>(Control)) {
        const std::vector<TControl*> Nested = AllControls(*Inner);
        Result.insert(Result.end(), Nested.begin(), Nested.end());
      }
    }
    return Result;
  }

  TStatusbarDemoWnd* Window = nullptr;
  TStatusbarZorv* Bar = nullptr;
};

}  // namespace

TEST_F(DemoEndToEndTest, StartsWithSevenPanelsAndTheDataPanelsDisabled) {
  ASSERT_EQ(Bar->GetPanels()->GetCount(), 7);
  EXPECT_EQ(Panel("DataState")->GetText(), "Inactive");
  EXPECT_EQ(Panel("RecCount")->GetText(), "Inactive");
  // Reading applies FieldName (which empties the disabled text) before Name, and an empty text
  // follows the name: the field panel shows its name, embossed, until the table opens.
  EXPECT_EQ(Panel("Population")->GetText(), "Population");
  EXPECT_FALSE(Panel("Population")->GetEnabled());
  EXPECT_EQ(PanelPixels("Population", clNavy), 0);
  EXPECT_EQ(PanelPixels("RecCount", clMaroon), 0) << "disabled: embossed, not in its maroon";
  EXPECT_GT(PanelPixels("RecCount", clBtnHighlight), 0);
  EXPECT_GT(PanelPixels("Time", clWindowText), 0) << "the time shows";
  EXPECT_EQ(Bar->GetPanels()->GetItem(6)->GetRect().Right, Bar->GetClientWidth() - 14)
      << "the last panel fills the width left of the grip";
}

TEST_F(DemoEndToEndTest, TheWindowIsTitledWithTheFormsCaptionAlone) {
  // xdotool matches the title the X server holds, which is what a window manager shows.
  EXPECT_EQ(std::system("xdotool search --name '^TStatusbarZorv Demo$' > /dev/null"), 0)
      << "not followed by the application's title";
}

TEST_F(DemoEndToEndTest, OpeningTheDatasetMakesTheDataPanelsLive) {
  OpenDataset();
  EXPECT_EQ(Window->btnDataset->GetCaption(), "Close Dataset");
  EXPECT_EQ(Panel("RecCount")->GetText(), "1 of 18");
  EXPECT_EQ(Panel("Population")->GetText(), "46,044,703");
  EXPECT_GT(PanelPixels("RecCount", clMaroon), 0);
  EXPECT_GT(PanelPixels("Population", clNavy), 0);
  ClickCenter(Window->btnDataset);
  ASSERT_TRUE(WaitFor([&] { return Panel("RecCount")->GetText() == "Inactive"; }));
  EXPECT_EQ(Window->btnDataset->GetCaption(), "Open Dataset");
}

TEST_F(DemoEndToEndTest, TheNavigatorMovesTheRecordAndThePositionFollows) {
  OpenDataset();
  auto* Navigator = dynamic_cast<TDBNavigator*>(Window->FindComponent("dbNav"));
  ASSERT_NE(Navigator, nullptr);
  // Ten buttons side by side: first, prior, next, last, ...
  const int32_t Button = Navigator->GetWidth() / 10;
  Click(Navigator, {Button * 2 + Button / 2, Navigator->GetHeight() / 2});
  EXPECT_TRUE(WaitFor([&] { return Panel("RecCount")->GetText() == "2 of 18"; }));
  Click(Navigator, {Button * 3 + Button / 2, Navigator->GetHeight() / 2});
  EXPECT_TRUE(WaitFor([&] { return Panel("RecCount")->GetText() == "18 of 18"; }));
}

TEST_F(DemoEndToEndTest, CapsLockTurnsTheCapPanelOnWithinAFewTicks) {
  const bool WasOn = Panel("Cap")->GetEnabled();
  ASSERT_EQ(std::system("xdotool key Caps_Lock"), 0) << "xdotool presses the real key";
  EXPECT_TRUE(WaitFor([&] { return Panel("Cap")->GetEnabled() != WasOn; }));
  Settle();
  EXPECT_EQ(PanelPixels("Cap", clWindowText) > 0, !WasOn) << "CAP drawn in its font colour";
  ASSERT_EQ(std::system("xdotool key Caps_Lock"), 0);
  EXPECT_TRUE(WaitFor([&] { return Panel("Cap")->GetEnabled() == WasOn; }));
}

// The keyboard's auto-repeat while Insert is held down is not a series of presses: the INS
// panel toggles once per real press, however long the key is held.
TEST_F(DemoEndToEndTest, HoldingInsertTogglesTheInsPanelOnce) {
  ASSERT_EQ(std::system("xdotool search --name 'TStatusbarZorv Demo' windowfocus --sync"), 0)
      << "the demo window has the keyboard focus";
  const bool WasOn = Panel("Ins")->GetEnabled();
  ASSERT_EQ(std::system("xdotool keydown Insert"), 0);
  // Held well past the keyboard's repeat delay, so the key repeats many times.
  for (int Round = 0; Round < 150; ++Round) {
    Application->ProcessMessages();
    std::this_thread::sleep_for(10ms);
  }
  ASSERT_EQ(std::system("xdotool keyup Insert"), 0);
  Settle();
  EXPECT_NE(Panel("Ins")->GetEnabled(), WasOn) << "toggled once by the one press";
  ASSERT_EQ(std::system("xdotool key Insert"), 0);
  EXPECT_TRUE(WaitFor([&] { return Panel("Ins")->GetEnabled() == WasOn; }));
}

// The data edit took the releases of the lock keys and of Insert, and the key state never saw
// them: the key stayed held, its panel grey, and Insert toggled once and then stuck. The keys
// are pressed on the X server's keyboard while the edit has the focus, twice each, and the
// panels are read on the screen.
TEST_F(DemoEndToEndTest, TheLockPanelsFollowTheKeysWhileADataEditHasTheFocus) {
  OpenDataset();
  TPanelItem* Num = Bar->GetPanels()->Add();
  Num->SetName("Num");
  Num->SetStyle(psNumLock);
  ASSERT_EQ(std::system("xdotool search --name 'TStatusbarZorv Demo' windowfocus --sync"), 0);
  auto* Edit = dynamic_cast<TDBEdit*>(Window->FindComponent("edtDBName"));
  ASSERT_NE(Edit, nullptr);
  TPoint Inside{Edit->GetWidth() / 2, Edit->GetHeight() / 2};
  ASSERT_TRUE(ClientToScreen(Edit->GetHandle(), Inside));
  const std::string Click =
      "xdotool mousemove " + std::to_string(Inside.X) + " " + std::to_string(Inside.Y) + " click 1";
  ASSERT_EQ(std::system(Click.c_str()), 0);
  ASSERT_TRUE(WaitFor([&] { return GetFocus() == Edit->GetHandle(); }))
      << "the X server's click puts the focus into the data edit";
  for (const auto& [Key, Name] :
       {std::pair{"Caps_Lock", "Cap"}, std::pair{"Num_Lock", "Num"}, std::pair{"Insert", "Ins"}}) {
    const bool WasOn = Panel(Name)->GetEnabled();
    for (const bool On : {!WasOn, WasOn}) {
      ASSERT_EQ(std::system((std::string("xdotool key ") + Key).c_str()), 0) << Key;
      EXPECT_TRUE(WaitFor([&] { return Panel(Name)->GetEnabled() == On; }))
          << Key << " turns " << Name << (On ? " on" : " off");
      Settle();
      EXPECT_EQ(PanelPixels(Name, clWindowText) > 0, On)
          << Name << " drawn in its font colour when on, embossed when off";
      std::printf("%s pressed in the data edit: %s panel %s\n", Key, Name,
                  PanelPixels(Name, clWindowText) > 0 ? "on" : "greyed");
    }
  }
  EXPECT_EQ(GetFocus(), Edit->GetHandle()) << "the keys went to the edit";
}

TEST_F(DemoEndToEndTest, DraggingTheScrollBarFillsTheProgressPanel) {
  TScrollBar* Scroll = Window->ScrollBar;
  EXPECT_EQ(PanelPixels("Pregress", clHighlight), 0);
  const int32_t Y = Scroll->GetHeight() / 2;
  SendMouseInput(Scroll->GetHandle(), maPress, mbLeft, {22, Y});
  SendMouseInput(Scroll->GetHandle(), maMove, mbLeft, {120, Y}, {ssLeft});
  SendMouseInput(Scroll->GetHandle(), maMove, mbLeft, {Scroll->GetWidth() + 40, Y}, {ssLeft});
  SendMouseInput(Scroll->GetHandle(), maRelease, mbLeft, {Scroll->GetWidth() + 40, Y});
  ASSERT_TRUE(WaitFor([&] { return Scroll->GetPosition() == 100; }));
  EXPECT_EQ(Panel("Pregress")->GetPosition(), 100u);
  Settle();
  EXPECT_GT(PanelPixels("Pregress", clHighlight), 100) << "blocks fill the panel";
}

TEST_F(DemoEndToEndTest, ComposingAPanelAppendsIt) {
  auto* Pages = dynamic_cast<TPageControl*>(Window->FindComponent("pgcStatus"));
  Pages->SetActivePage(dynamic_cast<TTabSheet*>(Window->FindComponent("tsNew")));
  Window->edtText->SetText("Hello");
  Window->edtName->SetText("Extra");
  Settle();
  ClickCenter(dynamic_cast<TButton*>(Window->FindComponent("btnAdd")));
  ASSERT_TRUE(WaitFor([&] { return Bar->GetPanels()->GetCount() == 8; }));
  TPanelItem* Added = Bar->GetPanels()->GetItem(7);
  EXPECT_EQ(Added->GetName(), "Extra");
  EXPECT_EQ(Added->GetText(), "Hello");
  EXPECT_EQ(Added->GetBevel(), pbLowered);
  Settle();
  EXPECT_GT(PanelPixels("Extra", clWindowText), 0) << "its text shows at the end of the bar";
}

TEST_F(DemoEndToEndTest, TypedNumbersAreWhatAddUses) {
  auto* Pages = dynamic_cast<TPageControl*>(Window->FindComponent("pgcStatus"));
  Pages->SetActivePage(dynamic_cast<TTabSheet*>(Window->FindComponent("tsNew")));
  Window->cboStyle->SetItemIndex(1);
  Settle();
  // Each box's text is replaced as a user would: select all, then type.
  for (const auto& [Name, Typed] : {std::pair{"edtWidth", "120"}, std::pair{"edtMin", "10"},
                                    std::pair{"edtMax", "90"}, std::pair{"edtPosition", "40x"}}) {
    auto* Edit = dynamic_cast<TEdit*>(Window->FindComponent(Name));
    ASSERT_TRUE(FocusAsUser(Edit->GetHandle())) << Name;
    PressKeyAsUser(Edit->GetHandle(), "Key_A", {ssCtrl});
    TypeAsUser(Typed);
  }
  ClickCenter(dynamic_cast<TButton*>(Window->FindComponent("btnAdd")));
  ASSERT_TRUE(WaitFor([&] { return Bar->GetPanels()->GetCount() == 8; }));
  const TPanelItem* Added = Bar->GetPanels()->GetItem(7);
  EXPECT_EQ(Added->GetWidth(), 120);
  EXPECT_EQ(Added->GetMin(), 10u);
  EXPECT_EQ(Added->GetMax(), 90u);
  EXPECT_EQ(Added->GetPosition(), 10u) << "'40x' is no number: the last valid position, 0, "
                                          "brought inside the panel's range";
}

// Every text of the window in full, for every record of the table: no caption cut off or
// wrapped out of its label, no item wider than its combo box, no tab under another control.
TEST_F(DemoEndToEndTest, EveryTextOfTheWindowIsFullyVisible) {
  OpenDataset();
  std::set<std::string> Cut;
  for (Window->tblTest->First(); !Window->tblTest->GetEof(); Window->tblTest->Next())
    for (TControl* Control : AllControls(*Window))
      for (const TShownText& Shown : ShownTexts(*Control))
        if (!Shown.Fits())
          Cut.insert(Control->GetName() + ": '" + Shown.Text + "' takes " +
                     std::to_string(Shown.Width) + "x" + std::to_string(Shown.Height) + " of " +
                     std::to_string(Shown.Room.Width()) + "x" +
                     std::to_string(Shown.Room.Height()));
  EXPECT_EQ(Cut, std::set<std::string>{});

  auto* Pages = dynamic_cast<TPageControl*>(Window->FindComponent("pgcStatus"));
  for (int Tab = 0; Tab < Pages->GetPageCount(); ++Tab) {
    TRect OnForm = TabRect(Pages->GetHandle(), Tab);
    OffsetRect(OnForm, Pages->GetLeft(), Pages->GetTop());
    // Controls placed after the page control lie over it.
    for (int Index = Window->GetControlCount() - 1; Window->GetControls(Index) != Pages; --Index) {
      const TControl* Above = Window->GetControls(Index);
      const bool Overlap = std::max(OnForm.Left, Above->GetLeft()) <
                               std::min(OnForm.Right, Above->GetLeft() + Above->GetWidth()) &&
                           std::max(OnForm.Top, Above->GetTop()) <
                               std::min(OnForm.Bottom, Above->GetTop() + Above->GetHeight());
      EXPECT_FALSE(Overlap) << Above->GetName() << " covers tab "
                            << Pages->GetPages(Tab)->GetCaption();
    }
  }
}

TEST_F(DemoEndToEndTest, RightClickOnThePopulationPanelOpensItsMenu) {
  Click(Bar, Center(Panel("Population")->GetRect()), mbRight);
  ASSERT_TRUE(WaitFor([&] { return !ShowingPopupMenu().empty(); }));
  const std::vector<std::string> Expected = {"Item 1", "Item 2", "Item 3", "Item 4",
                                             "Item 5", "Item 6", "Item 7", "Item 8"};
  EXPECT_EQ(ShowingPopupMenu(), Expected);
}

TEST_F(DemoEndToEndTest, PressingTheGripResizesTheWindow) {
  const int32_t Width = Window->GetWidth(), Height = Window->GetHeight();
  const TPoint Grip = Center(Bar->GetSizeGripRect());
  SendMouseInput(Bar->GetHandle(), maPress, mbLeft, Grip);
  Settle();
  SendMouseInput(Bar->GetHandle(), maMove, mbLeft, {Grip.X + 60, Grip.Y + 40}, {ssLeft});
  SendMouseInput(Bar->GetHandle(), maRelease, mbLeft, {Grip.X + 60, Grip.Y + 40});
  EXPECT_TRUE(WaitFor([&] { return Window->GetWidth() == Width + 60; }));
  EXPECT_EQ(Window->GetHeight(), Height + 40);
  EXPECT_EQ(Bar->GetWidth(), Width + 60) << "the bar stays docked at the bottom";
}

TEST_F(DemoEndToEndTest, MaximizingHidesTheGrip) {
  const TRect Grip = Bar->GetSizeGripRect();
  ASSERT_FALSE(IsRectEmpty(Grip));
  const int ShadowBefore = CountScreenPixels(Bar->GetHandle(), Grip, ColorToRGB(clBtnShadow));
  EXPECT_GT(ShadowBefore, 0) << "the grip's ridges show";
  Window->SetWindowState(wsMaximized);
  ASSERT_TRUE(WaitFor([&] { return IsRectEmpty(Bar->GetSizeGripRect()); }));
  Settle();
  const int32_t Right = Bar->GetClientWidth();
  EXPECT_EQ(Bar->GetPanels()->GetItem(6)->GetRect().Right, Right)
      << "the last panel reaches the edge";
  Window->SetWindowState(wsNormal);
  EXPECT_TRUE(WaitFor([&] { return !IsRectEmpty(Bar->GetSizeGripRect()); }));
}

// The count panel shows the dataset's record number and count as they are: a record being
// inserted has the place it will take, and the count is of the records stored, so the first
// record of an empty table reads "1 of 0" until it is posted.
TEST_F(DemoEndToEndTest, ARecordInsertedIntoAnEmptyTableReadsOneOfNone) {
  const std::string File = testing::TempDir() + "zorv-e2e-emptied.sqlite";
  std::remove(File.c_str());
  RegisterDatabaseAlias("DBDEMOS", File);
  OpenDataset();
  TTable* Table = Window->tblTest;
  while (!Table->IsEmpty())
    Table->Delete();
  EXPECT_EQ(Panel("RecCount")->GetText(), "0 of 0");
  Table->Insert();
  EXPECT_EQ(Panel("RecCount")->GetText(), "1 of 0");
  Table->FieldByName("Name")->SetAsString("Atlantis");
  Table->Post();
  EXPECT_EQ(Panel("RecCount")->GetText(), "1 of 1");
  Table->Append();
  EXPECT_EQ(Panel("RecCount")->GetText(), "2 of 1");
  Table->Cancel();
  EXPECT_EQ(Panel("RecCount")->GetText(), "1 of 1");
  Table->Close();
  UnregisterDatabaseAlias("DBDEMOS");
  std::remove(File.c_str());
}

TEST_F(DemoEndToEndTest, ATableThatCannotBeOpenedIsReportedAndTheCaptionStays) {
  // A file cannot be made below /dev/null, not even by root.
  RegisterDatabaseAlias("DBDEMOS", "/dev/null/countries.sqlite");
  std::vector<std::string> Reported;
  Application->OnException =
      TExceptionEvent([&](TObject*, const Exception& E) { Reported.push_back(E.Message()); });
  ClickCenter(Window->btnDataset);
  ASSERT_TRUE(WaitFor([&] { return !Reported.empty(); }));
  EXPECT_NE(Reported.front().find("country.db"), std::string::npos) << Reported.front();
  EXPECT_EQ(Window->btnDataset->GetCaption(), "Open Dataset");
  EXPECT_EQ(Panel("DataState")->GetText(), "Inactive");
  Application->OnException = {};
  UnregisterDatabaseAlias("DBDEMOS");
}

}  // namespace tests
