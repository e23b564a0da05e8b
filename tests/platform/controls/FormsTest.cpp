/*
 * Checks how a form and its window agree on window state, user sizing, size limits, text
 * definitions, creation through Application and closing. Several tests act on the fixture's hidden
 * 300 x 200 form: they change it through setters or simulated user input, process events, then
 * compare the form's properties with what the window reports. Others read OrdersDefinition into a
 * form class whose published names the definition uses. Application is shared between tests, so
 * those that give it forms through CreateForm delete them again, which also leaves no main form
 * behind.
 */
#include "platform/controls/Forms.h"

#include <gtest/gtest.h>

#include "ControlsTesting.h"
#include "platform/core/FormReader.h"
#include "platform/core/FormWriter.h"
#include "platform/core/TypInfo.h"

namespace tests {

using namespace zorv;

namespace {

// A form class with a handler and a field that its definitions name.
class TOrdersForm : public TForm {
  DECLARE_CLASS_INFO()

 public:
  using TForm::TForm;
  void FormCreate(TObject*) { ++Creates; }

  int Creates = 0;
  // Null until a definition has been read; the reader stores the object named Grid here.
  TProbe* Grid = nullptr;
};

// These strings are what a definition refers to: OnCreate = FormCreate is bound through Methods
// and the object Grid is stored through Fields. A string changed here must change in the
// definition too.
const TClassInfo& TOrdersForm::StaticClassInfo() {
  static const TClassInfo Info{.Name = "TOrdersForm",
                               .Parent = &TForm::StaticClassInfo(),
                               .Methods = {PublishedMethod("FormCreate", &TOrdersForm::FormCreate)},
                               .Fields = {PublishedField("Grid", &TOrdersForm::Grid)}};
  return Info;
}

constexpr const char* OrdersDefinition = R"(object OrdersForm: TOrdersForm
  Left = 10
  Top = 20
  BorderStyle = bsDialog
  Caption = 'Orders'
  ClientHeight = 120
  ClientWidth = 300
  Color = clWhite
  ShowHint = True
  OnCreate = FormCreate
  object Grid: TProbe
    Left = 4
    Top = 5
    Width = 50
    Height = 60
  end
end
)";

// A form that reads its definition when it is made, as applications' forms do.
class TReadingForm : public TOrdersForm {
 public:
  // Reading runs in the constructor body, when the TOrdersForm part with its Grid field is already
  // built. OnCreate is raised during this call, so Creates is 1 before CreateForm has the finished
  // form.
  explicit TReadingForm(TComponent* AOwner) : TOrdersForm(AOwner) {
    ReadComponentDefinitionInto(*this, OrdersDefinition);
  }
  const TClassInfo& ClassInfo() const override { return TOrdersForm::StaticClassInfo(); }
};

// A form built in code that binds its OnCreate handler itself.
class TCodeForm : public TForm {
 public:
  // The handler is bound before the constructor returns, so it is in place when CreateForm raises
  // OnCreate.
  explicit TCodeForm(TComponent* AOwner) : TForm(AOwner) {
    OnCreate = TNotifyEvent(this, &TCodeForm::FormCreate);
  }
  void FormCreate(TObject*) { ++Creates; }
  int Creates = 0;
};

using FormsTest = ControlsFixture;

}  // namespace

