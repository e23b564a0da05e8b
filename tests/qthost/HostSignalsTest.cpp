// The host as a Qt programmer uses it: signals for what happens on a panel, and properties set
// through the meta-object system as Designer, uic and QUiLoader set them.

#include <gtest/gtest.h>

#include <QContextMenuEvent>
#include <QMainWindow>
#include <QSignalSpy>
#include <QTest>
#include <memory>

#include "component/StatusBar.h"
#include "platform/graphics/qt/QtRuntime.h"
#include "platform/windows/qt/WindowWidget.h"
#include "qthost/StatusBarHost.h"
#include "tests/component/BarTesting.h"

namespace tests {

using namespace zorv;

namespace {

// A main window 500 pixels wide whose host shows three panels: "Orders" and "Customers"
// (disabled), 100 pixels wide each, and "Ready", which reaches the grip.
class HostSignalsTest : public testing::Test {
 protected:
  void SetUp() override {
    // Qt aborts when a widget is made without an application object, so the runtime must be there
    // before the window and the host.
    EnsureQtRuntime();
    Window = std::make_unique<QMainWindow>();
    Window->setCentralWidget(new QWidget);
    // setStatusBar hands the host to the window, which deletes it; the fixture keeps a plain
    // pointer and must not free it.
    Host = new TStatusBarHost;
    Window->setStatusBar(Host);
    Window->resize(500, 200);
    for (const char* Name : {"Orders", "Customers", "Ready"}) {
      TPanelItem* Panel = Host->GetStatusBar()->GetPanels()->Add();
      Panel->SetName(Name);
      Panel->SetWidth(100);
    }
    Host->GetStatusBar()->GetPanels()->GetItem(1)->SetEnabled(false);
    Window->show();
    // The tests send mouse events to the widget behind this handle, so nothing may start before it
    // shows. A failed ASSERT in SetUp keeps the test body from running.
    ASSERT_TRUE(PumpUntil([&] { return WindowShowing(Host->GetStatusBar()->GetHandle()); }));
  }

  QWidget* BarWidget() const { return WindowWidgetOf(Host->GetStatusBar()->GetHandle()); }
  // Each panel takes 102 pixels here, its width of 100 and 2 more, so the indexes 0, 1 and 2 give
  // x = 50, 152 and 254. Change the width in SetUp and this step must change with it.
  static QPoint InPanel(int Index) { return {Index * 102 + 50, 8}; }

