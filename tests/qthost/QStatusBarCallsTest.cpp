#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QStatusBar>
#include <QVBoxLayout>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "component/StatusBar.h"
#include "platform/graphics/qt/QtRuntime.h"
#include "qthost/StatusBarHost.h"
#include "tests/component/BarTesting.h"

namespace tests {

using namespace zorv;

namespace {

TRect RectOf(const QWidget& Widget) {
  const QRect R = Widget.geometry();
  return {R.left(), R.top(), R.right() + 1, R.bottom() + 1};
}

// What a program puts on its status bar: a label at the leading edge and one kept at the
// trailing edge, made alike for each bar.
struct TAddedWidgets {
  QLabel* Normal = nullptr;
  QLabel* Permanent = nullptr;
};

// One call a Qt program makes on its status bar, made on both bars alike.
struct TCall {
  const char* Name;
  std::function<void(QStatusBar& Bar, const TAddedWidgets& Widgets)> Make;
};

// A window with the host above a plain QStatusBar of the same width, both in the window's
// layout, the host with a 100 pixels wide "Records" panel and a panel that fills the rest, in
// the classic look so that its text reads as ink on the button face.
class QStatusBarCallsTest : public testing::TestWithParam<Qt::LayoutDirection> {
 protected:
  void SetUp() override {
    EnsureQtRuntime();
    // A host laid out right to left sets the framework's Middle-East flag.
    MiddleEast = std::make_unique<TMiddleEastScope>(SysLocale.MiddleEast);
    Window = std::make_unique<QWidget>();
    Window->setLayoutDirection(GetParam());
    auto* Layout = new QVBoxLayout(Window.get());
    Layout->addStretch();
    Host = new TStatusBarHost;
    Host->setClassicLook(true);
    Plain = new QStatusBar;
    Layout->addWidget(Host);
    Layout->addWidget(Plain);
    Bar = Host->GetStatusBar();
    TPanelItem* Records = Bar->GetPanels()->Add();
    Records->SetText("Records");
    Records->SetWidth(100);
    Bar->GetPanels()->Add();
    Window->resize(600, 200);
    Window->show();
    ASSERT_TRUE(PumpUntil([&] { return WindowShowing(Bar->GetHandle()); }));
    Settle();
    // Made once the window shows, so that they stay hidden until a bar takes them.
    HostWidgets = MakeWidgets();
    PlainWidgets = MakeWidgets();
  }
  TAddedWidgets MakeWidgets() const {
    return {new QLabel(QStringLiteral("Sorted by name"), Window.get()),
            new QLabel(QStringLiteral("country.db"), Window.get())};
  }

  static void Settle() {
    for (int Round = 0; Round < 5; ++Round)
      QApplication::processEvents();
  }
  void Make(const TCall& Call) {
    Call.Make(*Host, HostWidgets);
    Call.Make(*Plain, PlainWidgets);
    Settle();
  }
  std::vector<TRect> PanelRects() const {
    std::vector<TRect> Rects;
    for (int Index = 0; Index < Bar->GetPanels()->GetCount(); ++Index)
      Rects.push_back(Bar->GetPanels()->GetItem(Index)->GetRect());
    return Rects;
  }
  // What the host shows where its panels or its message go.
  std::vector<TColorRef> Picture() const {
    const TRect R = Bar->GetSimplePanel()->GetRect();
    return TWindowPixels(Bar->GetHandle()).Area(R.Left, R.Top, R.Width(), R.Height());
  }
  bool RightToLeft() const { return GetParam() == Qt::RightToLeft; }