TEST_F(FormsTest, MaximizingAndRestoringReachTheWindowProcedureAsWmSize) {
  ShowForm();
  // The hook a docked control installs on its form to follow the window state.
  const TWindowSpy Spy(FormHandle());
  // Needs at least one WM_SIZE in the spy, since back() on an empty vector is undefined; so it is
  // called after a state change has been processed.
  auto LastSize = [&] { return Spy.Of(WM_SIZE).back().WParam; };
  TProbe* Bar = AddProbe({0, 0, 10, 20});
  Bar->SetAlign(alBottom);

  Form->SetWindowState(wsMaximized);
  // The new size may arrive over several rounds of events, and the checks below compare against
  // it, so the test stops here if it does not come.
  ASSERT_TRUE(ProcessMessagesUntil([&] { return Form->GetWidth() > 300; }));
  EXPECT_EQ(LastSize(), SIZE_MAXIMIZED);
  EXPECT_EQ(Form->GetWindowState(), wsMaximized);
  EXPECT_EQ(Bar->GetTop(), Form->GetClientHeight() - 20) << "docked controls follow";

  Form->SetWindowState(wsNormal);
  ASSERT_TRUE(ProcessMessagesUntil([&] { return Form->GetWidth() == 300; }));
  EXPECT_EQ(LastSize(), SIZE_RESTORED);
  EXPECT_EQ(Form->GetWindowState(), wsNormal);
  // The restored form is 200 high again, so the bar of height 20 sits at 200 - 20 = 180.
  EXPECT_EQ(Bar->GetTop(), 180);

  Form->SetWindowState(wsMinimized);
  Application->ProcessMessages();
  EXPECT_EQ(LastSize(), SIZE_MINIMIZED);
  EXPECT_EQ(Form->GetWindowState(), wsMinimized);
}

TEST_F(FormsTest, ASizingCommandPostedToAFormReachesItsWindowProcedure) {
  TProbe* Grip = AddProbe({0, 0, 10, 10});
  ShowForm();
  const HWND Wnd = FormHandle();
  const TWindowSpy Spy(Wnd);
  auto Commands = [&] {
    std::vector<WPARAM> Result;
    for (const TMessage& M : Spy.Of(WM_SYSCOMMAND))
      Result.push_back(M.WParam);
    return Result;
  };

  // As a size grip does on a press: the form starts sizing once the press is handled.
  Grip->OnMessage = [Wnd](TMessage& Message) {
    // PostMessage only queues the command, so the spy has not seen it when SendMouseInput returns;
    // the next ProcessMessages delivers it.
    if (Message.Msg == WM_LBUTTONDOWN)
      PostMessage(Wnd, WM_SYSCOMMAND, SC_SIZE + WMSZ_BOTTOMRIGHT, 0);
  };
  SendMouseInput(Grip->GetHandle(), maPress, mbLeft, {5, 5});
  EXPECT_TRUE(Commands().empty());
  Application->ProcessMessages();
  EXPECT_EQ(Commands(), (std::vector<WPARAM>{SC_SIZE + WMSZ_BOTTOMRIGHT}));
  EXPECT_TRUE(Errors.empty()) << "the default handling asks the window system, which may refuse";
}

TEST_F(FormsTest, OnlySizeableBordersLetTheUserSizeTheWindow) {
  const std::pair<TFormBorderStyle, bool> Styles[] = {{bsNone, false},       {bsSingle, false},
                                                      {bsSizeable, true},    {bsDialog, false},
                                                      {bsToolWindow, false}, {bsSizeToolWin, true}};
  // Taken once before the loop, so the checks also rely on the window outliving each change of
  // border style.
  const HWND Wnd = FormHandle();
  for (const auto& [Style, Sizeable] : Styles) {
    Form->SetBorderStyle(Style);
    EXPECT_EQ(WindowUserSizeable(Wnd), Sizeable) << Style;
    // The width differs from style to style, so a call without effect could not pass on the value
    // left by the previous round.
    Form->SetClientWidth(250 + Style);
    EXPECT_EQ(Form->GetClientWidth(), 250 + Style) << "code sizes any form";
  }
}

TEST_F(FormsTest, ConstraintsBoundTheSize) {
  Form->GetConstraints()->SetMinWidth(200);
  // The form is 200 high at this point, so the new maximum cuts it to 150 without a further call.
  Form->GetConstraints()->SetMaxHeight(150);
  EXPECT_EQ(Form->GetClientHeight(), 150) << "brought inside at once";
  Form->SetClientWidth(100);
  EXPECT_EQ(Form->GetClientWidth(), 200);
  ShowForm();
  // Asks for 120 x 400: the minimum width raises 120 to 200 and the maximum height lowers 400 to
  // 150.
  ResizeWindowAsUser(FormHandle(), 120, 400);
  Application->ProcessMessages();
  EXPECT_EQ(Form->GetClientWidth(), 200) << "the window refuses too";
  EXPECT_EQ(Form->GetClientHeight(), 150);
}

