/*
 * Checks message boxes and the font dialog from both sides: what the user would see, and what the
 * caller gets back. One test replaces the box with a handler; the others let the dialog open and
 * arrange its answer beforehand, because a modal call returns only once it has been answered.
 */
#include "platform/stdctrls/Dialogs.h"

#include <gtest/gtest.h>

#include <set>

#include "StdCtrlsTesting.h"
#include "platform/stdctrls/private/MessageBoxHandler.h"

namespace tests {

using namespace zorv;

namespace {

class DialogsTest : public StdCtrlsFixture {
 protected:
  // The handler and the title belong to the whole application and would outlast the test, so both
  // are put back. A handler left behind would keep later ShowMessage calls from opening a box.
  ~DialogsTest() override {
    SetMessageBoxHandler({});
    Application->SetTitle(FTitle);
  }

 private:
  // Read while the fixture is constructed, before a test body can change the title.
  const std::string FTitle = Application->GetTitle();
};

}  // namespace

TEST_F(DialogsTest, ShowMessageGoesToTheHandlerInsteadOfTheMessageBox) {
  std::vector<std::string> Shown;
  SetMessageBoxHandler([&](const std::string& Msg) { Shown.push_back(Msg); });
  ShowMessage("You have clicked Dataset State Panel");
  EXPECT_EQ(Shown, std::vector<std::string>{"You have clicked Dataset State Panel"});
}

TEST_F(DialogsTest, ShowMessageShowsAModalBoxTitledWithTheApplicationsTitle) {
  Application->SetTitle("Statusbar Demo");
  TMessageBoxSeen Seen;
  AnswerNextMessageBox(Seen);
  ShowMessage("You have double clicked Time Panel");
  EXPECT_EQ(Seen.Title, "Statusbar Demo");
  EXPECT_EQ(Seen.Text, "You have double clicked Time Panel");
  EXPECT_EQ(Seen.Buttons, std::vector<std::string>{"OK"});
}

TEST_F(DialogsTest, MessageDlgAsksWithTheButtonsGivenAndReturnsTheAnswer) {
  struct TCase {
    TMsgDlgType Type;
    TMsgDlgButtons Buttons;
    std::string Pressed;
    std::string Title;
    std::set<std::string> Shown;
    TModalResult Expected;
  };
  for (const TCase& Case : {
           TCase{mtConfirmation, {mbYes, mbNo}, "&Yes", "Confirm", {"&Yes", "&No"}, mrYes},
           TCase{mtConfirmation, {mbYes, mbNo}, "&No", "Confirm", {"&Yes", "&No"}, mrNo},
           TCase{mtWarning, {mbOK, mbCancel}, "Cancel", "Warning", {"OK", "Cancel"}, mrCancel},
           TCase{mtError, {mbOK}, "OK", "Error", {"OK"}, mrOk},
       }) {
    TMessageBoxSeen Seen;
    AnswerNextMessageBox(Seen, Case.Pressed);
    EXPECT_EQ(MessageDlg("Delete record?", Case.Type, Case.Buttons), Case.Expected) << Case.Pressed;
    EXPECT_EQ(Seen.Title, Case.Title);
    EXPECT_EQ(Seen.Text, "Delete record?");
    // Compared as sets, so the order in which the box lists its buttons does not matter.
    EXPECT_EQ(std::set<std::string>(Seen.Buttons.begin(), Seen.Buttons.end()), Case.Shown);
  }
}

TEST_F(DialogsTest, TheFontDialogStartsFromFontAndCopiesTheChoiceBack) {
  const auto Frm = Read(
      "  object FontDlg: TFontDialog\n"
      "    Font.Color = clNavy\n"
      "    Font.Height = -16\n"
      "    Font.Name = 'MS Sans Serif'\n"
      "    Font.Style = [fsUnderline]\n"
      "    MaxFontSize = 18\n"
      "  end\n");
  auto* Dialog = static_cast<TFontDialog*>(Frm->FindComponent("FontDlg"));
  ASSERT_NE(Dialog, nullptr);
  EXPECT_EQ(Dialog->GetMaxFontSize(), 18);
  TFont* Font = Dialog->GetFont();
  // A height of -16 is 16 pixels, which at 96 pixels per inch makes 16 * 72 / 96 = 12 points.
  ASSERT_EQ(Font->GetSize(), 12);

  TFontChoice Seen;
  // The answer gives no family, 14 points and bold, and accepts. Bold joins the underline, which
  // the choice leaves in place.
  AnswerNextFontDialog(Seen, {"", 14, true}, true);
  EXPECT_TRUE(Dialog->Execute());
  EXPECT_EQ(Seen.PointSize, 12) << "the dialog starts from Font";
  EXPECT_FALSE(Seen.Bold);
  EXPECT_EQ(Font->GetSize(), 14);
  EXPECT_EQ(Font->GetStyle(), (TFontStyles{fsBold, fsUnderline}));
  EXPECT_EQ(Font->GetColor(), clNavy) << "the colour is not the dialog's to change";
  EXPECT_EQ(Font->GetName(), "MS Sans Serif") << "the family shown for it was kept";

  // 28 points is above the MaxFontSize of 18 in the definition.
  AnswerNextFontDialog(Seen, {"", 28, false}, true);
  EXPECT_TRUE(Dialog->Execute());
  EXPECT_EQ(Font->GetSize(), 18) << "brought within MaxFontSize";

  // The last argument is false here, which cancels the dialog; Seen is still filled with what it
  // showed.
  AnswerNextFontDialog(Seen, {"", 8, false}, false);
  EXPECT_FALSE(Dialog->Execute());
  EXPECT_EQ(Font->GetSize(), 18) << "cancelling changes nothing";
  EXPECT_EQ(Seen.PointSize, 18) << "the dialog started from the limited size";
}

}  // namespace tests
