#include "platform/controls/Application.h"

#include <QApplication>
#include <QCursor>
#include <QLocale>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <QToolTip>
#include <exception>

#include "platform/core/TypInfo.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/qt/QtRuntime.h"
#include "platform/windows/qt/LockIndicators.h"
#include "platform/windows/qt/WindowWidget.h"

namespace zorv {

// The Qt side of the application, made when first needed: Qt objects cannot exist before the
// Qt application does, and the application object exists from the start of the program.
struct TApplication::TPrivate {
  std::unique_ptr<QTimer> HintTimer;
};

namespace {

// The widget a control's tooltip belongs to: the window of the control or of the nearest
// parent that has one.
QWidget* HintWidgetOf(TControl* Control) {
  for (TControl* Candidate = Control; Candidate; Candidate = Candidate->GetParent())
    if (auto* WinControl = dynamic_cast<TWinControl*>(Candidate);
        WinControl && WinControl->HandleAllocated())
      return WindowWidgetOf(WinControl->GetHandle());
  return nullptr;
}

}  // namespace

TApplication* Application = new TApplication(nullptr);

const TClassInfo& TApplication::StaticClassInfo() {
  static const TClassInfo Info{.Name = "TApplication", .Parent = &TComponent::StaticClassInfo()};
  return Info;
}

TApplication::TApplication(TComponent* AOwner)
    : TComponent(AOwner), d(std::make_unique<TPrivate>()) {}

TApplication::~TApplication() = default;

void TApplication::Initialize() {
  EnsureQtRuntime();
  // Only closing the main form (or Terminate) ends Run, not the last window hidden.
  QGuiApplication::setQuitOnLastWindowClosed(false);
  SysLocale.MiddleEast = QLocale().textDirection() == Qt::RightToLeft ||
                         QGuiApplication::layoutDirection() == Qt::RightToLeft;
  if (const QScreen* Screen = QGuiApplication::primaryScreen())
    SetDevicePixelRatio(Screen->devicePixelRatio());
  InstallLockIndicatorReader();
  SetTitle(FTitle);
}

void TApplication::Initialize(int& argc, char** argv) {
  if (QCoreApplication::instance())
    throw EInvalidOp(
        "Application->Initialize(argc, argv) must come before the first window, font or system "
        "colour is used: the windowing system has already started without the command line");
  // Never deleted, like the application EnsureQtRuntime makes: fonts and palettes taken from it
  // may still be in use by static objects while the process ends.
  new QApplication(argc, argv);
  Initialize();
}

void TApplication::SetTitle(const std::string& Value) {
  FTitle = Value;
  if (QCoreApplication::instance())
    QGuiApplication::setApplicationDisplayName(QString::fromStdString(Value));
}

void TApplication::FormCreated(TCustomForm* Form) {
  if (!FMainForm)
    FMainForm = Form;
  Form->DoCreate();
}

void TApplication::Run() {
  EnsureQtRuntime();
  if (FMainForm)
    FMainForm->Show();
  if (!FTerminated)
    QApplication::exec();
}

void TApplication::Terminate() {
  FTerminated = true;
  QCoreApplication::quit();
}

void TApplication::ProcessMessages() {
  EnsureQtRuntime();
  QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void TApplication::HandleException(TObject* Sender) noexcept {
  const std::exception_ptr Current = std::current_exception();
  if (!Current)
    return;
  try {
    std::rethrow_exception(Current);
  } catch (const Exception& E) {
    ShowException(Sender, E);
  } catch (const std::exception& E) {
    ShowException(Sender, Exception(E.what()));
  } catch (...) {
    ShowException(Sender, Exception("An exception of an unknown kind was raised"));
  }
}

void TApplication::ShowException(TObject* Sender, const Exception& E) {
  if (OnException.Assigned()) {
    OnException(Sender, E);
    return;
  }
  EnsureQtRuntime();
  QWidget* Parent =
      FMainForm && FMainForm->HandleAllocated() ? WindowWidgetOf(FMainForm->GetHandle()) : nullptr;
  QMessageBox::critical(Parent, QGuiApplication::applicationDisplayName(),
                        QString::fromStdString(E.Message()));
}

void TApplication::SetShowHint(bool Value) {
  FShowHint = Value;
  if (!Value)
    CancelHint();
}

void TApplication::CancelHint() {
  if (d->HintTimer)
    d->HintTimer->stop();
  if (FHintControl) {
    FHintControl->RemoveFreeNotification(this);
    FHintControl = nullptr;
  }
  if (QCoreApplication::instance())
    QToolTip::hideText();
}

void TApplication::HintMouseMessage(TControl* Control, TMessage& Message) {
  if (Message.Msg != WM_MOUSEMOVE) {
    CancelHint();
    return;
  }
  if (Control == FHintControl)
    return;
  CancelHint();
  if (!Control)
    return;
  FHintControl = Control;
  Control->FreeNotification(this);
  EnsureQtRuntime();
  if (!d->HintTimer) {
    d->HintTimer = std::make_unique<QTimer>();
    d->HintTimer->setSingleShot(true);
    QObject::connect(d->HintTimer.get(), &QTimer::timeout, [this] { ActivateHint(); });
  }
  d->HintTimer->start(FHintPause);
}

void TApplication::ActivateHint() {
  TControl* Control = FHintControl;
  if (!Control || !FShowHint || !Control->GetShowHint() || Control->GetHint().empty())
    return;
  QToolTip::showText(QCursor::pos(), QString::fromStdString(Control->GetHint()),
                     HintWidgetOf(Control));
}

void TApplication::Notification(TComponent* AComponent, TOperation Operation) {
  TComponent::Notification(AComponent, Operation);
  if (Operation != opRemove)
    return;
  if (AComponent == FMainForm)
    FMainForm = nullptr;
  // The control is being destroyed: it is forgotten before the hint is put away.
  if (AComponent == FHintControl) {
    FHintControl = nullptr;
    CancelHint();
  }
}

}  // namespace zorv