TEST_F(FormsTest, AFormDefinitionDescribesTheFormAndPlacesItsControls) {
  TOrdersForm Orders(nullptr);
  ReadComponentDefinitionInto(Orders, OrdersDefinition);
  EXPECT_EQ(Orders.GetCaption(), "Orders");
  EXPECT_EQ(Orders.GetBorderStyle(), bsDialog);
  EXPECT_EQ(Orders.GetClientWidth(), 300);
  EXPECT_EQ(Orders.GetClientHeight(), 120);
  EXPECT_EQ(Orders.GetLeft(), 10);
  EXPECT_EQ(Orders.GetColor(), clWhite);
  EXPECT_TRUE(Orders.GetShowHint());
  EXPECT_EQ(Orders.Creates, 1) << "OnCreate after reading";
  ASSERT_NE(Orders.Grid, nullptr);
  EXPECT_EQ(Orders.Grid->GetParent(), &Orders);
  EXPECT_TRUE(Orders.Grid->GetShowHint()) << "follows the form it was placed in";

  EXPECT_EQ(WindowTitle(Orders.GetHandle()), "Orders");
  EXPECT_TRUE(Orders.Grid->HandleAllocated());
  EXPECT_FALSE(WindowUserSizeable(Orders.GetHandle()));

  const std::string Written = WriteComponentDefinition(Orders);
  EXPECT_NE(Written.find("ClientWidth = 300"), std::string::npos) << Written;
  // The line break and two spaces match a property of the form itself. The Width of Grid is
  // indented by four spaces and ClientWidth starts differently, so neither is found by mistake.
  EXPECT_EQ(Written.find("\n  Width ="), std::string::npos) << "a form stores its client size";
}

TEST_F(FormsTest, CreateFormRaisesOnCreateOnceAndMakesTheFirstFormTheMainForm) {
  // Holds only if no earlier test left a main form. The fixture's own form was not made by
  // CreateForm and does not count.
  ASSERT_EQ(Application->GetMainForm(), nullptr);
  TCodeForm* Code = nullptr;
  Application->CreateForm(Code);
  TReadingForm* Reading = nullptr;
  Application->CreateForm(Reading);
  EXPECT_EQ(Code->Creates, 1);
  EXPECT_EQ(Reading->Creates, 1) << "reading raised it; CreateForm does not again";
  EXPECT_EQ(Application->GetMainForm(), Code);
  delete Code;
  EXPECT_EQ(Application->GetMainForm(), nullptr) << "a freed main form is forgotten";
  delete Reading;
}

TEST_F(FormsTest, ClosingHidesAFormAndClosingTheMainFormEndsRun) {
  TCodeForm* Main = nullptr;
  Application->CreateForm(Main);
  Form->Show();
  CloseWindowAsUser(FormHandle());
  EXPECT_FALSE(Form->GetVisible());
  EXPECT_FALSE(WindowShowing(FormHandle()));
  EXPECT_FALSE(Application->GetTerminated()) << "not the main form";

  // A timer ends the loop should closing not do it, so a fault fails instead of hanging.
  PostMessage(Main->GetHandle(), WM_CLOSE, 0, 0);
  // Owned by Main and so freed with it; it sits in Main because a control needs a parent with a
  // window to have one that can receive the timer.
  auto* Watchdog = new TProbe(Main);
  Watchdog->SetParent(Main);
  bool TimedOut = false;
  Watchdog->OnMessage = [&](TMessage& Message) {
    if (Message.Msg == WM_TIMER) {
      TimedOut = true;
      Application->Terminate();
    }
  };
  // Ten seconds, given in milliseconds. WM_CLOSE was posted before Run, so it is already waiting
  // when the loop starts.
  SetTimer(Watchdog->GetHandle(), 1, 10000, nullptr);
  Application->Run();
  EXPECT_FALSE(TimedOut);
  EXPECT_TRUE(Application->GetTerminated());
  EXPECT_FALSE(Main->GetVisible());
  // Closing only hid the form, so it still has to be freed here.
  delete Main;
}

}  // namespace tests
