#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "BarTesting.h"
#include "component/StatusBar.h"
#include "platform/controls/Forms.h"
#include "platform/core/private/Clock.h"
#include "platform/data/DB.h"
#include "tests/platform/data/DatabaseFixture.h"

namespace tests {

using namespace zorv;

namespace {

constexpr double OneMinute = 1.0 / (24 * 60);

TPoint Middle(const TRect& R) {
  return {(R.Left + R.Right) / 2, (R.Top + R.Bottom) / 2};
}

// A name field whose text cannot be read while Failing is set, as a field computed by code
// that fails would.
class TFaultyField : public TStringField {
 public:
  using TStringField::TStringField;
  std::string GetDisplayText() const override {
    if (Failing)
      throw EDatabaseError("Cannot read the name");
    return TStringField::GetDisplayText();
  }
  bool Failing = false;
};

// Another control's link to the same data source, whose reaction to a data change fails.
class TFaultyLink : public TDataLink {
 protected:
  void DataSetChanged() override { throw Exception("Cannot follow the table"); }
};

// A shown 400 x 120 form with a bar of a time panel, a record count, the country name, a panel
// a test gives a failing handler, and a last one, following the open table of countries; the
// clock is set and what reaches the application is trapped.
class HandlerFaultTest : public TDatabaseFixture {
 protected:
  void SetUp() override {
    TDatabaseFixture::SetUp();
    CreateCountries();
    Window = new TForm(nullptr);
    Form.reset(Window);
    Window->SetBounds(0, 0, 400, 120);
    Table = NewTable();
    Name = new TFaultyField(Form.get());
    Name->SetFieldName("Name");
    Name->SetDataSet(Table);
    Source = NewSource(Table);
    Bar = new TStatusbarZorv(Form.get());
    Bar->SetParent(Window);
    Bar->SetDataSource(Source);
    TimePanel = AddPanel(60, psTime);
    Count = AddPanel(60, psRecCount);
    AddPanel(80, psFieldValue)->SetFieldName("Name");
    Target = AddPanel(80, psText);
    AddPanel(50, psText);
    SetClock(&Clock);
    Table->Open();
    Window->Show();
    ASSERT_TRUE(PumpUntil([&] { return Bar->GetUpdateRegion().IsEmpty(); }));
  }
  void TearDown() override {
    Window->Close();
    SetClock(nullptr);
    TDatabaseFixture::TearDown();
  }

  TPanelItem* AddPanel(int32_t Width, TPanelStyle Style) {
    TPanelItem* Panel = Bar->GetPanels()->Add();
    Panel->SetWidth(Width);
    Panel->SetStyle(Style);
    return Panel;
  }
  std::vector<std::string> Texts() const {
    std::vector<std::string> Result;
    for (int I = 1; I < 3; ++I)
      Result.push_back(Bar->GetPanels()->GetItem(I)->GetText());
    return Result;
  }
  std::vector<TColorRef> Pixels(const TPanelItem* Panel) const {
    const TRect R = Panel->GetRect();
    return TWindowPixels(Bar->GetHandle()).Area(R.Left, R.Top, R.Width(), R.Height());
  }
  // Posts mouse messages to the bar's window, as the window system delivers them, and handles
  // events until something reached the application.
  bool Deliver(std::initializer_list<uint32_t> Messages, TPoint At) {
    for (uint32_t Msg : Messages)
      PostMessage(Bar->GetHandle(), Msg, Msg == WM_LBUTTONUP ? 0 : MK_LBUTTON, PointToLParam(At));
    return Reached();
  }
  bool Reached() {
    return PumpUntil([&] { return !Trap.Messages.empty(); });
  }
  // Moves the clock on a minute and sends the refresh timer's tick through the bar's window:
  // true once the time panel shows the new minute on screen.
  bool TicksAndRepaints() {
    const std::vector<TColorRef> Before = Pixels(TimePanel);
    Clock.Value += OneMinute;
    PostMessage(Bar->GetHandle(), WM_TIMER, 1, 0);
    return PumpUntil([&] { return Pixels(TimePanel) != Before; });
  }

