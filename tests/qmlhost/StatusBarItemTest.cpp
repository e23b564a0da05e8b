// This program has no widgets, though it links QtWidgets (through the item-model dataset's
// library): QTest's headers, told of QtWidgets, would take qApp for a QApplication in the mouse
// helpers (qApp->processEvents()), which this program's QGuiApplication is not.
#undef QT_WIDGETS_LIB
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPalette>
#include <QQmlProperty>
#include <QSignalSpy>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTest>
#include <functional>

#include "QmlHostFixture.h"
#include "component/StatusBar.h"
#include "platform/controls/Application.h"
#include "platform/graphics/Colors.h"
#include "platform/windows/private/KeyStateSource.h"
#include "tests/component/BarTesting.h"

namespace zorv {

namespace {

// The three data panels of the widget host's tests, declared in QML.
const QString DataPanels = QStringLiteral(R"(
StatusBar {
  StatusPanel { name: "State"; style: StatusPanel.DataState; width: 80 }
  StatusPanel { name: "Position"; style: StatusPanel.RecCount; width: 80 }
  StatusPanel { name: "Population"; style: StatusPanel.FieldValue; fieldName: "Population"; width: 110 }
})");

// The helpers look at a bar from its two sides. Shown reads the inner status bar's own panel
// items, while PanelOf and PanelCount go through the list property that the QML engine uses.
// Comparing the two tells whether a change on one side has reached the other.
class StatusBarItemTest : public QmlHostFixture {
 protected:
  // What the panels show, in order, between bars.
  static std::string Shown(const TStatusBarItem& Bar) {
    std::string Texts;
    TPanelItems* Panels = Bar.GetStatusBar()->GetPanels();
    // A separator goes before each panel but the first, so a panel without text still leaves its
    // place: three panels of which the last is empty give "Inactive|Inactive|", and a bar without
    // panels gives an empty string.
    for (int Index = 0; Index < Panels->GetCount(); ++Index)
      Texts += (Index ? "|" : "") + Panels->GetItem(Index)->GetText();
    return Texts;
  }
  static TStatusPanel* PanelOf(TStatusBarItem& Bar, qsizetype Index) {
    // The list property's functions take a pointer to the list itself, so it has to be held in a
    // local variable. Index is passed on unchecked; callers first make sure that the panel exists.
    QQmlListProperty<TStatusPanel> Panels = Bar.panels();
    return Panels.at(&Panels, Index);
  }
  static qsizetype PanelCount(TStatusBarItem& Bar) {
    QQmlListProperty<TStatusPanel> Panels = Bar.panels();
    return Panels.count(&Panels);
  }
};

TEST_F(StatusBarItemTest, RunsInAProgramWithoutWidgets) {
  // The class is asked for by its name, so this needs neither the QApplication header nor
  // QtWidgets. With a QApplication running, the rest of the test would prove nothing about a
  // program without widgets.
  ASSERT_FALSE(QCoreApplication::instance()->inherits("QApplication"));
  TStatusBarItem* Bar = Load(R"(StatusBar { StatusPanel { text: "Ready"; width: 120 } })");
  ASSERT_TRUE(Bar);
  EXPECT_EQ(Bar->implicitHeight(), Bar->GetStatusBar()->GetHeight());
  EXPECT_EQ(Bar->GetStatusBar()->GetWidth(), 480) << "the bar takes the item's width";
  const QImage Picture = this->Picture();
  // The bar's face between the panels is the button face of the application's palette.
  const QColor Face = QColor::fromRgb(ColorToRGB(clBtnFace));
  EXPECT_EQ(Picture.pixelColor(300, 1), Face);
  // The panel's text is drawn: some pixel inside the panel differs from the face.
  bool Drawn = false;
  // The scan starts 4 pixels in from the left, top and bottom so that the lines of a bevel are not
  // taken for text, and it ends short of the declared width of 120. Both loop conditions test
  // Drawn, so the first differing pixel ends the search.
  for (int X = 4; X < 100 && !Drawn; ++X)
    for (int Y = 4; Y < Bar->height() - 4 && !Drawn; ++Y)
      Drawn = Picture.pixelColor(X, Y) != Face;
  EXPECT_TRUE(Drawn) << "the panel's text is painted";
}

TEST_F(StatusBarItemTest, FollowsTheApplicationsPaletteAndFont) {
  TStatusBarItem* Bar = Load(R"(StatusBar { StatusPanel { text: "Ready"; width: 120 } })");
  ASSERT_TRUE(Bar);
  const QPalette Saved = QGuiApplication::palette();
  const QFont SavedFont = QGuiApplication::font();
  // This is the last ASSERT of the test, and it stands before the first change to the palette. An
  // ASSERT leaves the test at once, while the EXPECTs after it let the run go on to the lines that
  // put the application-wide palette and font back.
  ASSERT_EQ(Picture().pixelColor(300, 1), Saved.color(QPalette::Button));
  QPalette Dark = Saved;
  Dark.setColor(QPalette::Button, QColor(0x20, 0x30, 0x40));
  QGuiApplication::setPalette(Dark);
  EXPECT_EQ(Picture().pixelColor(300, 1), QColor(0x20, 0x30, 0x40)) << "the face repainted";
  QFont Large = SavedFont;
  Large.setPixelSize(30);
  QGuiApplication::setFont(Large);
  Settle();
  EXPECT_GE(Bar->implicitHeight(), 30) << "the bar grows with the font";
  QGuiApplication::setPalette(Saved);
  QGuiApplication::setFont(SavedFont);
}

TEST_F(StatusBarItemTest, PanelPropertiesReachTheBarAndTellOfTheirChanges) {
  TStatusBarItem* Bar = Load(R"(
StatusBar {
  StatusPanel { name: "Message"; text: "Ready"; width: 120; alignment: Qt.AlignRight;
                bevel: StatusPanel.Raised; hint: "What happens" }
  StatusPanel { name: "Load"; style: StatusPanel.Progress; maximum: 200; progress: 50 }
})");
  ASSERT_TRUE(Bar);
  // Message is the inner bar's item, and Panel below is the QML object for the same panel. Values
  // are set in QML or through Panel and read through Message, which shows that they crossed over.
  TPanelItem* Message = Bar->GetStatusBar()->GetPanels()->GetItem(0);
  EXPECT_EQ(Message->GetName(), "Message");
  EXPECT_EQ(Message->GetText(), "Ready");
  EXPECT_EQ(Message->GetWidth(), 120);
  EXPECT_EQ(Message->GetAlignment(), taRightJustify);
  EXPECT_EQ(Message->GetBevel(), pbRaised);
  EXPECT_EQ(Message->GetHint(), "What happens");
  TPanelItem* Load = Bar->GetStatusBar()->GetPanels()->GetItem(1);
  // The percentage is worked out from the progress and the maximum: 50 of 200 is 25.
  EXPECT_EQ(Load->GetPercent(), 25);

  TStatusPanel* Panel = PanelOf(*Bar, 0);
  QSignalSpy TextChanges(Panel, &TStatusPanel::textChanged);
  Panel->setText("Saved");
  Panel->setText("Saved");
  EXPECT_EQ(Message->GetText(), "Saved");
  EXPECT_EQ(TextChanges.count(), 1) << "the same text again tells nothing";
  // No width is set after this point. The change comes from autoSize alone, which replaces the
  // declared 120 with the narrower width that "Saved" needs, and the width property has to
  // announce that as well.
  QSignalSpy WidthChanges(Panel, &TStatusPanel::widthChanged);
  Panel->setAutoSize(true);
  EXPECT_EQ(WidthChanges.count(), 1) << "the panel measured itself";
  EXPECT_LT(Panel->width(), 120);

  // A setting the style refuses changes nothing, and says why.
  const std::string Before = Load->GetText();
  PanelOf(*Bar, 1)->setText("50%");
  EXPECT_EQ(Load->GetText(), Before);
  // An ASSERT, because the next statement indexes the list. Only the end of the message is
  // compared, so whatever stands before the panel's name is left open.
  ASSERT_EQ(Warnings().size(), 1);
  EXPECT_TRUE(
      Warnings()[0].endsWith("StatusPanel Load: Can not set text. Panel style is read only."))
      << Warnings()[0].toStdString();
}

TEST_F(StatusBarItemTest, TheDefinitionHoldsTheWholeBar) {
  TStatusBarItem* Bar = Load(R"(StatusBar { StatusPanel { name: "Old"; text: "Before" } })");
  ASSERT_TRUE(Bar);
  EXPECT_TRUE(Bar->definition().contains("Text = 'Before'")) << Bar->definition().toStdString();

  // The spy is set up before the definition is replaced. The new text takes away the panel "Old"
  // and brings in two others, yet the bar is expected to announce this once as a whole and not
  // once for each panel.
  QSignalSpy Panels(Bar, &TStatusBarItem::panelsChanged);
  Bar->setDefinition(R"(object Bar: TStatusbarZorv
  Panels = <
    item
      Name = 'Clock'
      Style = psTime
      Width = 70
    end
    item
      Name = 'Note'
      Text = 'From the text'
    end>
end
)");
  EXPECT_EQ(Panels.count(), 1);
  ASSERT_EQ(PanelCount(*Bar), 2);
  EXPECT_EQ(PanelOf(*Bar, 0)->style(), TStatusPanel::Time);
  EXPECT_EQ(PanelOf(*Bar, 1)->text(), "From the text");
  // This compares pointers: the search by name must give the very object that the list holds, not
  // another one that describes the same panel.
  EXPECT_EQ(Bar->findPanel("Note"), PanelOf(*Bar, 1));

  // A text that cannot be read leaves the bar as it was and names the line at fault.
  Bar->setDefinition(
      "object Bar: TStatusbarZorv\n  Panels = <\n    item\n      Style = psTim\n    end>\nend\n");
  ASSERT_EQ(Warnings().size(), 1);
  EXPECT_TRUE(Warnings()[0].contains("StatusBar: the definition cannot be read: Line 4: 'psTim'"))
      << Warnings()[0].toStdString();
  // The rejected text has one item, so a count of 2 shows that the old panels were not partly
  // replaced before the error was found.
  ASSERT_EQ(PanelCount(*Bar), 2);
  EXPECT_EQ(PanelOf(*Bar, 0)->style(), TStatusPanel::Time);
  EXPECT_EQ(PanelOf(*Bar, 1)->text(), "From the text");
  EXPECT_EQ(PanelOf(*Bar, 1)->text(), "From the text");
}

// Five countries, sorted and filtered through a proxy as a QML view would show them.
class StatusBarModelTest : public StatusBarItemTest {
 protected:
  void SetUp() override {
    Countries.setHorizontalHeaderLabels({"Name", "Population"});
    // Only the first entry spells out std::pair. The type of the list is deduced from it, and the
    // braces of the other entries are then converted to that type.
    for (const auto& [Name, Population] : {std::pair{"Argentina", 46044703},
                                           {"Bolivia", 12388571},
                                           {"Brazil", 203062512},
                                           {"Canada", 40097761},
                                           {"Chile", 19629590}}) {
      // The population is stored as a number under the edit role, not as a text. The model takes
      // ownership of the items once the row is appended.
      auto* Number = new QStandardItem;
      Number->setData(Population, Qt::EditRole);
      Countries.appendRow({new QStandardItem(Name), Number});
    }
    View.setSourceModel(&Countries);
    Bar = Load(DataPanels);
    ASSERT_TRUE(Bar);
  }

