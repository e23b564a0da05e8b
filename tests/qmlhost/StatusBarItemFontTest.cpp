#include <QGuiApplication>
#include <QQmlProperty>
#include <QSignalSpy>

#include "QmlHostFixture.h"
#include "component/StatusBar.h"
#include "platform/graphics/Colors.h"

namespace zorv {

namespace {

// A panel that follows the bar's font and one with a font of its own.
const QString TwoPanels = QStringLiteral(R"(
StatusBar {
  StatusPanel { name: "Follows"; text: "Follows"; width: 200 }
  StatusPanel { name: "Own"; text: "Own"; width: 120; font.pixelSize: 11 }
})");

class StatusBarItemFontTest : public QmlHostFixture {
 protected:
  void SetUp() override {
    Bar = Load(TwoPanels);
    ASSERT_TRUE(Bar);
    Window->resize(480, 120);
    TakePicture();
  }
  void TearDown() override { QGuiApplication::setFont(ApplicationFont); }

  // The smallest rectangle holding the drawn text of the named panel in the last picture:
  // the pixels inside its bevel that are not the bar's face.
  QRect TextBox(const char* Name) const {
    const TRect R = Bar->GetStatusBar()->FindPanel(Name)->GetRect();
    const QColor Face = QColor::fromRgb(ColorToRGB(clBtnFace));
    QRect Box;
    for (int Y = R.Top + 2; Y < R.Bottom - 2; ++Y)
      for (int X = R.Left + 2; X < R.Right - 2; ++X)
        if (Shot.pixelColor(X, Y) != Face)
          Box |= QRect(X, Y, 1, 1);
    return Box;
  }
  void TakePicture() { Shot = Picture(); }

  static QFont Large() {
    QFont Font = QGuiApplication::font();
    Font.setPixelSize(26);
    return Font;
  }

  const QFont ApplicationFont = QGuiApplication::font();
  TStatusBarItem* Bar = nullptr;
  QImage Shot;
};

TEST_F(StatusBarItemFontTest, ALargerFontEnlargesTheTextOfThePanelsThatFollowTheBar) {
  EXPECT_EQ(Bar->font(), QGuiApplication::font()) << "the application's font by default";
  const QRect Follows = TextBox("Follows");
  const QRect Own = TextBox("Own");
  const double Height = Bar->implicitHeight();
  ASSERT_FALSE(Follows.isEmpty());
  ASSERT_FALSE(Own.isEmpty());
  QSignalSpy Changes(Bar, &TStatusBarItem::fontChanged);

  // As QML sets it: font.pixelSize reads the font, changes it and writes it back.
  QQmlProperty(Bar, QStringLiteral("font.pixelSize"), qmlContext(Bar)).write(26);
  TakePicture();
  EXPECT_EQ(Changes.count(), 1);
  EXPECT_EQ(Bar->font().pixelSize(), 26);
  EXPECT_GT(TextBox("Follows").height(), Follows.height() * 3 / 2);
  EXPECT_GT(TextBox("Follows").width(), Follows.width() * 3 / 2);
  EXPECT_EQ(TextBox("Own").size(), Own.size()) << "a panel with a font of its own keeps it";
  EXPECT_GE(Bar->implicitHeight(), Height + 10) << "the bar grows, so the text is not cut";

  // The bar's own font stays when the application's changes.
  const QRect Before = TextBox("Follows");
  QFont Small = ApplicationFont;
  Small.setPixelSize(9);
  QGuiApplication::setFont(Small);
  Settle();
  TakePicture();
  EXPECT_EQ(Bar->font().pixelSize(), 26);
  EXPECT_EQ(TextBox("Follows"), Before);
}

TEST_F(StatusBarItemFontTest, ResettingTheFontFollowsTheApplicationsFontAgain) {
  const QRect Follows = TextBox("Follows");
  const double Height = Bar->implicitHeight();
  Bar->setFont(Large());
  QSignalSpy Changes(Bar, &TStatusBarItem::fontChanged);

  // As QML resets it ("font: undefined").
  QQmlProperty(Bar, QStringLiteral("font"), qmlContext(Bar)).reset();
  TakePicture();
  EXPECT_EQ(Changes.count(), 1);
  EXPECT_EQ(Bar->font(), QGuiApplication::font());
  EXPECT_EQ(TextBox("Follows"), Follows);
  EXPECT_EQ(Bar->implicitHeight(), Height) << "the bar is as high as before it grew";

  QGuiApplication::setFont(Large());
  Settle();
  TakePicture();
  EXPECT_EQ(Changes.count(), 2) << "the font it shows changed with the application's";
  EXPECT_GT(TextBox("Follows").height(), Follows.height() * 3 / 2);
}

}  // namespace

}  // namespace zorv