  std::unique_ptr<QMainWindow> Window;
  TStatusBarHost* Host = nullptr;
};

TEST_F(HostSignalsTest, ClicksAndDoubleClicksOnEnabledPanelsSignalTheirIndexAndName) {
  QSignalSpy Clicked(Host, &TStatusBarHost::panelClicked);
  QSignalSpy DoubleClicked(Host, &TStatusBarHost::panelDoubleClicked);
  QTest::mouseClick(BarWidget(), Qt::LeftButton, {}, InPanel(2));
  ASSERT_EQ(Clicked.count(), 1);
  EXPECT_EQ(Clicked[0][0].toInt(), 2);
  EXPECT_EQ(Clicked[0][1].toString(), QLatin1String("Ready"));

  QTest::mouseDClick(BarWidget(), Qt::LeftButton, {}, InPanel(0));
  ASSERT_EQ(DoubleClicked.count(), 1);
  EXPECT_EQ(DoubleClicked[0][0].toInt(), 0);
  EXPECT_EQ(DoubleClicked[0][1].toString(), QLatin1String("Orders"));

  // A double click is also made of presses and releases, so Clicked may have counted some by now.
  // Emptying both spies lets the zeros below speak for the disabled panel and the right button
  // alone.
  Clicked.clear();
  DoubleClicked.clear();
  QTest::mouseClick(BarWidget(), Qt::LeftButton, {}, InPanel(1));
  QTest::mouseDClick(BarWidget(), Qt::LeftButton, {}, InPanel(1));
  QTest::mouseClick(BarWidget(), Qt::RightButton, {}, InPanel(0));
  EXPECT_EQ(Clicked.count(), 0) << "a disabled panel, or the right button";
  EXPECT_EQ(DoubleClicked.count(), 0);

  // A press on one panel and a release on another is no click.
  QTest::mousePress(BarWidget(), Qt::LeftButton, {}, InPanel(0));
  // The press was at x = 50 and the release is at x = 254, both on enabled panels, so the change
  // of panel is what must stop the signal.
  QTest::mouseRelease(BarWidget(), Qt::LeftButton, {}, InPanel(2));
  EXPECT_EQ(Clicked.count(), 0);
}

TEST_F(HostSignalsTest, AContextMenuOnAnyPanelSignalsItsIndexNameAndPlace) {
  QSignalSpy Requested(Host, &TStatusBarHost::panelContextMenuRequested);
  for (const int Index : {1, 2}) {
    // sendEvent delivers the event directly, so it needs both places: the one in the widget, which
    // finds the panel, and the global one, which the signal is expected to carry.
    QContextMenuEvent Event(QContextMenuEvent::Mouse, InPanel(Index),
                            BarWidget()->mapToGlobal(InPanel(Index)));
    QApplication::sendEvent(BarWidget(), &Event);
  }
  // The last panel reaches the grip, which is no panel.
  QContextMenuEvent Outside(QContextMenuEvent::Keyboard, {495, 8},
                            BarWidget()->mapToGlobal(QPoint(495, 8)));
  QApplication::sendEvent(BarWidget(), &Outside);
  ASSERT_EQ(Requested.count(), 2) << "the disabled panel too; nothing outside the panels";
  EXPECT_EQ(Requested[0][0].toInt(), 1);
  EXPECT_EQ(Requested[0][1].toString(), QLatin1String("Customers"));
  EXPECT_EQ(Requested[1][1].toString(), QLatin1String("Ready"));
  EXPECT_EQ(Requested[1][2].toPoint(), BarWidget()->mapToGlobal(InPanel(2)));
}

TEST_F(HostSignalsTest, PropertiesReachTheBar) {
  TStatusbarZorv* Bar = Host->GetStatusBar();
  // setProperty returns true for a property declared to the meta-object system and false when it
  // merely adds a dynamic one, so a misspelt or undeclared name fails here.
  EXPECT_TRUE(Host->setProperty("simplePanel", true));
  EXPECT_TRUE(Host->setProperty("simpleText", QStringLiteral("Saving … 50 %")));
  EXPECT_TRUE(Host->setProperty("sizeGrip", false));
  EXPECT_TRUE(Host->setProperty("accessibleName", QStringLiteral("Order status")));
  EXPECT_TRUE(Bar->GetSimplePanel()->GetVisible());
  EXPECT_EQ(Bar->GetSimplePanel()->GetText(), "Saving … 50 %");
  EXPECT_FALSE(Bar->GetSizeGrip());
  EXPECT_EQ(Bar->GetAccessibleName(), "Order status");
  // QWidget has an accessibleName of its own, so the name is checked both on the bar and through
  // the host's getter.
  EXPECT_EQ(Host->accessibleName(), QLatin1String("Order status"));
  EXPECT_EQ(Host->property("simpleText").toString(), QStringLiteral("Saving … 50 %"));

  // The definition holds the panels in the form definition's text, and reads back into another
  // host as the same bar.
  const QString Definition = Host->property("definition").toString();
  EXPECT_TRUE(Definition.startsWith(QLatin1String("object "))) << Definition.toStdString();
  EXPECT_TRUE(Definition.contains(QLatin1String("Name = 'Customers'")));
  // This host has no window and is never shown, so a definition must load without either.
  TStatusBarHost Copy;
  EXPECT_TRUE(Copy.setProperty("definition", Definition));
  ASSERT_EQ(Copy.GetStatusBar()->GetPanels()->GetCount(), 3);
  EXPECT_FALSE(Copy.GetStatusBar()->GetPanels()->GetItem(1)->GetEnabled());
  EXPECT_EQ(Copy.simpleText(), Host->simpleText());
  // Comparing the whole text also catches a setting that was lost on the way and has no check of
  // its own above.
  EXPECT_EQ(Copy.definition().toStdString(), Definition.toStdString());
}

TEST_F(HostSignalsTest, AnUnreadableDefinitionLeavesTheBarAsItWasAndSaysWhichLine) {
  // A message handler is a plain function pointer, so the lambda can capture nothing and must
  // write to a static. The static outlives the test, hence the clear before use.
  static QString Warning;
  Warning.clear();
  const QtMessageHandler Previous = qInstallMessageHandler(
      [](QtMsgType, const QMessageLogContext&, const QString& Message) { Warning = Message; });
  const QString Before = Host->definition();
  Host->setDefinition(
      QStringLiteral("object StatusBar: TStatusbarZorv\n  Panels = <\n    item\n"
                     "      Style = psTim\n    end>\nend\n"));
  qInstallMessageHandler(Previous);
  EXPECT_TRUE(Warning.contains(QLatin1String("Line 4"))) << Warning.toStdString();
  EXPECT_TRUE(Warning.contains(QLatin1String("psTim"))) << Warning.toStdString();
  EXPECT_EQ(Host->definition(), Before);
  // The refused text holds a single item, so a bar that had taken part of it would not count 3.
  EXPECT_EQ(Host->GetStatusBar()->GetPanels()->GetCount(), 3);
}

TEST_F(HostSignalsTest, PanelsAreFoundAndGivenTextByQtStrings) {
  ASSERT_EQ(Host->FindPanel(QStringLiteral("Ready")),
            Host->GetStatusBar()->GetPanels()->GetItem(2));
  EXPECT_EQ(Host->FindPanel(QStringLiteral("Nowhere")), nullptr);
  // The result tells whether a panel of that name was found; the umlauts check the conversion from
  // QString.
  EXPECT_TRUE(Host->SetPanelText(QStringLiteral("Ready"), QStringLiteral("Größe: 3")));
  EXPECT_EQ(Host->GetStatusBar()->GetPanels()->GetItem(2)->GetText(), "Größe: 3");
  EXPECT_FALSE(Host->SetPanelText(QStringLiteral("Nowhere"), QStringLiteral("x")));
}

}  // namespace

}  // namespace tests
