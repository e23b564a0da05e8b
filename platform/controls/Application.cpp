#include "platform/controls/Application.h"

#include <exception>

#include "platform/core/Translations.h"
#include "platform/core/TypInfo.h"
#include "platform/windows/WindowSystem.h"

namespace zorv {

struct TApplication::TPrivate {
  explicit TPrivate(TApplication* Owner) : HintTimer([Owner] { Owner->ActivateHint(); }) {}
  // Shows the hint once the mouse rested for the pause.
  TOneShotTimer HintTimer;
  std::string FTitle;
  TCustomForm* FMainForm = nullptr;
  bool FTerminated = false;
  bool FShowHint = true;
  int32_t FHintPause = 500;
  TControl* FHintControl = nullptr;
};

namespace {

// The window a control's tooltip belongs to: the control's or that of the nearest parent that
// has one.
HWND HintWindowOf(TControl* Control) {
  for (TControl* Candidate = Control; Candidate; Candidate = Candidate->GetParent())
    if (auto* WinControl = dynamic_cast<TWinControl*>(Candidate);
        WinControl && WinControl->HandleAllocated())
      return WinControl->GetHandle();
  return nullptr;
}

// An exception that escaped a window's procedure, with the control whose window raised it (none
// once that window is destroyed).
void HandleWindowException(TWindowClient* Client) noexcept {
  Application->HandleException(dynamic_cast<TWinControl*>(Client));
}

}  // namespace

TApplication* Application = new TApplication(nullptr);

const TClassInfo& TApplication::StaticClassInfo() {
  static const TClassInfo Info{.Name = "TApplication", .Parent = &TComponent::StaticClassInfo()};
  return Info;
}

TApplication::TApplication(TComponent* AOwner)
    : TComponent(AOwner), d(std::make_unique<TPrivate>(this)) {
  SetWindowExceptionHandler(&HandleWindowException);
}

TApplication::~TApplication() = default;

const std::string& TApplication::GetTitle() const {
  return d->FTitle;
}

void TApplication::SetTitle(const std::string& Value) {
  d->FTitle = Value;
}

TCustomForm* TApplication::GetMainForm() const {
  return d->FMainForm;
}

bool TApplication::GetTerminated() const {
  return d->FTerminated;
}

bool TApplication::GetShowHint() const {
  return d->FShowHint;
}

int32_t TApplication::GetHintPause() const {
  return d->FHintPause;
}

void TApplication::SetHintPause(int32_t Value) {
  d->FHintPause = Value;
}

void TApplication::Initialize() {
  // Only closing the main form (or Terminate) ends Run, not the last window hidden.
  InitializeWindowSystem();
}

std::string TApplication::GetMessageTitle() const {
  // The title is not handed to the window system as the application's display name, which it
  // would append to every window's caption.
  return d->FTitle.empty() ? GetProgramName() : d->FTitle;
}

void TApplication::Initialize(int& argc, char** argv) {
  StartWindowSystem(argc, argv);
  Initialize();
}

void TApplication::FormCreated(TCustomForm* Form) {
  if (!d->FMainForm)
    d->FMainForm = Form;
  // A program in a language written right to left reads right to left: its forms, and with
  // them their controls, mirror as -reverse lets them.
  if (LanguageReadsRightToLeft()) {
    SysLocale.MiddleEast = true;
    Form->SetBiDiMode(bdRightToLeft);
  }
  Form->DoCreate();
}

void TApplication::Run() {
  if (d->FMainForm)
    d->FMainForm->Show();
  if (!d->FTerminated)
    RunMessageLoop();
}

void TApplication::Terminate() {
  d->FTerminated = true;
  QuitMessageLoop();
}

void TApplication::ProcessMessages() {
  ProcessWaitingMessages();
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
  ShowErrorMessage(d->FMainForm ? d->FMainForm->GetAllocatedHandle() : nullptr, GetMessageTitle(),
                   E.Message());
}

void TApplication::SetShowHint(bool Value) {
  d->FShowHint = Value;
  if (!Value)
    CancelHint();
}

void TApplication::CancelHint() {
  d->HintTimer.Stop();
  if (d->FHintControl) {
    d->FHintControl->RemoveFreeNotification(this);
    d->FHintControl = nullptr;
  }
  HideToolTip();
}

void TApplication::HintMouseMessage(TControl* Control, TMessage& Message) {
  if (Message.Msg != WM_MOUSEMOVE) {
    CancelHint();
    return;
  }
  if (Control == d->FHintControl)
    return;
  CancelHint();
  if (!Control)
    return;
  d->FHintControl = Control;
  Control->FreeNotification(this);
  d->HintTimer.Start(static_cast<uint32_t>(d->FHintPause));
}

void TApplication::ActivateHint() {
  TControl* Control = d->FHintControl;
  if (!Control || !d->FShowHint || !Control->GetShowHint() || Control->GetHint().empty())
    return;
  ShowToolTip(HintWindowOf(Control), Control->GetHint());
}

void TApplication::Notification(TComponent* AComponent, TOperation Operation) {
  TComponent::Notification(AComponent, Operation);
  if (Operation != opRemove)
    return;
  if (AComponent == d->FMainForm)
    d->FMainForm = nullptr;
  // The control is being destroyed: it is forgotten before the hint is put away.
  if (AComponent == d->FHintControl) {
    d->FHintControl = nullptr;
    CancelHint();
  }
}

}  // namespace zorv