  TSetClock Clock;
  TExceptionTrap Trap;
  TForm* Window = nullptr;
  TTable* Table = nullptr;
  TFaultyField* Name = nullptr;
  TDataSource* Source = nullptr;
  TStatusbarZorv* Bar = nullptr;
  TPanelItem* TimePanel = nullptr;
  TPanelItem* Count = nullptr;
  TPanelItem* Target = nullptr;
};

using Texts_t = std::vector<std::string>;

}  // namespace

TEST_F(HandlerFaultTest, AFailingPanelHandlerReachesTheApplicationAndTheBarKeepsWorking) {
  const TPoint Centre = Middle(Target->GetRect());
  struct TCase {
    const char* Message;
    std::function<void()> Arrange;
    std::function<bool()> Trigger;
  };
  const auto Fail = [](const char* Message) {
    return TPanelNotifyEvent(
        [Message](TCustomStatusBarZorv*, TPanelItem*) { throw Exception(Message); });
  };
  const TCase Cases[] = {
      {"Cannot draw the chart",
       [&] {
         Target->SetStyle(psOwnerDraw);
         Target->OnDraw = TDrawPanelEvent(
             [](TCanvas*, TPanelItem*, const TRect&) { throw Exception("Cannot draw the chart"); });
       },
       [&] {
         Bar->UpdatePanel(Target->GetIndex());
         return Reached();
       }},
      {"Cannot open the record", [&] { Target->OnClick = Fail("Cannot open the record"); },
       [&] {
         return Deliver({WM_LBUTTONDOWN, WM_LBUTTONUP}, Centre);
       }},
      {"Cannot zoom", [&] { Target->OnDblClick = Fail("Cannot zoom"); },
       [&] { return Deliver({WM_LBUTTONDBLCLK}, Centre); }},
      {"Cannot report the progress",
       [&] {
         Target->SetStyle(psProgress);
         Target->OnProgress = Fail("Cannot report the progress");
         // What moves the progress is a handler of the window's messages.
         Bar->OnMouseUp = TMouseEvent([&](TObject*, TMouseButton, TShiftState, int32_t, int32_t) {
           Target->SetPosition(60);
         });
       },
       [&] { return Deliver({WM_LBUTTONUP}, Centre); }},
  };
  if (!PutCursorOver(*Window, *Bar, Centre))
    GTEST_SKIP() << "the mouse cursor cannot be brought over the bar";
  for (const TCase& C : Cases) {
    SCOPED_TRACE(C.Message);
    C.Arrange();
    const std::vector<TColorRef> Before = Pixels(Target);
    ASSERT_TRUE(C.Trigger());
    EXPECT_EQ(Trap.Messages.front(), C.Message);
    EXPECT_EQ(Trap.Senders.front(), Bar);
    EXPECT_TRUE(TicksAndRepaints()) << "the bar still ticks and paints";
    if (Target->GetStyle() == psProgress) {
      EXPECT_EQ(Target->GetPosition(), 60u);
      EXPECT_NE(Pixels(Target), Before) << "the progress moved on screen";
    }
    Target->OnDraw = {};
    Target->OnClick = Target->OnDblClick = Target->OnProgress = {};
    Bar->OnMouseUp = {};
    Target->SetStyle(psText);
    Trap.Messages.clear();
    Trap.Senders.clear();
  }
}

TEST_F(HandlerFaultTest, ADatasetFailingDuringARefreshReachesTheApplicationAndTheBarCatchesUp) {
  TFaultyLink Other;
  // The failing link hears of the table before the bar does.
  Bar->SetDataSource(nullptr);
  Other.SetDataSource(Source);
  Bar->SetDataSource(Source);
  bool Scroll = true;
  Bar->OnMouseUp = TMouseEvent([&](TObject*, TMouseButton, TShiftState, int32_t, int32_t) {
    if (Scroll)
      Table->Next();
  });
  const TPoint Over = Middle(Target->GetRect());

  ASSERT_TRUE(Deliver({WM_LBUTTONUP}, Over));
  EXPECT_EQ(Trap.Messages, std::vector<std::string>{"Cannot follow the table"});
  EXPECT_EQ(Texts(), (Texts_t{"2 of 4", "Bolivia"})) << "the bar heard of the move all the same";
  EXPECT_TRUE(TicksAndRepaints());
  Other.SetDataSource(nullptr);

  Trap.Messages.clear();
  Name->Failing = true;
  ASSERT_TRUE(Deliver({WM_LBUTTONUP}, Over));
  EXPECT_EQ(Trap.Messages, std::vector<std::string>{"Cannot read the name"});
  EXPECT_EQ(Texts(), (Texts_t{"3 of 4", "Bolivia"})) << "the name keeps what it showed";
  EXPECT_TRUE(TicksAndRepaints());

  Name->Failing = false;
  Scroll = false;
  Table->Next();
  EXPECT_EQ(Texts(), (Texts_t{"4 of 4", "Chile"})) << "the next notice brings the bar up to date";
  const std::vector<TColorRef> Before = Pixels(Count);
  EXPECT_TRUE(PumpUntil([&] { return Pixels(Count) != Before; }));
  Bar->OnMouseUp = {};
}

}  // namespace tests
