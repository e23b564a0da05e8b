#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/ZorvPlatformExport.h"
#include "platform/controls/Forms.h"
#include "platform/core/Component.h"
#include "platform/core/Events.h"
#include "platform/core/Exceptions.h"

namespace zorv {

// Handles an exception that reached the application: its sender and the exception.
using TExceptionEvent = TEvent<TObject*, const Exception&>;

// The application: its forms and main form, the event loop, hints and the handling of
// exceptions that escape message handlers. There is one, Application, for the whole process.
class ZORV_PLATFORM_EXPORT TApplication : public TComponent {
  DECLARE_CLASS_INFO()

 public:
  explicit TApplication(TComponent* AOwner);
  ~TApplication() override;

  // Starts the windowing system when the program has not, takes the Middle-East flag from the
  // locale's or the application's text direction and the device pixel ratio from the screen, and
  // on X11 reads the lock keys from the keyboard's indicators.
  void Initialize();
  // The same, with the program's command line: the windowing system takes the standard options
  // it knows (-style, -reverse, -platform, ...) and removes them from argc and argv, which must
  // stay valid while the program runs (main's own do). Raises EInvalidOp when the
  // windowing system has already started, since it could no longer apply them.
  void Initialize(int& argc, char** argv);
  // The title of the application's message boxes; the windows of forms show their captions
  // alone.
  const std::string& GetTitle() const;
  void SetTitle(const std::string& Value);
  // Title, or the program's name while Title is empty.
  std::string GetMessageTitle() const;

  // Creates a form of class T owned by the application and sets Reference to it. The first
  // form created so becomes the main form. OnCreate is raised unless reading the form's
  // definition already did.
  template <class T>
  void CreateForm(T*& Reference) {
    Reference = new T(this);
    FormCreated(Reference);
  }
  TCustomForm* GetMainForm() const;
  // Shows the main form and processes events until the application is terminated, which
  // closing the main form does.
  void Run();
  void Terminate();
  bool GetTerminated() const;
  // Handles the events waiting now, without waiting for more.
  void ProcessMessages();

  // Called inside a catch block: hands the exception being handled to OnException when it is
  // assigned, or else shows its message to the user in a message box. Exceptions that escape a
  // message handler arrive here instead of ending the event loop.
  void HandleException(TObject* Sender) noexcept;
  TExceptionEvent OnException;

  // Whether hints are shown at all; True by default.
  bool GetShowHint() const;
  void SetShowHint(bool Value);
  // How long the mouse rests on a control before its hint shows, in milliseconds (500).
  int32_t GetHintPause() const;
  void SetHintPause(int32_t Value);
  // Hides the hint showing or about to show.
  void CancelHint();
  // Re-evaluates the hint for a mouse message over Control. A move onto another control than
  // the last one (or any control after CancelHint) starts the pause, after which the control's
  // current Hint shows as a tooltip if the control's ShowHint is True; a button message
  // cancels the hint.
  void HintMouseMessage(TControl* Control, TMessage& Message);

  void Notification(TComponent* AComponent, TOperation Operation) override;

 private:
  void FormCreated(TCustomForm* Form);
  void ShowException(TObject* Sender, const Exception& E);
  void ActivateHint();

  // What the class keeps, behind one pointer, so that it can change without changing the
  // size of the class.
  struct TPrivate;
  std::unique_ptr<TPrivate> const d;
};

extern ZORV_PLATFORM_EXPORT TApplication* Application;

}  // namespace zorv
