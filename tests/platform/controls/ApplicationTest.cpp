/*
 * Checks two duties of the global Application object: passing on exceptions that escape message
 * handlers, and timing hints. The fixture sets the hint pause to 0, so the tests need only pump
 * messages until a hint appears. Probes stand in for real controls, driven by posted messages and
 * simulated mouse input, and the tests then read the recorded errors or the tooltip now showing.
 */
#include "platform/controls/Application.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "ControlsTesting.h"

namespace tests {

using namespace zorv;

namespace {

class ApplicationTest : public ControlsFixture {
 protected:
  ApplicationTest() { Application->SetHintPause(0); }
  // Application outlives each test, so a hint still showing or waiting is cancelled and the pause
  // set to 500 again; otherwise both would carry over into the next test.
  ~ApplicationTest() override {
    Application->CancelHint();
    Application->SetHintPause(500);
  }

  // Moves the mouse over Control's window at Point.
  void MoveOver(TWinControl* Control, TPoint Point) {
    SendMouseInput(Control->GetHandle(), maMove, mbLeft, Point);
  }
  // With no tooltip up, ShowingToolTip() is nullopt, which equals no string, so the wait goes on
  // even for an empty Text.
  bool ToolTipShows(const std::string& Text) {
    return ProcessMessagesUntil([&] { return ShowingToolTip() == Text; });
  }
};

}  // namespace

TEST_F(ApplicationTest, ExceptionsEscapingAHandlerReachOnException) {
  TProbe* Probe = AddProbe({0, 0, 30, 20});
  Probe->OnMessage = [](TMessage& Message) {
    if (Message.Msg == WM_PROBE)
      throw EInvalidOp("Panel index out of range");
    if (Message.Msg == WM_PROBE + 1)
      throw std::runtime_error("disk full");
    if (Message.Msg == WM_LBUTTONDOWN)
      throw EConvertError("'x' is not a number");
  };
  const HWND Wnd = Probe->GetHandle();
  // Posted messages only run inside ProcessMessages, so both errors are recorded, in posting
  // order, before the press adds the third.
  PostMessage(Wnd, WM_PROBE, 0, 0);
  PostMessage(Wnd, WM_PROBE + 1, 0, 0);
  Application->ProcessMessages();
  SendMouseInput(Wnd, maPress, mbLeft, {1, 1});
  EXPECT_EQ(Errors, (std::vector<std::string>{"Panel index out of range", "disk full",
                                              "'x' is not a number"}));
  EXPECT_EQ(ErrorSenders, (std::vector<TObject*>(3, Probe)));

  EXPECT_THROW(SendMessage(Wnd, WM_PROBE, 0, 0), EInvalidOp)
      << "a message sent from code raises in the sender";
  Application->HandleException(Probe);
  EXPECT_EQ(Errors.size(), 3u) << "outside a catch block there is nothing to handle";
}

TEST_F(ApplicationTest, AHintShowsAfterThePauseWhileShowHintIsTrue) {
  TProbe* Ready = AddProbe({0, 0, 50, 20});
  TProbe* Busy = AddProbe({50, 0, 100, 20});
  TProbe* Silent = AddProbe({100, 0, 150, 20});
  Ready->SetHint("Ready");
  Busy->SetHint("Busy");
  Silent->SetHint("Quiet");
  Form->SetShowHint(true);
  Silent->SetShowHint(false);
  ShowForm();

  MoveOver(Ready, {5, 5});
  ASSERT_TRUE(ToolTipShows("Ready"));
  MoveOver(Busy, {5, 5});
  ASSERT_TRUE(ToolTipShows("Busy")) << "another control starts its own hint";

  SendMouseInput(Busy->GetHandle(), maPress, mbLeft, {5, 5});
  ASSERT_TRUE(ProcessMessagesUntil([] { return !ShowingToolTip(); })) << "a press puts it away";

  SendToolTipRequest(Busy->GetHandle(), {6, 6});
  ASSERT_TRUE(ToolTipShows("Busy")) << "Qt's own request takes the same way";
  // Puts Busy's hint away first, or the check for no tooltip below could find that one still up.
  SendMouseInput(Busy->GetHandle(), maPress, mbLeft, {5, 5});

  MoveOver(Silent, {5, 5});
  // The absence of a hint cannot be waited for, so a fixed number of rounds gives a wrong one its
  // chance to appear.
  for (int I = 0; I < 20; ++I)
    Application->ProcessMessages();
  EXPECT_EQ(ShowingToolTip(), std::nullopt) << "ShowHint is False";

  // A control with hints of its own changes its Hint and starts over, as a status bar does
  // between panels.
  MoveOver(Ready, {5, 5});
  ASSERT_TRUE(ToolTipShows("Ready"));
  Ready->SetHint("Ready again");
  Application->CancelHint();
  TMessage Move{WM_MOUSEMOVE, 0, PointToLParam({6, 5}), 0};
  Application->HintMouseMessage(Ready, Move);
  EXPECT_TRUE(ToolTipShows("Ready again"));
}

TEST_F(ApplicationTest, HintsWaitForThePauseAndForgetFreedControls) {
  TProbe* Ready = AddProbe({0, 0, 50, 20});
  Ready->SetHint("Ready");
  Ready->SetShowHint(true);
  ShowForm();
  Application->SetHintPause(60000);
  MoveOver(Ready, {5, 5});
  for (int I = 0; I < 20; ++I)
    Application->ProcessMessages();
  EXPECT_EQ(ShowingToolTip(), std::nullopt) << "the pause has not passed";
  Application->SetHintPause(0);
  // Ready goes while its hint is still waiting and without a CancelHint, so a pointer kept to it
  // would dangle when the mouse moves over Other, which takes the same place.
  delete Ready;
  TProbe* Other = AddProbe({0, 0, 50, 20});
  Other->SetShowHint(true);
  Other->SetHint("Other");
  MoveOver(Other, {5, 5});
  EXPECT_TRUE(ToolTipShows("Other")) << "the freed control was forgotten";
}

}  // namespace tests
