#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QTransform>
#include <cstdlib>
#include <string>

namespace tests {

namespace {

constexpr int BarHeight = 20;
constexpr int GripWidth = 14;

// The picture the demo's own command makes without a display, in the locale LANG names and with
// no other locale variable set, of the demo opened on a sample database of the test's own.
QImage DemoPicture(const std::string& Lang) {
  const std::string Folder = testing::TempDir();
  const std::string Picture = Folder + "demo-" + Lang + ".png";
  const std::string Command = "env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG='" + Lang +
                              "' QT_QPA_PLATFORM=offscreen ZORV_SCREENSHOT='" + Picture +
                              "' ZORV_DBDEMOS='" + Folder +
                              "rtl-dbdemos.sqlite' '" DEMO_PROGRAM "' 2>/dev/null";
  EXPECT_EQ(std::system(Command.c_str()), 0) << Command;
  return QImage(QString::fromStdString(Picture)).convertToFormat(QImage::Format_RGB32);
}

// The bar's strip at the bottom of the window, from Left, Width pixels wide.
QImage BarStrip(const QImage& Window, int Left, int Width) {
  return Window.copy(Left, Window.height() - BarHeight, Width, BarHeight);
}

// The columns of the bar where the state glyph's red handle shows: the first panel's place.
std::pair<int, int> RedColumns(const QImage& Window) {
  int First = Window.width(), Last = -1;
  for (int Y = Window.height() - BarHeight; Y < Window.height(); ++Y)
    for (int X = 0; X < Window.width(); ++X)
      if (Window.pixelColor(X, Y) == QColor(Qt::red)) {
        First = std::min(First, X);
        Last = std::max(Last, X);
      }
  return {First, Last};
}

}  // namespace

TEST(RightToLeftDemoTest, InArabicTheDemosBarStartsMirroredWithoutReverse) {
  const QImage English = DemoPicture("en_US.UTF-8");
  const QImage Arabic = DemoPicture("ar_EG.UTF-8");
  ASSERT_FALSE(English.isNull());
  ASSERT_EQ(Arabic.size(), English.size());
  const int Width = English.width();

  const QImage EnglishGrip = BarStrip(English, Width - GripWidth, GripWidth);
  EXPECT_EQ(BarStrip(Arabic, 0, GripWidth), EnglishGrip.transformed(QTransform().scale(-1, 1)))
      << "the grip sits mirrored at the bottom left";
  EXPECT_NE(BarStrip(Arabic, Width - GripWidth, GripWidth), EnglishGrip)
      << "and not at the bottom right";

  const auto [EnglishFirst, EnglishLast] = RedColumns(English);
  const auto [ArabicFirst, ArabicLast] = RedColumns(Arabic);
  EXPECT_LT(EnglishLast, 30) << "the state panel comes first at the left in English";
  EXPECT_GT(ArabicFirst, Width - 30) << "and first at the right in Arabic";
}

}  // namespace tests
