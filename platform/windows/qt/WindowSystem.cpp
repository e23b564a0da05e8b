#include "platform/windows/WindowSystem.h"

#include <QApplication>
#include <QCursor>
#include <QLocale>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <QToolTip>

#include "platform/core/Exceptions.h"
#include "platform/core/Types.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/qt/QtRuntime.h"
#include "platform/windows/qt/BusyState.h"
#include "platform/windows/qt/LockIndicators.h"
#include "platform/windows/qt/SurfaceWindow.h"
#include "platform/windows/qt/WindowWidget.h"

namespace zorv {

void InitializeWindowSystem() {
  EnsureQtRuntime();
  QGuiApplication::setQuitOnLastWindowClosed(false);
  SysLocale.MiddleEast = QLocale().textDirection() == Qt::RightToLeft ||
                         QGuiApplication::layoutDirection() == Qt::RightToLeft;
  if (const QScreen* Screen = QGuiApplication::primaryScreen())
    SetDevicePixelRatio(Screen->devicePixelRatio());
  InstallLockIndicatorReader();
}

void StartWindowSystem(int& argc, char** argv) {
  if (QCoreApplication::instance())
    throw EInvalidOp(
        "Application->Initialize(argc, argv) must come before the first window, font or system "
        "colour is used: the windowing system has already started without the command line");
  // Never deleted, like the application EnsureQtRuntime makes: fonts and palettes taken from it
  // may still be in use by static objects while the process ends.
  new QApplication(argc, argv);
}

void RunMessageLoop() {
  EnsureQtRuntime();
  QApplication::exec();
}

void QuitMessageLoop() {
  QCoreApplication::quit();
}

void ProcessWaitingMessages() {
  EnsureQtRuntime();
  QCoreApplication::processEvents(QEventLoop::AllEvents);
}

std::string GetProgramName() {
  return QCoreApplication::instance() ? QCoreApplication::applicationName().toStdString() : "";
}

void ShowErrorMessage(HWND Owner, const std::string& Title, const std::string& Text) {
  EnsureQtRuntime();
  // A program without widgets (a Qt Quick program) has no message boxes: the error goes to
  // Qt's log, where such a program's errors go.
  if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
    qWarning("%s: %s", Title.c_str(), Text.c_str());
    return;
  }
  QMessageBox::critical(WindowWidgetOf(Owner), QString::fromStdString(Title),
                        QString::fromStdString(Text));
}

void ShowToolTip(HWND Wnd, const std::string& Text) {
  // A window that a host presents shows its tooltips as the host does; the program may have no
  // widgets for QToolTip.
  if (TSurfaceWindow* Surface = SurfaceWindowOf(Wnd))
    Surface->ShowHint(QString::fromStdString(Text));
  else
    QToolTip::showText(QCursor::pos(), QString::fromStdString(Text), WindowWidgetOf(Wnd));
}

void HideToolTip() {
  TSurfaceWindow::HideHint();
  if (qobject_cast<QApplication*>(QCoreApplication::instance()))
    QToolTip::hideText();
}

// The Qt timer is made on the first start: Qt objects cannot exist before the Qt application
// does, and a timer may be made before that.
struct TOneShotTimer::TPrivate {
  std::function<void()> OnTimeout;
  std::unique_ptr<QTimer> Timer;
};

TOneShotTimer::TOneShotTimer(std::function<void()> OnTimeout)
    : d(std::make_unique<TPrivate>(TPrivate{std::move(OnTimeout), nullptr})) {}

TOneShotTimer::~TOneShotTimer() = default;

void TOneShotTimer::Start(uint32_t Ms) {
  EnsureQtRuntime();
  if (!d->Timer) {
    d->Timer = std::make_unique<QTimer>();
    d->Timer->setSingleShot(true);
    // A timer that comes due while the program waits for a database fires once the wait ended,
    // so that what it delivers never reaches a database in the middle of a call.
    QObject::connect(d->Timer.get(), &QTimer::timeout, [this] {
      if (WaitingForOutside())
        HoldUntilWaitEnds(d->Timer.get(), [this] { d->OnTimeout(); });
      else
        d->OnTimeout();
    });
  }
  d->Timer->start(static_cast<int>(Ms));
}

void TOneShotTimer::Stop() {
  if (d->Timer)
    d->Timer->stop();
}

}  // namespace zorv
