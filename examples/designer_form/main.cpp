// A window laid out in Qt Designer: OrderWindow.ui holds a label and the status bar with three
// panels, and uic turns it into code at build time. A click on a panel shows the panel's name
// in the label. With no argument of its own it runs until the window is closed;
//   --print       prints each panel's name, text and rectangle on the bar instead.
// With ZORV_SCREENSHOT set it renders its window to that PNG file instead of running. Qt's own
// options (-platform offscreen, -style ...) work as in any Qt program. Its texts are in the
// user's language, through its own translation; the bar follows that translator.
#include <QApplication>
#include <QLabel>
#include <QLocale>
#include <QMainWindow>
#include <QTranslator>
#include <cstdio>
#include <cstdlib>

#include "component/StatusBar.h"
#include "qthost/StatusBarHost.h"
#include "ui_OrderWindow.h"

using namespace zorv;

namespace {

// Qt lays a program out right to left when its translation turns this text into "RTL", as the
// Arabic one does; the mark lets lupdate find the text.
[[maybe_unused]] const char* const LayoutDirection =
    QT_TRANSLATE_NOOP("QGuiApplication", "QT_LAYOUT_DIRECTION");

void PrintPanels(const TStatusBarHost& Host) {
  const TPanelItems* Panels = Host.GetStatusBar()->GetPanels();
  for (int Index = 0; Index < Panels->GetCount(); ++Index) {
    const TPanelItem* Panel = Panels->GetItem(Index);
    const TRect R = Panel->GetRect();
    std::printf("panel %d '%s': text '%s', rect (%d,%d)-(%d,%d)\n", Index, Panel->GetName().c_str(),
                Panel->GetText().c_str(), R.Left, R.Top, R.Right, R.Bottom);
  }
}

// Lets the window lay itself out and paint.
void Settle() {
  for (int Round = 0; Round < 20; ++Round)
    QApplication::processEvents();
}

}  // namespace

int main(int argc, char** argv) {
  QApplication App(argc, argv);
  // A child of the application, as the bar looks for the program's translators there.
  auto* Translator = new QTranslator(&App);
  if (Translator->load(QLocale(), QStringLiteral("designer_form"), QStringLiteral("_"),
                       QStringLiteral(":/i18n")))
    QApplication::installTranslator(Translator);
  QMainWindow Window;
  Ui::OrderWindow Form;
  Form.setupUi(&Window);
  QObject::connect(
      Form.statusBar, &TStatusBarHost::panelClicked, Form.message,
      [&Form](int, const QString& Name) {
        Form.message->setText(
            QCoreApplication::translate("OrderWindow", "Clicked the %1 panel.").arg(Name));
      });
  Window.show();
  if (App.arguments().contains(QStringLiteral("--print"))) {
    Settle();
    PrintPanels(*Form.statusBar);
    return 0;
  }
  if (const char* Path = std::getenv("ZORV_SCREENSHOT")) {
    Settle();
    return Window.grab().save(QString::fromLocal8Bit(Path), "PNG") ? 0 : 1;
  }
  return App.exec();
}