 public:
  // These members are public because the steps below reach them through a StatusBarModelTest
  // reference. A test's class derives from this one, and C++ does not let it use protected members
  // through a reference to its base. View is declared after Countries, so the proxy is destroyed
  // before its source model.
  QStandardItemModel Countries;
  QSortFilterProxyModel View;
  TStatusBarItem* Bar = nullptr;
};

TEST_F(StatusBarModelTest, TheDataPanelsFollowTheModelAndItsCurrentRow) {
  // Before the first model the field panel shows its field's name. After a model has been taken
  // away, at the end of this test, it shows nothing instead.
  EXPECT_EQ(Shown(*Bar), "Inactive|Inactive|Population") << "without a model";
  QSignalSpy RowChanges(Bar, &TStatusBarItem::currentRowChanged);
  Bar->setModel(&View);
  Settle();
  EXPECT_EQ(Shown(*Bar), "Browse|1 of 5|46044703");
  EXPECT_EQ(Bar->currentRow(), 0);

  // One change to the model or the view, with what must show afterwards. Position repeats the
  // middle part of Shown because it is checked against the QML property, while Shown is checked
  // against the inner bar. CurrentRow counts from 0 and the position from 1.
  struct TStep {
    const char* What;
    std::function<void(StatusBarModelTest&)> Make;
    std::string Shown;
    std::string Position;
    int CurrentRow;
  };
  // The steps build on one another, so their order matters. Brazil stays the current record until
  // the last step: row 2 of five, row 3 once Uruguay is inserted at the top, and still row 3 when
  // Chile, at row 5, goes. Sorted downwards the view reads Uruguay, Canada, Brazil, Bolivia,
  // Argentina, which puts it at row 2, and the filter leaves Brazil and Bolivia, which puts it at
  // row 0. Removing Brazil then leaves Bolivia with 12388571.
  const TStep Steps[] = {
      {"the view's current row moves", [](auto& T) { T.Bar->setCurrentRow(2); },
       "Browse|3 of 5|203062512", "3 of 5", 2},
      {"the current value is edited",
       [](auto& T) { T.Countries.item(2, 1)->setData(7000000, Qt::EditRole); },
       "Browse|3 of 5|7000000", "3 of 5", 2},
      {"a row is inserted before",
       [](auto& T) {
         T.Countries.insertRow(0, {new QStandardItem("Uruguay"), new QStandardItem("3400000")});
       },
       "Browse|4 of 6|7000000", "4 of 6", 3},
      {"a row after is removed", [](auto& T) { T.Countries.removeRow(5); }, "Browse|4 of 5|7000000",
       "4 of 5", 3},
      {"the view sorts by name, last first", [](auto& T) { T.View.sort(0, Qt::DescendingOrder); },
       "Browse|3 of 5|7000000", "3 of 5", 2},
      {"the view filters out what does not start with B",
       [](auto& T) { T.View.setFilterRegularExpression("^B"); }, "Browse|1 of 2|7000000", "1 of 2",
       0},
      {"the current row is removed: the next one shows",
       [](auto& T) { T.Countries.removeRow(T.Countries.findItems("Brazil").first()->row()); },
       "Browse|1 of 1|12388571", "1 of 1", 0},
  };
  for (const TStep& Step : Steps) {
    Step.Make(*this);
    Settle();
    EXPECT_EQ(Shown(*Bar), Step.Shown) << Step.What;
    EXPECT_EQ(Bar->currentRow(), Step.CurrentRow) << Step.What;
    EXPECT_EQ(PanelOf(*Bar, 1)->text().toStdString(), Step.Position)
        << Step.What << ": the property follows";
  }
  // The expected rows run 0, 2, 2, 3, 3, 2, 0, 0, which makes four moves after the model is set.
  // The check is a lower bound and leaves the exact number of signals open.
  EXPECT_GE(RowChanges.count(), 3);

  Bar->setModel(nullptr);
  Settle();
  EXPECT_EQ(Shown(*Bar), "Inactive|Inactive|");
  EXPECT_EQ(Bar->currentRow(), -1);
}

TEST_F(StatusBarItemTest, AQmlListModelHasItsRolesAsFields) {
  // The field names here are the roles of the list elements, whereas the model of the other tests
  // names its fields by header labels. No current row is set at first, so the bar starts on the
  // first element.
  TStatusBarItem* Bar = Load(R"(
StatusBar {
  id: bar
  model: ListModel {
    ListElement { name: "Bolivia"; population: 12388571 }
    ListElement { name: "Chile"; population: 19629590 }
  }
  StatusPanel { style: StatusPanel.RecCount; width: 80 }
  StatusPanel { style: StatusPanel.FieldValue; fieldName: "name"; width: 80 }
  StatusPanel { style: StatusPanel.FieldValue; fieldName: "population" }
  function rename(text) { model.setProperty(bar.currentRow, "name", text) }
})");
  ASSERT_TRUE(Bar);
  EXPECT_EQ(Shown(*Bar), "1 of 2|Bolivia|12388571");
  Bar->setCurrentRow(1);
  Settle();
  EXPECT_EQ(Shown(*Bar), "2 of 2|Chile|19629590");
  // A QML function's untyped parameter is a QVariant to the meta-object system, so the argument
  // has to be passed as one for the call to find the function. The function edits the bar's
  // current row, which was set to 1 above, hence Chile.
  QMetaObject::invokeMethod(Bar, "rename", Q_ARG(QVariant, "Chile (edited)"));
  Settle();
  EXPECT_EQ(Shown(*Bar), "2 of 2|Chile (edited)|19629590") << "an edit of the model shows";
}

TEST_F(StatusBarModelTest, ClicksOnPanelsAreSignalled) {
  Bar->setModel(&View);
  Window->show();
  Settle();
  QSignalSpy Clicks(Bar, &TStatusBarItem::panelClicked);
  QSignalSpy DoubleClicks(Bar, &TStatusBarItem::panelDoubleClicked);
  QSignalSpy Menus(Bar, &TStatusBarItem::panelContextMenuRequested);
  // The panels are 80, 80 and 110 wide in that order, so x = 120 falls in the middle of the
  // second. The other points used below, x = 20 and x = 200, fall in the first and the third.
  const QPoint OnPosition(120, Bar->height() / 2);
  QTest::mouseClick(Window.get(), Qt::LeftButton, {}, OnPosition);
  ASSERT_EQ(Clicks.count(), 1);
  // The signal's arguments are the panel's index and then its name; the context menu's signal adds
  // the point in the item as a third.
  EXPECT_EQ(Clicks[0][0].toInt(), 1);
  EXPECT_EQ(Clicks[0][1].toString(), "Position");
  // A press on one panel and a release on another is no click.
  QTest::mousePress(Window.get(), Qt::LeftButton, {}, OnPosition);
  QTest::mouseRelease(Window.get(), Qt::LeftButton, {}, QPoint(20, Bar->height() / 2));
  EXPECT_EQ(Clicks.count(), 1);
  QTest::mouseDClick(Window.get(), Qt::LeftButton, {}, QPoint(200, Bar->height() / 2));
  ASSERT_EQ(DoubleClicks.count(), 1);
  EXPECT_EQ(DoubleClicks[0][1].toString(), "Population");
  QTest::mouseClick(Window.get(), Qt::RightButton, {}, QPoint(20, Bar->height() / 2));
  ASSERT_EQ(Menus.count(), 1);
  EXPECT_EQ(Menus[0][1].toString(), "State");
  EXPECT_EQ(Menus[0][2].toPointF(), QPointF(20, Bar->height() / 2));
}

TEST_F(StatusBarItemTest, ALockPanelFollowsTheKeyboardAndRepaints) {
  tests::TSetKeys Keys;
  // The source is replaced before the bar is loaded, so the panel starts from these keys and not
  // from the real state of Caps Lock on the machine that runs the test.
  SetKeyStateSource(&Keys);
  TStatusBarItem* Bar = Load(R"(StatusBar { StatusPanel { style: StatusPanel.Caps; width: 60 } })");
  ASSERT_TRUE(Bar);
  TStatusPanel* Caps = PanelOf(*Bar, 0);
  EXPECT_FALSE(Caps->enabled());
  const QImage Off = Picture().copy(0, 0, 60, static_cast<int>(Bar->height()));
  QSignalSpy Changes(Caps, &TStatusPanel::enabledChanged);
  Keys.States[VK_CAPITAL] = 1;
  // Setting the state above is a plain assignment that nobody hears of. This call is what makes
  // the lock panels look at the keys again.
  NotifyKeyStateWatches();
  Settle();
  EXPECT_TRUE(Caps->enabled());
  EXPECT_EQ(Changes.count(), 1);
  EXPECT_NE(Picture().copy(0, 0, 60, static_cast<int>(Bar->height())), Off)
      << "the panel is drawn anew";
  SetKeyStateSource(nullptr);
}

// A repaint takes only the changed panel into the item's picture: the rest must still be what
// a bar drawn whole shows.
TEST_F(StatusBarItemTest, AChangedPanelShowsAsABarDrawnWholeShowsIt) {
  // Both bars come from the same template and differ only in the second panel's text, so any other
  // difference between the pictures comes from the way they were painted.
  const auto Panels = [](const char* Second) {
    return QString(R"(StatusBar { StatusPanel { text: "Ready"; width: 90 }
                                  StatusPanel { text: "%1"; width: 120 }
                                  StatusPanel { text: "Rest" } })")
        .arg(Second);
  };
  TStatusBarItem* Bar = Load(Panels("Before"));
  ASSERT_TRUE(Bar);
  // The result is dropped on purpose: this call gets the bar painted once as a whole, so that the
  // next picture is made by a repaint of the changed panel. Without it, that picture would itself
  // be a first, full drawing.
  Picture();
  PanelOf(*Bar, 1)->setText("After");
  const QImage Changed = Picture();
  Window->hide();
  ASSERT_TRUE(Load(Panels("After")));
  EXPECT_EQ(Changed, Picture());
}

TEST_F(StatusBarItemTest, APanelsHintShowsAsAQtQuickToolTip) {
  const int32_t Pause = Application->GetHintPause();
  // The pause before a hint is an application-wide setting. It is cut to 1 so that the wait below
  // is short.
  Application->SetHintPause(1);
  TStatusBarItem* Bar = Load(R"(
StatusBar {
  StatusPanel { text: "Saved"; width: 100; hint: "When the file was saved" }
  StatusPanel { text: "No hint" }
})");
  ASSERT_TRUE(Bar);
  Window->show();
  Settle();
  // The tool tip is looked for by class name among the bar's child objects. One that exists but is
  // hidden counts as none, so the same function serves to wait for the tip to come and to go. The
  // return type is written out because the two returns, Child and nullptr, would deduce different
  // types.
  const auto ShownToolTip = [Bar]() -> QObject* {
    for (QObject* Child : Bar->children())
      if (Child->inherits("QQuickToolTip") && Child->property("visible").toBool())
        return Child;
    return nullptr;
  };
  // x = 40 lies in the first panel, which is 100 wide and has a hint; x = 300, further down, lies
  // in the second, which has none.
  QTest::mouseMove(Window.get(), QPoint(40, 10));
  QTRY_VERIFY(ShownToolTip());
  EXPECT_EQ(ShownToolTip()->property("text").toString(), "When the file was saved");
  QTest::mouseMove(Window.get(), QPoint(300, 10));
  QTRY_VERIFY(!ShownToolTip());
  Application->SetHintPause(Pause);
}

TEST_F(StatusBarItemTest, TheGripShowsOnlyWhileTheUserCanSizeTheWindow) {
  TStatusBarItem* Bar = Load(R"(
StatusBar {
  StatusPanel { text: "First"; width: 100 }
  StatusPanel { name: "Last"; text: "Last" }
})");
  ASSERT_TRUE(Bar);
  QSignalSpy Clicks(Bar, &TStatusBarItem::panelClicked);
  // Clicks 4 pixels from the bar's right edge and returns how many clicks that gave. The spy is
  // cleared afterwards, so each call counts from zero. In a bar 480 wide the point is x = 476,
  // inside the grip's 466 to 480.
  const auto ClickAtTheCorner = [&] {
    QTest::mouseClick(Window.get(), Qt::LeftButton, {},
                      QPoint(static_cast<int>(Bar->width()) - 4, 10));
    const qsizetype Count = Clicks.count();
    Clicks.clear();
    return Count;
  };
  Window->show();
  Settle();
  EXPECT_EQ(Bar->GetStatusBar()->GetSizeGripRect(),
            (TRect{466, 0, 480, Bar->GetStatusBar()->GetHeight()}));
  EXPECT_EQ(ClickAtTheCorner(), 0) << "a press on the grip sizes the window, and clicks nothing";

  const QSize Largest = Window->maximumSize();
  struct TCase {
    const char* What;
    std::function<void()> Make, Undo;
  };
  // Each case takes away one condition for the grip and then restores it. The grip is checked
  // again after Undo, so a case starts with the grip showing and its absence can be put down to
  // that case alone.
  const TCase Cases[] = {
      {"maximized", [&] { Window->showMaximized(); }, [&] { Window->showNormal(); }},
      {"of a fixed size",
       [&] {
         // Equal minimum and maximum sizes leave the user nothing to size. Undo needs the maximum
         // saved in Largest, because the window's own value is overwritten here.
         Window->setMinimumSize(Window->size());
         Window->setMaximumSize(Window->size());
       },
       [&] {
         Window->setMinimumSize({0, 0});
         Window->setMaximumSize(Largest);
       }},
      {"with sizeGrip off", [&] { Bar->setSizeGrip(false); }, [&] { Bar->setSizeGrip(true); }},
  };
  for (const TCase& Case : Cases) {
    Case.Make();
    Settle();
    // The item's width is set by hand to the window's, since maximizing changes the window and the
    // click is aimed from the bar's right edge. The same is done after Undo, when the window has
    // its normal size again.
    Bar->setWidth(Window->width());
    Settle();
    EXPECT_EQ(Bar->GetStatusBar()->GetSizeGripRect(), TRect{}) << Case.What;
    EXPECT_EQ(ClickAtTheCorner(), 1) << Case.What << ": the last panel takes the click";
    Case.Undo();
    Settle();
    Bar->setWidth(Window->width());
    Settle();
    EXPECT_NE(Bar->GetStatusBar()->GetSizeGripRect(), TRect{}) << Case.What << ", then not";
  }
}

TEST_F(StatusBarItemTest, RightToLeftPutsTheFirstPanelAtTheRight) {
  const tests::TMiddleEastScope Restore(SysLocale.MiddleEast);
  // The direction belongs to the whole application. It is set before the bar is loaded, so the
  // first layout is already mirrored; the change while the bar is showing is tested at the end.
  QGuiApplication::setLayoutDirection(Qt::RightToLeft);
  TStatusBarItem* Bar = Load(R"(
StatusBar {
  StatusPanel { text: "First"; width: 100 }
  StatusPanel { text: "Second" }
})");
  ASSERT_TRUE(Bar);
  const TRect R = Bar->GetStatusBar()->GetPanels()->GetItem(0)->GetRect();
  EXPECT_EQ(R.Right, 480) << "the first panel at the right";
  EXPECT_EQ(Bar->GetStatusBar()->GetSizeGripRect().Left, 0) << "the grip at the leading corner";
  QSignalSpy Clicks(Bar, &TStatusBarItem::panelClicked);
  Window->show();
  Settle();
  // The click goes to the middle of the rectangle the bar reports: with a width of 100 ending at
  // 480 that is x = 430. The index expected below is still 0, as panels are numbered in the order
  // of their declaration and not from left to right.
  QTest::mouseClick(Window.get(), Qt::LeftButton, {}, QPoint((R.Left + R.Right) / 2, 10));
  ASSERT_EQ(Clicks.count(), 1) << "a click on the mirrored panel reaches it";
  EXPECT_EQ(Clicks[0][0].toInt(), 0);

  QGuiApplication::setLayoutDirection(Qt::LeftToRight);
  Settle();
  EXPECT_EQ(Bar->GetStatusBar()->GetPanels()->GetItem(0)->GetRect().Left, 0)
      << "the bar follows the application's direction as it changes";
}

TEST_F(StatusBarItemTest, LayoutMirroringMirrorsTheBar) {
  const tests::TMiddleEastScope Restore(SysLocale.MiddleEast);
  TStatusBarItem* Bar = Load(R"(
Item {
  LayoutMirroring.childrenInherit: true
  StatusBar {
    StatusPanel { text: "First"; width: 100 }
    StatusPanel { text: "Second" }
  }
})");
  ASSERT_TRUE(Bar);
  // The outer item lets its children inherit mirroring but has not turned it on yet, so the bar
  // still starts at the left.
  EXPECT_EQ(Bar->GetStatusBar()->GetPanels()->GetItem(0)->GetRect().Left, 0);
  // Root is the outer Item, while Load returned the bar inside it. The attached property is found
  // by name, which needs the item's QML context to know what LayoutMirroring is. The application's
  // own direction is not touched in this test, so the bar can only be following the attached
  // property.
  QQmlProperty(Root.get(), "LayoutMirroring.enabled", qmlContext(Root.get())).write(true);
  Settle();
  EXPECT_EQ(Bar->GetStatusBar()->GetPanels()->GetItem(0)->GetRect().Right, 480)
      << "mirrored with the items around it";
  // Turning it off again shows that the bar follows in both directions and does not just mirror
  // once.
  QQmlProperty(Root.get(), "LayoutMirroring.enabled", qmlContext(Root.get())).write(false);
  Settle();
  EXPECT_EQ(Bar->GetStatusBar()->GetPanels()->GetItem(0)->GetRect().Left, 0);
}

}  // namespace

}  // namespace zorv
