/*
 * Drives a button with simulated mouse and key input and checks what comes of it: the handler
 * named in a form definition runs, the accelerator in the caption clicks, and an exception thrown
 * by a handler is collected together with the button that raised it.
 */
#include <gtest/gtest.h>

#include "StdCtrlsTesting.h"

namespace tests {

using namespace zorv;

namespace {

using ButtonTest = StdCtrlsFixture;

}  // namespace

TEST_F(ButtonTest, AClickOnTheButtonRaisesTheHandlerItsDefinitionNames) {
  const auto Frm = Read(
      "  object btnOk: TButton\n"
      "    Left = 10\n"
      "    Top = 20\n"
      "    Width = 80\n"
      "    Height = 25\n"
      "    Caption = '&Add'\n"
      "    OnClick = ControlClick\n"
      "  end\n");
  auto* Button = static_cast<TButton*>(Frm->FindComponent("btnOk"));
  ASSERT_NE(Button, nullptr);
  EXPECT_EQ(Button->GetCaption(), "&Add");
  // Written back, the definition must match the text read line for line, so the caption keeps its
  // ampersand and the event its handler name.
  EXPECT_EQ(WrittenBody(*Frm),
            "  object btnOk: TButton\n"
            "    Left = 10\n"
            "    Top = 20\n"
            "    Width = 80\n"
            "    Height = 25\n"
            "    Caption = '&Add'\n"
            "    OnClick = ControlClick\n"
            "  end\n");
  ShowAndPaint(*Frm);

  ClickAsUser(Button->GetHandle(), CentreOf(*Button));
  EXPECT_EQ(Frm->Events, std::vector<std::string>{"Click btnOk"});

  Button->SetEnabled(false);
  ClickAsUser(Button->GetHandle(), CentreOf(*Button));
  // Events still holds the entry of the first click, so a size of 1 shows that the second click
  // added nothing.
  EXPECT_EQ(Frm->Events.size(), 1u) << "a disabled button takes no clicks";
}

TEST_F(ButtonTest, TheAcceleratorOfTheCaptionClicksTheButton) {
  auto* Button = Add<TButton>({10, 10, 90, 35});
  int Clicks = 0;
  Button->OnClick = TNotifyEvent([&](TObject*) { ++Clicks; });
  Button->SetCaption("&Open");
  ShowForm();
  ActivateFormOf(FormHandle());
  // The accelerator is the letter after the ampersand in &Open, pressed together with Alt.
  PressKeyAsUser(FormHandle(), "Key_O", {ssAlt});
  // The button shows itself pressed for a moment before it clicks.
  EXPECT_TRUE(ProcessMessagesUntil([&] { return Clicks == 1; }));
}

TEST_F(ButtonTest, AnErrorOfTheClickHandlerReachesTheApplication) {
  auto* Button = Add<TButton>({10, 10, 90, 35});
  Button->OnClick = TNotifyEvent([](TObject*) { throw EInvalidOp("Refused"); });
  ShowForm();
  ClickAsUser(Button->GetHandle(), CentreOf(*Button));
  EXPECT_EQ(Errors, std::vector<std::string>{"Refused"});
  EXPECT_EQ(ErrorSenders, std::vector<TObject*>{Button});
}

}  // namespace tests
