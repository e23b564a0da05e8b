#include <QApplication>
#include <QPixmap>
#include <QSet>

#include "QmlHostFixture.h"
#include "qthost/StatusBarHost.h"

namespace zorv {

namespace {

// The same bar, panels of each kind that draws without data or clock, in both hosts.
const QString Definition = QStringLiteral(R"(object Bar: TStatusbarZorv
  Panels = <
    item
      Name = 'Message'
      Text = 'Ready'
      Width = 90
    end
    item
      Alignment = taCenter
      Bevel = pbRaised
      Name = 'Centred'
      Text = 'Middle'
      Width = 80
    end
    item
      Max = 100
      Name = 'Load'
      Position = 40
      Style = psProgress
      Width = 100
    end
    item
      Name = 'Records'
      Style = psRecCount
      Width = 80
    end
    item
      Name = 'Rest'
      Text = 'The rest'
    end>
end
)");

// The widget host in its classic look and the Qt Quick bar, in a program whose application
// object is a QApplication, at the screen's device pixel ratio (the test runs at 1 and at 2).
class PixelComparisonTest : public QmlHostFixture {};

TEST_F(PixelComparisonTest, TheQuickBarDrawsWhatTheWidgetHostDraws) {
  const int Width = 480;
  TStatusBarItem* Quick = Load("StatusBar {}");
  ASSERT_TRUE(Quick);
  Quick->setDefinition(Definition);
  TStatusBarHost Host;
  Host.setClassicLook(true);
  Host.setDefinition(Definition);
  Host.resize(Width, Host.sizeHint().height());
  Host.show();
  ASSERT_EQ(Quick->implicitHeight(), Host.height()) << "the same height for the same font";
  Window->resize(Width, Host.height());
  Quick->setHeight(Host.height());
  const QImage QuickPicture = Picture().convertToFormat(QImage::Format_RGB32);
  const QImage HostPicture = Host.grab().toImage().convertToFormat(QImage::Format_RGB32);

  const double Ratio = qApp->devicePixelRatio();
  ASSERT_EQ(Ratio, qEnvironmentVariable("QT_SCALE_FACTOR", "1").toDouble());
  ASSERT_EQ(HostPicture.size(), QSize(Width, Host.height()) * Ratio);
  // The pictures hold the bar: the face, bevels, text and the progress panel's highlight.
  QSet<QRgb> Colours;
  for (int X = 0; X < QuickPicture.width(); ++X)
    Colours.insert(QuickPicture.pixel(X, QuickPicture.height() / 2));
  EXPECT_GE(Colours.size(), 4);
  ASSERT_EQ(QuickPicture.size(), HostPicture.size());
  int Different = 0;
  QPoint First(-1, -1);
  for (int Y = 0; Y < HostPicture.height(); ++Y)
    for (int X = 0; X < HostPicture.width(); ++X)
      if (QuickPicture.pixel(X, Y) != HostPicture.pixel(X, Y) && Different++ == 0)
        First = {X, Y};
  EXPECT_EQ(Different, 0) << "first at " << First.x() << "," << First.y() << " at ratio " << Ratio;
}

}  // namespace

}  // namespace zorv
