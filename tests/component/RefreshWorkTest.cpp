#include <gtest/gtest.h>

#include "BarFixture.h"
#include "BarTesting.h"
#include "platform/core/private/Clock.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Font.h"

namespace tests {

namespace {

// A form's bar whose first panel sizes itself to its text and whose second shows the date of a
// clock the test sets, everything painted.
class RefreshWorkTest : public FormBarFixture {
 protected:
  RefreshWorkTest() {
    SetClock(&Clock);
    Sized = AddPanel();
    Sized->SetText("Sized to this");
    Sized->SetAutoSize(true);
    Dated = AddPanel();
    Dated->SetStyle(psDate);
    AddPanel();
    Painted();
    // Measuring a panel sets the form canvas's font to the panel's.
    Form->GetCanvas()->GetFont()->SetName("Untouched");
  }
  ~RefreshWorkTest() override { SetClock(nullptr); }
  void Tick() { SendMessage(Bar->GetHandle(), WM_TIMER, 1, 0); }
  bool Measured() const { return Form->GetCanvas()->GetFont()->GetName() != "Untouched"; }

  TSetClock Clock;
  TPanelItem* Sized = nullptr;
  TPanelItem* Dated = nullptr;
};

TEST_F(RefreshWorkTest, ATickThatChangesNothingMeasuresAndRepaintsNothing) {
  Tick();
  EXPECT_FALSE(Measured()) << "no panel was measured on the form";
  EXPECT_TRUE(Repaint().Rects().empty());
}

TEST_F(RefreshWorkTest, ATickThatChangesADateRepaintsThatPanelWhereItIs) {
  Clock.Value += 1;
  Tick();
  EXPECT_EQ(Repaint().Rects(), std::vector<TRect>{Dated->GetRect()});
}

}  // namespace

}  // namespace tests