  // Compares the host with the plain QStatusBar after a call: the same message, read across
  // the host and heard by a screen reader in place of the panels; the same widgets shown, none
  // over a panel, the normal ones at the leading edge where QStatusBar puts them, the permanent
  // ones at the trailing edge clear of the grip.
  void ExpectAlike(const char* After) {
    SCOPED_TRACE(After);
    const QString Message = Plain->currentMessage();
    EXPECT_EQ(Host->currentMessage(), Message);
    EXPECT_EQ(Bar->GetMessage(), Message.toStdString());
    const std::vector<TAccessibleItem> Heard = Bar->GetAccessibleItems();
    if (!Message.isEmpty()) {
      ASSERT_EQ(Heard.size(), 1u);
      EXPECT_EQ(Heard[0].Name, Message.toStdString());
      const TRect Ink = TWindowPixels(Bar->GetHandle()).Ink(Bar->GetSimplePanel()->GetRect());
      EXPECT_FALSE(IsRectEmpty(Ink)) << "the message is drawn";
    } else {
      EXPECT_EQ(Heard.size(), 2u) << "the panels are back";
    }
    const std::vector<TRect> Panels = PanelRects();
    for (auto [Mine, Theirs] : {std::pair{HostWidgets.Normal, PlainWidgets.Normal},
                                std::pair{HostWidgets.Permanent, PlainWidgets.Permanent}}) {
      EXPECT_EQ(Mine->isVisible(), Theirs->isVisible()) << Theirs->text().toStdString();
      if (!Mine->isVisible() || Mine->parent() != Host)
        continue;
      for (const TRect& Panel : Panels)
        EXPECT_TRUE(IsRectEmpty(IntersectRect(RectOf(*Mine), Panel)))
            << Mine->text().toStdString() << " over a panel";
    }
    const auto ShownOnHost = [this](const QWidget* Widget) {
      return Widget->isVisible() && Widget->parent() == Host;
    };
    const bool NormalShown = ShownOnHost(HostWidgets.Normal);
    const bool PermanentShown = ShownOnHost(HostWidgets.Permanent);
    if (NormalShown) {
      EXPECT_EQ(HostWidgets.Normal->x(), PlainWidgets.Normal->x());
      EXPECT_EQ(HostWidgets.Normal->width(), PlainWidgets.Normal->width());
      const TRect Normal = RectOf(*HostWidgets.Normal);
      EXPECT_TRUE(RightToLeft() ? Normal.Left >= Panels[0].Right : Normal.Right <= Panels[0].Left);
    } else {
      EXPECT_EQ(RightToLeft() ? Panels[0].Right : Panels[0].Left,
                RightToLeft() ? Bar->GetWidth() : 0)
          << "the panels start at the leading edge";
    }
    if (PermanentShown) {
      const TRect Permanent = RectOf(*HostWidgets.Permanent);
      const TRect Grip = Bar->GetSizeGripRect();
      EXPECT_TRUE(IsRectEmpty(IntersectRect(Permanent, Grip))) << "clear of the grip";
      EXPECT_TRUE(RightToLeft() ? Permanent.Right <= Panels[1].Left
                                : Permanent.Left >= Panels[1].Right);
    }
  }

