#include <gtest/gtest.h>

#include <QAccessibleInterface>
#include <string>
#include <vector>

#include "component/StatusBar.h"
#include "platform/controls/Forms.h"
#include "platform/core/Translations.h"
#include "platform/core/private/Clock.h"
#include "platform/data/DB.h"
#include "platform/testing/qt/AccessibilityTesting.h"
#include "platform/windows/KeyState.h"
#include "platform/windows/private/KeyStateSource.h"
#include "tests/component/BarTesting.h"
#include "tests/platform/data/DatabaseFixture.h"

namespace tests {

using namespace zorv;

namespace {

// Caps Lock as the test sets it; every other key is up and off.
class TCapsLock : public TKeyStateSource {
 public:
  int16_t GetKeyState(int VirtualKey) const override {
    return VirtualKey == VK_CAPITAL && On ? 1 : 0;
  }
  bool On = false;
};

using Events = std::vector<std::string>;

// A bar docked at the bottom of a 400 x 120 form with a window, as a screen reader reads it,
// under a set clock and set keys, beside the closed table of countries (Argentina first).
class StatusBarAccessibilityTest : public TDatabaseFixture {
 protected:
  void SetUp() override {
    TDatabaseFixture::SetUp();
    CreateCountries();
    Source = NewSource(NewTable());
    SetClock(&Clock);
    SetKeyStateSource(&Keys);
    BarForm->SetBounds(40, 30, 400, 120);
    Bar = new TStatusbarZorv(BarForm.get());
    Bar->SetAlign(alBottom);
    Bar->SetParent(BarForm.get());
    BarForm->HandleNeeded();
  }
  void TearDown() override {
    BarForm.reset();
    SetKeyStateSource(nullptr);
    SetClock(nullptr);
    TDatabaseFixture::TearDown();
  }

  TPanelItem* AddPanel(TPanelStyle Style, int32_t Width = 60) {
    TPanelItem* Panel = Bar->GetPanels()->Add();
    Panel->SetWidth(Width);
    Panel->SetStyle(Style);
    return Panel;
  }
  // One tick of the bar's refresh timer.
  void Tick() { Bar->Perform(WM_TIMER, 1, 0); }

  QAccessibleInterface* BarInterface() const { return AccessibleOf(Bar->GetHandle()); }
  std::string NameOf(int Child) const {
    return BarInterface()->child(Child)->text(QAccessible::Name).toStdString();
  }

