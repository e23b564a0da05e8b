/*
 * Tests an up-down control paired with an edit: where it sits, how it steps by mouse and by key,
 * how it reads typed text back, and how it treats its limits. The first four tests read a form
 * from text, find both components by name and, apart from the first, send input as a user would.
 * They then compare the position with the edit's text, because a change on either side has to
 * reach the other. The last test has no associate and calls Step directly on fresh controls.
 */
#include "platform/stdctrls/ComCtrls.h"

#include <gtest/gtest.h>

#include "StdCtrlsTesting.h"

namespace tests {

using namespace zorv;

namespace {

using UpDownTest = StdCtrlsFixture;

// Serves as input for three tests and as the expected written form in the first, so property order
// and spacing must match what the writer emits. Left is 294 because the edit ends at 245 + 49; Top
// and Height repeat those of the edit.
const std::string UpDownBody =
    "  object edtWidth: TEdit\n"
    "    Left = 245\n"
    "    Top = 64\n"
    "    Width = 49\n"
    "    Height = 21\n"
    "    Text = '50'\n"
    "  end\n"
    "  object udWidth: TUpDown\n"
    "    Left = 294\n"
    "    Top = 64\n"
    "    Width = 15\n"
    "    Height = 21\n"
    "    Associate = edtWidth\n"
    "    Max = 200\n"
    "    Position = 50\n"
    "  end\n";

}  // namespace

TEST_F(UpDownTest, TheAssociateShowsThePositionAndTheArrowsSitAtItsRight) {
  // The edit has no Text here and the arrows' Left, Top and Height disagree with it on purpose.
  // The written form can equal UpDownBody only if the association supplied the text "50" and the
  // place 294, 64 with height 21; Width 15 is kept.
  const auto Frm = Read(
      "  object edtWidth: TEdit\n"
      "    Left = 245\n"
      "    Top = 64\n"
      "    Width = 49\n"
      "    Height = 21\n"
      "  end\n"
      "  object udWidth: TUpDown\n"
      "    Left = 1\n"
      "    Top = 2\n"
      "    Width = 15\n"
      "    Height = 3\n"
      "    Associate = edtWidth\n"
      "    Max = 200\n"
      "    Position = 50\n"
      "  end\n");
  auto* UpDown = static_cast<TUpDown*>(Frm->FindComponent("udWidth"));
  auto* Edit = static_cast<TEdit*>(Frm->FindComponent("edtWidth"));
  ASSERT_NE(UpDown, nullptr);
  EXPECT_EQ(UpDown->GetAssociate(), Edit);
  EXPECT_EQ(Edit->GetText(), "50");
  EXPECT_EQ(WrittenBody(*Frm), UpDownBody)
      << "placed at the right of its associate, whose text is the position";

  // The edit dies first while the up-down still points at it. The pointer has to be cleared, or
  // the SetPosition below would write its text into a destroyed control.
  delete Edit;
  EXPECT_EQ(UpDown->GetAssociate(), nullptr);
  UpDown->SetPosition(60);
  EXPECT_EQ(UpDown->GetPosition(), 60);
}

TEST_F(UpDownTest, ClickingTheArrowsStepsThePositionAndTheAssociatesText) {
  const auto Frm = Read(UpDownBody);
  auto* UpDown = static_cast<TUpDown*>(Frm->FindComponent("udWidth"));
  auto* Edit = static_cast<TEdit*>(Frm->FindComponent("edtWidth"));
  ShowAndPaint(*Frm);
  const HWND Arrows = UpDown->GetHandle();
  const int32_t Middle = UpDown->GetWidth() / 2;

  // Two pixels from the top edge is the up arrow and two pixels from the bottom edge the down
  // arrow, so 50 goes to 51 and the two clicks after it to 49.
  ClickAsUser(Arrows, {Middle, 2});
  EXPECT_EQ(UpDown->GetPosition(), 51);
  EXPECT_EQ(Edit->GetText(), "51");
  ClickAsUser(Arrows, {Middle, UpDown->GetHeight() - 2});
  ClickAsUser(Arrows, {Middle, UpDown->GetHeight() - 2});
  EXPECT_EQ(UpDown->GetPosition(), 49);
  EXPECT_EQ(Edit->GetText(), "49");

  ASSERT_TRUE(FocusAsUser(Edit->GetHandle()));
  // The digit joins the 49 on show to make 490, which counts as 200. The step up then has nowhere
  // to go, so 200 is what the edit shows.
  TypeAsUser("0");
  ClickAsUser(Arrows, {Middle, 2});
  EXPECT_EQ(Edit->GetText(), "200") << "a typed number is where the step starts, within Max";
  TypeAsUser("x");
  ClickAsUser(Arrows, {Middle, UpDown->GetHeight() - 2});
  EXPECT_EQ(Edit->GetText(), "199") << "text that is no number is ignored";
}

TEST_F(UpDownTest, UpAndDownInTheAssociateStepAsTheArrowsDo) {
  const auto Frm = Read(UpDownBody);
  auto* UpDown = static_cast<TUpDown*>(Frm->FindComponent("udWidth"));
  auto* Edit = static_cast<TEdit*>(Frm->FindComponent("edtWidth"));
  ShowAndPaint(*Frm);
  ASSERT_TRUE(FocusAsUser(Edit->GetHandle()));
  // The position runs 51, 52, 51. Mixing both keys shows that each one steps, and in its own
  // direction.
  PressKeyAsUser(Edit->GetHandle(), "Key_Up");
  PressKeyAsUser(Edit->GetHandle(), "Key_Up");
  PressKeyAsUser(Edit->GetHandle(), "Key_Down");
  EXPECT_EQ(UpDown->GetPosition(), 51);
  EXPECT_EQ(Edit->GetText(), "51");

  // The edit stays alive and focused, so the next key still arrives there; only the link to the
  // up-down is gone.
  UpDown->SetAssociate(nullptr);
  PressKeyAsUser(Edit->GetHandle(), "Key_Up");
  EXPECT_EQ(UpDown->GetPosition(), 51) << "an edit no longer associated steps nothing";
}

TEST_F(UpDownTest, ThePositionIsTheNumberTheAssociateShows) {
  const auto Frm = Read(UpDownBody);
  auto* UpDown = static_cast<TUpDown*>(Frm->FindComponent("udWidth"));
  auto* Edit = static_cast<TEdit*>(Frm->FindComponent("edtWidth"));
  ShowAndPaint(*Frm);
  ASSERT_TRUE(FocusAsUser(Edit->GetHandle()));
  TypeAsUser("1");
  EXPECT_EQ(UpDown->GetPosition(), 200) << "a typed 501 counts, within Max";

  // Each text in turn; text that is no number leaves the last valid position.
  struct TCase {
    const char* Text;
    int16_t Expected;
  };
  // The rows share one control, so their order matters: "7x" and "" expect 70 only because "70"
  // came before them, and "abc" and "1.5" keep the 200 left by the row before. "99999999999" does
  // not fit 32 bits and still has to end at Max, not at a wrapped value.
  for (const TCase& Case :
       {TCase{"70", 70}, TCase{"7x", 70}, TCase{"", 70}, TCase{" 12 ", 12}, TCase{"-5", 0},
        TCase{"99999999999", 200}, TCase{"abc", 200}, TCase{"1.5", 200}}) {
    Edit->SetText(Case.Text);
    EXPECT_EQ(UpDown->GetPosition(), Case.Expected) << "'" << Case.Text << "'";
  }
}

TEST_F(UpDownTest, StepsStopAtTheEndsOrWrapRound) {
  struct TCase {
    int16_t Min, Max, From;
    int32_t Increment;
    bool Wrap;
    TUDBtnType Button;
    int16_t Expected;
  };
  // A step that passes an end stops there or, when wrapping, lands exactly on the other end: 8 + 5
  // = 13 gives 10 or 0, with no remainder carried over. In the last row 32767 + 1 does not fit the
  // 16-bit position, so the sum must not be formed in that type.
  for (const TCase& Case : {
           TCase{0, 10, 10, 1, false, btNext, 10},
           TCase{0, 10, 10, 1, true, btNext, 0},
           TCase{0, 10, 0, 1, false, btPrev, 0},
           TCase{0, 10, 0, 1, true, btPrev, 10},
           TCase{0, 10, 8, 5, false, btNext, 10},
           TCase{0, 10, 8, 5, true, btNext, 0},
           TCase{-5, 5, 0, 2, false, btPrev, -2},
           TCase{-32768, 32767, 32767, 1, false, btNext, 32767},
       }) {
    auto* UpDown = Add<TUpDown>({0, 0, 15, 21});
    // The limits go in before the position, which is cut to the range in force when it is set:
    // with the default Max of 100, a start of 32767 would be lost.
    UpDown->SetMin(Case.Min);
    UpDown->SetMax(Case.Max);
    UpDown->SetPosition(Case.From);
    UpDown->SetIncrement(Case.Increment);
    UpDown->SetWrap(Case.Wrap);
    UpDown->Step(Case.Button);
    EXPECT_EQ(UpDown->GetPosition(), Case.Expected)
        << Case.Min << ".." << Case.Max << " from " << Case.From << " by " << Case.Increment
        << (Case.Wrap ? " wrapping" : "") << (Case.Button == btNext ? " up" : " down");
  }
  // No limits are set here, so the 100 expected below is the default Max.
  auto* Limited = Add<TUpDown>({0, 0, 15, 21});
  Limited->SetPosition(500);
  EXPECT_EQ(Limited->GetPosition(), 100) << "a position past Max is brought inside";
  Limited->SetMax(50);
  EXPECT_EQ(Limited->GetPosition(), 50) << "and so is one a new Max leaves outside";
}

}  // namespace tests
