/*
 * Checks that a label's properties survive reading and writing, that its size follows its text,
 * that its accelerator moves the focus, and that its colours follow its state. The tests of
 * properties and size do not show the form, while those that press keys or read pixels show it
 * first.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "StdCtrlsTesting.h"

namespace tests {

using namespace zorv;

namespace {

using LabelTest = StdCtrlsFixture;

// Counts exact matches only, so blended pixels at the edges of letters are left out; callers
// compare with a low bound for that reason.
int CountOf(const TShownImage& Image, TColorRef Color) {
  return static_cast<int>(std::count(Image.Pixels.begin(), Image.Pixels.end(), Color));
}

}  // namespace

TEST_F(LabelTest, PropertiesAndTheFocusControlReferenceRoundTrip) {
  // Compared word for word with what is written back, so the properties must stand in the writer's
  // order. The label names edtName before that object appears, so the reference can only be
  // resolved once the edit has been read.
  const std::string Body =
      "  object lblName: TLabel\n"
      "    Left = 8\n"
      "    Top = 4\n"
      "    Width = 120\n"
      "    Height = 30\n"
      "    AutoSize = False\n"
      "    Caption = 'Fish && &Chips'\n"
      "    FocusControl = edtName\n"
      "    Transparent = True\n"
      "    WordWrap = True\n"
      "    Font.Color = clMaroon\n"
      "    Font.Height = -11\n"
      "    Font.Name = 'MS Sans Serif'\n"
      "    Font.Style = [fsBold]\n"
      "    ParentFont = False\n"
      "  end\n"
      "  object edtName: TEdit\n"
      "    Left = 8\n"
      "    Top = 40\n"
      "    Width = 121\n"
      "    Height = 21\n"
      "  end\n";
  const auto Frm = Read(Body);
  auto* Label = static_cast<TLabel*>(Frm->FindComponent("lblName"));
  ASSERT_NE(Label, nullptr);
  EXPECT_EQ(Label->GetFocusControl(), Frm->FindComponent("edtName"));
  EXPECT_EQ(Label->GetCaption(), "Fish && &Chips");
  EXPECT_EQ(Label->GetFont()->GetColor(), clMaroon);
  EXPECT_EQ(Label->GetWidth(), 120) << "a label without AutoSize keeps its size";
  EXPECT_EQ(Label->GetHeight(), 30);
  EXPECT_EQ(WrittenBody(*Frm), Body);

  // The form lives on, so a label that kept the pointer would refer to a destroyed edit.
  delete Frm->FindComponent("edtName");
  EXPECT_EQ(Label->GetFocusControl(), nullptr) << "the reference goes with its control";
}

TEST_F(LabelTest, AutoSizeFitsTheTextAsShownWithoutItsAcceleratorMarks) {
  // Makes a new label for each caption, so no width depends on an earlier text.
  const auto WidthOf = [this](const std::string& Caption) {
    auto* Label = Add<TLabel>({0, 0, 10, 10});
    Label->SetCaption(Caption);
    return Label->GetWidth();
  };
  EXPECT_EQ(WidthOf("x&y"), WidthOf("xy")) << "the accelerator mark takes no room";
  EXPECT_GT(WidthOf("x&&y"), WidthOf("xy")) << "a doubled mark shows one '&'";
  EXPECT_GT(WidthOf("xy"), 0);

  auto* Wrapped = Add<TLabel>({0, 0, 60, 10});
  // Set before the caption, because AutoSize without wrapping would widen the label to fit its
  // text.
  Wrapped->SetWordWrap(true);
  Wrapped->SetCaption("one");
  const int32_t OneLine = Wrapped->GetHeight();
  Wrapped->SetCaption("one two three four five six seven");
  EXPECT_EQ(Wrapped->GetWidth(), 60) << "wrapped text keeps the width";
  // A lower bound, as the exact number of lines depends on the font.
  EXPECT_GE(Wrapped->GetHeight(), 3 * OneLine) << "and takes the height of its lines";
}

TEST_F(LabelTest, TheAcceleratorGivesTheFocusToTheFocusControl) {
  auto* Edit = Add<TEdit>({10, 40, 130, 61});
  // Holds the focus before the key presses, so that Edit can gain it only through the label.
  auto* Other = Add<TEdit>({10, 70, 130, 91});
  auto* Label = Add<TLabel>({10, 10, 80, 25});
  Label->SetCaption("&Name");
  Label->SetFocusControl(Edit);
  ShowForm();
  ASSERT_TRUE(FocusAsUser(Other->GetHandle()));

  PressKeyAsUser(FormHandle(), "Key_N", {ssAlt});
  EXPECT_TRUE(Edit->Focused());

  Label->SetCaption("&Other");
  // Edit has the focus from the first press, so it must be moved away again before Alt+N can show
  // that the old accelerator is gone.
  ASSERT_TRUE(FocusAsUser(Other->GetHandle()));
  PressKeyAsUser(FormHandle(), "Key_N", {ssAlt});
  EXPECT_FALSE(Edit->Focused()) << "a new caption brings its own accelerator";
  PressKeyAsUser(FormHandle(), "Key_O", {ssAlt});
  EXPECT_TRUE(Edit->Focused());
}

TEST_F(LabelTest, TheTextIsDrawnInTheFontColourOnTheLabelsColour) {
  Form->SetColor(clLime);
  // Starts with no width or height and relies on AutoSize to grow to its caption.
  auto* Label = Add<TLabel>({10, 10, 10, 10});
  // Large letters have strokes wide enough to hold pixels of the full text colour, which CountOf
  // needs.
  Label->GetFont()->SetHeight(-24);
  Label->GetFont()->SetColor(clRed);
  Label->SetColor(clYellow);
  Label->SetCaption("MW");
  ShowForm();

  TShownImage Shown = ShownImage(Label->GetHandle());
  EXPECT_EQ(Shown.At(0, 0), RGB(255, 255, 0));
  EXPECT_GT(CountOf(Shown, RGB(255, 0, 0)), 10) << "the text is red";

  Label->SetTransparent(true);
  Shown = ShownImage(Label->GetHandle());
  EXPECT_EQ(Shown.At(0, 0), RGB(0, 255, 0)) << "a transparent label shows its parent";
  EXPECT_GT(CountOf(Shown, RGB(255, 0, 0)), 10);

  Label->SetEnabled(false);
  Shown = ShownImage(Label->GetHandle());
  // The font is still red, so the grey comes from the disabled state and not from a changed
  // property.
  EXPECT_EQ(CountOf(Shown, RGB(255, 0, 0)), 0) << "a disabled label greys its text";
  EXPECT_GT(CountOf(Shown, ColorToRGB(clGrayText)), 10);
}

}  // namespace tests