  TAccessibilityRecorder Recorder;
  TSetClock Clock;
  TCapsLock Keys;
  std::unique_ptr<TForm> BarForm = std::make_unique<TForm>(nullptr);
  TDataSource* Source = nullptr;
  TStatusbarZorv* Bar = nullptr;
};

QRect ScreenRectOf(const TControl& Control, const TRect& R) {
  const TPoint TopLeft = Control.ClientToScreen({R.Left, R.Top});
  return {TopLeft.X, TopLeft.Y, R.Width(), R.Height()};
}

}  // namespace

TEST_F(StatusBarAccessibilityTest, ReadsAsAStatusBarWithOneChildPerVisiblePanel) {
  TPanelItem* Text = AddPanel(psText);
  Text->SetText("Ready");
  Text->SetHint("What the program does");
  AddPanel(psText)->SetVisible(false);
  TPanelItem* State = AddPanel(psDataState);
  AddPanel(psCaps, 30);
  TPanelItem* Progress = AddPanel(psProgress, 100);
  Progress->SetMax(200);
  Progress->SetPosition(50);
  Bar->SetDataSource(Source);

  QAccessibleInterface* Interface = BarInterface();
  ASSERT_NE(Interface, nullptr);
  EXPECT_EQ(Interface->role(), QAccessible::StatusBar);
  EXPECT_EQ(Interface->text(QAccessible::Name), "") << "a status bar is nameless by default";
  Bar->SetAccessibleName("Country status");
  EXPECT_EQ(Interface->text(QAccessible::Name), "Country status");

  ASSERT_EQ(Interface->childCount(), 4) << "the hidden panel is left out";
  struct TExpected {
    QAccessible::Role Role;
    QString Name;
    QString Description;
    bool Disabled;
    const TPanelItem* Panel;
  };
  const TExpected Expected[] = {
      {QAccessible::StaticText, "Ready", "What the program does", false, Text},
      {QAccessible::StaticText, "Inactive", "", true, State},
      {QAccessible::StaticText, "CAP", "", true, Bar->GetPanels()->GetItem(3)},
      {QAccessible::ProgressBar, "", "", false, Progress},
  };
  for (int Index = 0; Index < 4; ++Index) {
    SCOPED_TRACE(Index);
    QAccessibleInterface* Child = Interface->child(Index);
    const TExpected& E = Expected[Index];
    EXPECT_EQ(Child->role(), E.Role);
    EXPECT_EQ(Child->text(QAccessible::Name), E.Name);
    EXPECT_EQ(Child->text(QAccessible::Description), E.Description);
    EXPECT_EQ(Child->state().disabled, E.Disabled);
    EXPECT_EQ(Child->rect(), ScreenRectOf(*Bar, E.Panel->GetRect()));
    EXPECT_EQ(Child->parent(), Interface);
    EXPECT_EQ(Interface->indexOfChild(Child), Index);
    EXPECT_EQ(Interface->childAt(Child->rect().center().x(), Child->rect().center().y()), Child);
  }
  QAccessibleValueInterface* Value = Interface->child(3)->valueInterface();
  ASSERT_NE(Value, nullptr);
  EXPECT_EQ(Value->currentValue().toInt(), 25) << "the value is the percentage";
  EXPECT_EQ(Value->minimumValue().toInt(), 0);
  EXPECT_EQ(Value->maximumValue().toInt(), 100);
  EXPECT_EQ(Interface->child(0)->valueInterface(), nullptr);

  Text->SetVisible(false);
  EXPECT_EQ(Interface->childCount(), 3);
  EXPECT_EQ(Interface->child(0)->text(QAccessible::Name), "Inactive");
  EXPECT_FALSE(Interface->child(3)) << "no child past the visible panels";
}

TEST_F(StatusBarAccessibilityTest, ExtentsAreMirroredRightToLeft) {
  const TMiddleEastScope MiddleEast(true);
  AddPanel(psText, 80)->SetText("First");
  AddPanel(psText)->SetText("The rest");
  Bar->SetBiDiMode(bdRightToLeft);
  const QRect Extents = BarInterface()->child(0)->rect();
  const TPoint BarRight = Bar->ClientToScreen({Bar->GetClientWidth(), 0});
  EXPECT_EQ(Extents.right() + 1, BarRight.X) << "the first panel lies at the right edge";
  EXPECT_EQ(Extents.width(), 80);
}

TEST_F(StatusBarAccessibilityTest, TheSimplePanelIsTheOneChildWhileItShows) {
  AddPanel(psText)->SetText("Hidden meanwhile");
  AddPanel(psCaps);
  TSimplePanelZorv* Simple = Bar->GetSimplePanel();
  Simple->SetText("Copying");
  Simple->SetVisible(true);
  QAccessibleInterface* Interface = BarInterface();
  ASSERT_EQ(Interface->childCount(), 1);
  EXPECT_EQ(Interface->child(0)->role(), QAccessible::StaticText);
  EXPECT_EQ(Interface->child(0)->text(QAccessible::Name), "Copying");
  EXPECT_EQ(Interface->child(0)->rect(), ScreenRectOf(*Bar, Simple->GetRect()));

  Simple->SetStyle(psProgress);
  Simple->SetPosition(60);
  EXPECT_EQ(Interface->child(0)->role(), QAccessible::ProgressBar);
  EXPECT_EQ(Interface->child(0)->valueInterface()->currentValue().toInt(), 60);
}

TEST_F(StatusBarAccessibilityTest, AnOwnerDrawnPanelReadsAsItsText) {
  AddPanel(psOwnerDraw)->SetText("Drawn gauge");
  EXPECT_EQ(NameOf(0), "Drawn gauge");
}

TEST_F(StatusBarAccessibilityTest, DataChangesAreToldOncePerPanelThatChanged) {
  AddPanel(psDataState);
  AddPanel(psRecCount);
  TPanelItem* Field = AddPanel(psFieldValue);
  Field->SetFieldName("Name");
  AddPanel(psText)->SetText("Fixed");
  Bar->SetDataSource(Source);
  Recorder.Take();

  Source->GetDataSet()->Open();
  EXPECT_EQ(Recorder.Take(),
            (Events{"NameChanged StaticText 0: Browse", "NameChanged StaticText 1: 1 of 4",
                    "NameChanged StaticText 2: Argentina"}));
  Source->GetDataSet()->Next();
  EXPECT_EQ(Recorder.Take(),
            (Events{"NameChanged StaticText 1: 2 of 4", "NameChanged StaticText 2: Bolivia"}))
      << "the state stays Browse and is not told again";
  Source->GetDataSet()->Edit();
  EXPECT_EQ(Recorder.Take(), (Events{"NameChanged StaticText 0: Edit"}));
  Source->GetDataSet()->Cancel();
  Source->GetDataSet()->Close();
  EXPECT_EQ(Recorder.Take(),
            (Events{"NameChanged StaticText 0: Browse", "NameChanged StaticText 0: Inactive",
                    "NameChanged StaticText 1: Inactive", "NameChanged StaticText 2: "}));
}

TEST_F(StatusBarAccessibilityTest, AChangeOfLanguageIsToldInTheNewLanguage) {
  AddPanel(psDataState);
  AddPanel(psRecCount);
  AddPanel(psText)->SetText("Fixed");
  Bar->SetDataSource(Source);
  Source->GetDataSet()->Open();
  Recorder.Take();

  SetLanguage("de");
  EXPECT_EQ(Recorder.Take(),
            (Events{"NameChanged StaticText 0: Anzeigen", "NameChanged StaticText 1: 1 von 4"}));
  EXPECT_EQ(NameOf(0), "Anzeigen");
  SetLanguage("en");
  EXPECT_EQ(NameOf(1), "1 of 4");
}

TEST_F(StatusBarAccessibilityTest, AKeyToggleIsToldOnceAndIdleTicksTellNothing) {
  AddPanel(psCaps);
  AddPanel(psInsert);
  Tick();
  Recorder.Take();

  Keys.On = true;
  Tick();
  EXPECT_EQ(Recorder.Take(), (Events{"StateChanged StaticText 0: enabled"}));
  for (int Each = 0; Each < 3; ++Each)
    Tick();
  EXPECT_EQ(Recorder.Take(), Events{}) << "ticks that change nothing tell nothing";
  Keys.On = false;
  Tick();
  EXPECT_EQ(Recorder.Take(), (Events{"StateChanged StaticText 0: disabled"}));
}

TEST_F(StatusBarAccessibilityTest, TheClocksTicksAreReadButNotTold) {
  AddPanel(psTime);
  AddPanel(psDate);
  Tick();
  const std::string Before = NameOf(0);
  Recorder.Take();

  Clock.Value = EncodeDateTime(2024, 3, 6, 14, 8, 0);
  Tick();
  EXPECT_NE(NameOf(0), Before) << "a reader asking reads the new time";
  EXPECT_EQ(Recorder.Take(), Events{});
}

TEST_F(StatusBarAccessibilityTest, WhatTheProgramSetsIsToldWhenItChangesWhatShows) {
  TPanelItem* Text = AddPanel(psText);
  TPanelItem* Hidden = AddPanel(psText);
  Hidden->SetVisible(false);
  TPanelItem* Progress = AddPanel(psProgress);
  Recorder.Take();

  Text->SetText("Saved");
  Text->SetText("Saved");
  Hidden->SetText("Not shown");
  Progress->SetPosition(40);
  Progress->SetPosition(40);
  Text->SetEnabled(false);
  EXPECT_EQ(Recorder.Take(),
            (Events{"NameChanged StaticText 0: Saved", "ValueChanged ProgressBar 1: 40",
                    "StateChanged StaticText 0: disabled"}));

  TSimplePanelZorv* Simple = Bar->GetSimplePanel();
  Simple->SetText("Before it shows");
  Simple->SetVisible(true);
  Recorder.Take();
  Simple->SetText("Printing");
  Text->SetText("Behind the simple panel");
  EXPECT_EQ(Recorder.Take(), (Events{"NameChanged StaticText 0: Printing"}));
}

}  // namespace tests
