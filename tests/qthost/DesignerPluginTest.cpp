// The Designer plugin as Qt Designer and QUiLoader use it. This program carries no copy of the
// library: everything it sees of the bar comes through the plugin and Qt's meta-object system.

#include <gtest/gtest.h>

#include <QApplication>
#include <QBuffer>
#include <QDomDocument>
#include <QFile>
#include <QImage>
#include <QPluginLoader>
#include <QUiLoader>
#include <QWidget>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>
#include <cstdlib>
#include <memory>

namespace tests {

namespace {

constexpr const char* HostClass = "zorv::TStatusBarHost";

class DesignerPluginTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    static int Argc = 1;
    static char Name[] = "designer_plugin_tests";
    static char* Argv[] = {Name, nullptr};
    if (!QApplication::instance())
      new QApplication(Argc, Argv);
  }

  // A loader that looks for plugins in the build tree's designer folder only.
  static std::unique_ptr<QUiLoader> Loader() {
    auto Result = std::make_unique<QUiLoader>();
    Result->clearPluginPaths();
    Result->addPluginPath(QStringLiteral(ZORV_DESIGNER_PLUGIN_DIR));
    return Result;
  }

  static std::unique_ptr<QWidget> LoadForm(const QString& Path) {
    QFile File(Path);
    EXPECT_TRUE(File.open(QIODevice::ReadOnly)) << Path.toStdString();
    return std::unique_ptr<QWidget>(Loader()->load(&File));
  }

  // Shows Widget and lets it lay itself out and paint.
  static QImage ShowAndGrab(QWidget& Widget) {
    Widget.show();
    for (int Round = 0; Round < 20; ++Round)
      QApplication::processEvents();
    return Widget.grab().toImage();
  }

  // How many pixels of Image inside Area are drawn in ink: nearer in brightness to the
  // colour Text than to the background Window.
  static int InkPixels(const QImage& Image, const QRect& Area, QColor Text, QColor Window) {
    int Count = 0;
    for (int Y = Area.top(); Y <= Area.bottom(); ++Y)
      for (int X = Area.left(); X <= Area.right(); ++X) {
        const int Gray = qGray(Image.pixel(X, Y));
        Count += std::abs(Gray - qGray(Text.rgb())) < std::abs(Gray - qGray(Window.rgb()));
      }
    return Count;
  }
};

TEST_F(DesignerPluginTest, PutsTheBarInAGroupOfItsOwnInTheWidgetBox) {
  QPluginLoader Plugin(QStringLiteral(ZORV_DESIGNER_PLUGIN_DIR "/libzorvstatusbarplugin.so"));
  auto* Widget = qobject_cast<QDesignerCustomWidgetInterface*>(Plugin.instance());
  ASSERT_NE(Widget, nullptr) << Plugin.errorString().toStdString();
  EXPECT_EQ(Widget->name(), QLatin1String(HostClass));
  EXPECT_EQ(Widget->group(), QLatin1String("Zorv"));
  EXPECT_EQ(Widget->includeFile(), QLatin1String("qthost/StatusBarHost.h"));
  EXPECT_FALSE(Widget->icon().isNull());
  EXPECT_FALSE(Widget->toolTip().isEmpty());
  EXPECT_FALSE(Widget->whatsThis().isEmpty());
  EXPECT_FALSE(Widget->isContainer());

  // The bar Designer drops on a form: what domXml gives is set on a widget the plugin makes.
  QDomDocument Dom;
  ASSERT_TRUE(Dom.setContent(Widget->domXml()));
  const QDomElement Element = Dom.documentElement().firstChildElement(QStringLiteral("widget"));
  EXPECT_EQ(Element.attribute(QStringLiteral("class")), QLatin1String(HostClass));
  const QString Definition = Element.firstChildElement(QStringLiteral("property")).text();
  std::unique_ptr<QWidget> Dropped(Widget->createWidget(nullptr));
  Dropped->setProperty("definition", Definition);
  const QString Stored = Dropped->property("definition").toString();
  for (const char* Panel : {"'Message'", "'Ready'", "psCaps", "psTime"})
    EXPECT_TRUE(Stored.contains(QLatin1String(Panel))) << Panel << " in\n" << Stored.toStdString();
}

TEST_F(DesignerPluginTest, QUiLoaderLoadsAFormWithTheBarAndThreePanels) {
  ASSERT_TRUE(Loader()->availableWidgets().contains(QLatin1String(HostClass)));
  const std::unique_ptr<QWidget> Form = LoadForm(QStringLiteral(ZORV_TEST_FORM));
  ASSERT_NE(Form, nullptr);
  auto* Host = Form->findChild<QWidget*>(QStringLiteral("statusBar"));
  ASSERT_NE(Host, nullptr);
  EXPECT_STREQ(Host->metaObject()->className(), HostClass);
  EXPECT_EQ(Host->property("simpleText").toString(), QLatin1String("Loading"));
  EXPECT_FALSE(Host->property("sizeGrip").toBool());
  EXPECT_EQ(Host->accessibleName(), QLatin1String("Order status"));
  EXPECT_FALSE(Host->property("classicLook").toBool()) << "in the application's style";

  // Each of the three panels, 100 pixels wide side by side, shows its text; nothing is drawn
  // to their right.
  Form->resize(400, 120);
  const QImage Bar = ShowAndGrab(*Host);
  const QColor Text = Host->palette().color(QPalette::WindowText);
  const QColor Window = Host->palette().color(QPalette::Window);
  for (int Panel = 0; Panel < 3; ++Panel)
    EXPECT_GT(InkPixels(Bar, {Panel * 100 + 3, 2, 94, Bar.height() - 4}, Text, Window), 20)
        << "panel " << Panel;
  EXPECT_EQ(InkPixels(Bar, {303, 2, 90, Bar.height() - 4}, Text, Window), 0);
}

TEST_F(DesignerPluginTest, AFormWithAnUnreadableDefinitionLoadsWithAnEmptyBar) {
  QFile File(QStringLiteral(ZORV_TEST_FORM));
  ASSERT_TRUE(File.open(QIODevice::ReadOnly));
  QByteArray Ui = File.readAll();
  Ui.replace("Width = 100", "Width = 'wide'");
  QBuffer Buffer(&Ui);
  const std::unique_ptr<QWidget> Form(Loader()->load(&Buffer));
  ASSERT_NE(Form, nullptr);
  auto* Host = Form->findChild<QWidget*>(QStringLiteral("statusBar"));
  ASSERT_NE(Host, nullptr);
  EXPECT_FALSE(Host->property("definition").toString().contains(QLatin1String("Orders")));
  EXPECT_EQ(Host->property("simpleText").toString(), QLatin1String("Loading"))
      << "the properties after it are still read";
}

}  // namespace

}  // namespace tests
