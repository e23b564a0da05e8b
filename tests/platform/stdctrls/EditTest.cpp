/*
 * Drives edits and check boxes as a user would, through their native windows, and compares what
 * the controls then report. A form read from a definition logs its events in Events, while
 * controls added in code sit on the fixture's own form. The form has to be shown before a test
 * sends input or takes an image.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "StdCtrlsTesting.h"

namespace tests {

using namespace zorv;

namespace {

using EditTest = StdCtrlsFixture;
using CheckBoxTest = StdCtrlsFixture;

// The brightness of the darkest pixel of an image, 0 for black.
int DarkestOf(const TShownImage& Image) {
  // Starts at the brightness of white, 765, so a pixel can only lower it and an image without
  // pixels gives 765.
  int Darkest = 255 * 3;
  for (TColorRef Pixel : Image.Pixels)
    Darkest = std::min(Darkest, GetRValue(Pixel) + GetGValue(Pixel) + GetBValue(Pixel));
  return Darkest;
}

}  // namespace

TEST_F(EditTest, TypingChangesTheTextAndRaisesOnChangeAsSettingItDoes) {
  const auto Frm = Read(
      "  object edtHint: TEdit\n"
      "    Left = 8\n"
      "    Top = 8\n"
      "    Width = 121\n"
      "    Height = 21\n"
      "    Text = 'ab'\n"
      "    OnChange = ControlChange\n"
      "  end\n");
  auto* Edit = static_cast<TEdit*>(Frm->FindComponent("edtHint"));
  ASSERT_NE(Edit, nullptr);
  EXPECT_EQ(Edit->GetText(), "ab");
  EXPECT_TRUE(Frm->Events.empty()) << "reading the definition raises nothing";
  ShowAndPaint(*Frm);

  ASSERT_TRUE(FocusAsUser(Edit->GetHandle()));
  TypeAsUser("c");
  EXPECT_EQ(Edit->GetText(), "abc");
  EXPECT_EQ(Frm->Events, std::vector<std::string>{"Change edtHint"});

  Edit->SetText("xyz");
  // Setting the same text again must raise nothing: one event from the typing and one from the
  // first call make 2.
  Edit->SetText("xyz");
  EXPECT_EQ(Frm->Events.size(), 2u) << "raised once per change";
  TypeAsUser("!");
  EXPECT_EQ(Edit->GetText(), "xyz!") << "the widget shows what was set";
}

TEST_F(EditTest, AReadOnlyEditRefusesTyping) {
  auto* Edit = Add<TEdit>({8, 8, 129, 29});
  Edit->SetText("fixed");
  Edit->SetReadOnly(true);
  int Changes = 0;
  // Attached after the text is set, so Changes counts only what typing causes.
  Edit->OnChange = TNotifyEvent([&](TObject*) { ++Changes; });
  ShowForm();
  ASSERT_TRUE(FocusAsUser(Edit->GetHandle()));
  TypeAsUser("x");
  EXPECT_EQ(Edit->GetText(), "fixed");
  EXPECT_EQ(Changes, 0);

  // Typing that works now shows that ReadOnly stopped it before, not a lost focus.
  Edit->SetReadOnly(false);
  TypeAsUser("x");
  EXPECT_EQ(Edit->GetText(), "fixedx");
}

TEST_F(CheckBoxTest, ClickingTogglesCheckedAndRaisesOnClick) {
  const auto Frm = Read(
      "  object chkVisible: TCheckBox\n"
      "    Left = 8\n"
      "    Top = 8\n"
      "    Width = 80\n"
      "    Height = 17\n"
      "    Caption = 'Visible'\n"
      "    Checked = True\n"
      "    OnClick = ControlClick\n"
      "  end\n");
  auto* Box = static_cast<TCheckBox*>(Frm->FindComponent("chkVisible"));
  ASSERT_NE(Box, nullptr);
  EXPECT_TRUE(Box->GetChecked());
  EXPECT_TRUE(Frm->Events.empty()) << "reading Checked raises nothing";
  ShowAndPaint(*Frm);

  ClickAsUser(Box->GetHandle(), {8, 8});
  EXPECT_FALSE(Box->GetChecked());
  EXPECT_EQ(Frm->Events, std::vector<std::string>{"Click chkVisible"});

  Box->SetChecked(true);
  EXPECT_EQ(Frm->Events.size(), 2u) << "checking it in code clicks it too";
  // The click toggles from the state set in code; a native box left unchecked would become checked
  // here.
  ClickAsUser(Box->GetHandle(), {8, 8});
  EXPECT_FALSE(Box->GetChecked()) << "the box shows what code set";
}

TEST_F(CheckBoxTest, ADisabledCheckBoxIsGreyedAndIgnoresClicks) {
  auto* Box = Add<TCheckBox>({8, 8, 108, 25});
  Box->SetCaption("MMMM");
  ShowForm();
  const int Enabled = DarkestOf(ShownImage(Box->GetHandle()));

  Box->SetEnabled(false);
  const int Disabled = DarkestOf(ShownImage(Box->GetHandle()));
  // The margin is on the summed scale of 0 to 765, so 60 means 20 levels per channel for a neutral
  // grey.
  EXPECT_GT(Disabled, Enabled + 60) << "its darkest ink is clearly lighter";

  ClickAsUser(Box->GetHandle(), {8, 8});
  EXPECT_FALSE(Box->GetChecked());
}

}  // namespace tests