  std::unique_ptr<TMiddleEastScope> MiddleEast;
  std::unique_ptr<QWidget> Window;
  TStatusBarHost* Host = nullptr;
  QStatusBar* Plain = nullptr;
  TStatusbarZorv* Bar = nullptr;
  TAddedWidgets HostWidgets;
  TAddedWidgets PlainWidgets;
};

}  // namespace

TEST_P(QStatusBarCallsTest, TheHostShowsWhatAQStatusBarShows) {
  const std::vector<TColorRef> PanelsAlone = Picture();
  const TCall Calls[] = {
      {"showMessage", [](QStatusBar& Bar, auto&) { Bar.showMessage("Saved 3 rows"); }},
      {"clearMessage", [](QStatusBar& Bar, auto&) { Bar.clearMessage(); }},
      {"addWidget", [](QStatusBar& Bar, auto& W) { Bar.addWidget(W.Normal); }},
      {"addPermanentWidget", [](QStatusBar& Bar, auto& W) { Bar.addPermanentWidget(W.Permanent); }},
      {"showMessage over widgets", [](QStatusBar& Bar, auto&) { Bar.showMessage("Sorting"); }},
      {"clearMessage with widgets", [](QStatusBar& Bar, auto&) { Bar.clearMessage(); }},
      {"removeWidget", [](QStatusBar& Bar, auto& W) { Bar.removeWidget(W.Normal); }},
      {"insertWidget", [](QStatusBar& Bar, auto& W) { Bar.insertWidget(0, W.Normal); }},
      {"removeWidget permanent", [](QStatusBar& Bar, auto& W) { Bar.removeWidget(W.Permanent); }},
      {"insertPermanentWidget",
       [](QStatusBar& Bar, auto& W) { Bar.insertPermanentWidget(1, W.Permanent); }},
  };
  for (const TCall& Call : Calls) {
    Make(Call);
    ExpectAlike(Call.Name);
  }
  // With no widget and no message, the picture is the one before the first call.
  Make({"remove both", [](QStatusBar& Bar, const TAddedWidgets& W) {
          Bar.removeWidget(W.Normal);
          Bar.removeWidget(W.Permanent);
        }});
  EXPECT_EQ(Picture(), PanelsAlone);
}

TEST_P(QStatusBarCallsTest, AMessageWithATimeoutGoesAsItDoesOnAQStatusBar) {
  const std::vector<TColorRef> PanelsAlone = Picture();
  Make({"showMessage with a timeout",
        [](QStatusBar& Bar, auto&) { Bar.showMessage("Copied", 100); }});
  ExpectAlike("while it shows");
  EXPECT_NE(Picture(), PanelsAlone);
  ASSERT_TRUE(PumpUntil([&] { return Plain->currentMessage().isEmpty(); }));
  Settle();
  ExpectAlike("after the timeout");
  EXPECT_EQ(Picture(), PanelsAlone);
}

TEST_P(QStatusBarCallsTest, TheProgramsOwnSimplePanelIsKeptUnderAMessage) {
  Host->setSimplePanel(true);
  Host->setSimpleText("Connected");
  Host->showMessage("Saved 3 rows");
  Settle();
  EXPECT_TRUE(Host->simplePanel());
  EXPECT_EQ(Host->simpleText(), "Connected");
  EXPECT_EQ(Bar->GetAccessibleItems().at(0).Name, "Saved 3 rows");
  // What the program sets meanwhile is kept as well.
  Host->setSimpleText("Reconnected");
  Host->clearMessage();
  Settle();
  EXPECT_EQ(Bar->GetAccessibleItems().at(0).Name, "Reconnected");
}

TEST_P(QStatusBarCallsTest, AStretchingWidgetLeavesThePanelsTheirWidth) {
  Host->addWidget(HostWidgets.Normal, 1);
  Settle();
  const TRect Records = Bar->GetPanels()->GetItem(0)->GetRect();
  EXPECT_EQ(Records.Width(), 100);
  EXPECT_TRUE(IsRectEmpty(IntersectRect(RectOf(*HostWidgets.Normal), Records)));
  EXPECT_GT(HostWidgets.Normal->width(), HostWidgets.Normal->sizeHint().width())
      << "the widget takes the rest";
  Window->resize(800, 200);
  Settle();
  EXPECT_EQ(Bar->GetPanels()->GetItem(0)->GetRect().Width(), 100) << "after a resize too";
}

// A line of text is shaped on one line that is never broken: a break where the shaped line
// came out a fraction of a pixel wider than measured dropped a status tip's last word.
TEST_P(QStatusBarCallsTest, AMessageIsDrawnToItsLastWord) {
  const auto InkWidthOf = [this](const char* Message) {
    Host->showMessage(QString::fromLatin1(Message));
    Settle();
    return TWindowPixels(Bar->GetHandle()).Ink(Bar->GetSimplePanel()->GetRect()).Width();
  };
  const int WithoutLastWord = InkWidthOf("Sorts the countries by population, the largest");
  const int Whole = InkWidthOf("Sorts the countries by population, the largest first");
  EXPECT_GT(Whole, WithoutLastWord + 10) << "\"first\" is drawn";
}

TEST_P(QStatusBarCallsTest, AWidgetTallerThanTheBarMakesItTaller) {
  auto* Tall = new QLabel(QStringLiteral("Tall"));
  Tall->setMinimumHeight(40);
  Host->addPermanentWidget(Tall);
  Settle();
  EXPECT_GE(Tall->height(), 40);
  EXPECT_EQ(Host->height(), Bar->GetHeight());
  EXPECT_TRUE(IsRectEmpty(IntersectRect(RectOf(*Tall), Bar->GetPanels()->GetItem(1)->GetRect())));
}

INSTANTIATE_TEST_SUITE_P(BothDirections, QStatusBarCallsTest,
                         testing::Values(Qt::LeftToRight, Qt::RightToLeft), [](const auto& Info) {
                           return Info.param == Qt::LeftToRight ? "LeftToRight" : "RightToLeft";
                         });

}  // namespace tests
