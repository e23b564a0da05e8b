#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/ZorvPlatformExport.h"
#include "platform/graphics/Handles.h"

namespace zorv {

// The process's side of the window system: its start, its event loop, the application's name,
// message boxes, tooltips and timers that belong to no window.

// Starts the window system when the program has not. Only QuitMessageLoop ends the event loop,
// not the last window hidden; the Middle-East flag follows the locale's text direction and the
// device pixel ratio the primary screen's; on X11 the lock keys are read from the keyboard's
// indicators.
ZORV_PLATFORM_EXPORT void InitializeWindowSystem();
// Starts the window system with the program's command line: it takes the standard options it
// knows (-style, -reverse, -platform, ...) and removes them from argc and argv, which must stay
// valid while the program runs (main's own do). Raises EInvalidOp when the window system has
// already started, since it could no longer apply them.
ZORV_PLATFORM_EXPORT void StartWindowSystem(int& argc, char** argv);
// Processes events until QuitMessageLoop.
ZORV_PLATFORM_EXPORT void RunMessageLoop();
ZORV_PLATFORM_EXPORT void QuitMessageLoop();
// Processes the events waiting now, without waiting for more.
ZORV_PLATFORM_EXPORT void ProcessWaitingMessages();

// The program's name as the window system knows it (from its command line), empty before the
// window system starts.
ZORV_PLATFORM_EXPORT std::string GetProgramName();
// Shows Text as an error in a modal message box titled Title over the window Owner (none: over
// no window) and returns once the user closed it.
ZORV_PLATFORM_EXPORT void ShowErrorMessage(HWND Owner, const std::string& Title,
                                           const std::string& Text);

// Shows Text as a tooltip of the window Wnd where the mouse is; HideToolTip hides it.
ZORV_PLATFORM_EXPORT void ShowToolTip(HWND Wnd, const std::string& Text);
ZORV_PLATFORM_EXPORT void HideToolTip();

// A timer of no window that calls OnTimeout once, Ms milliseconds after Start.
class ZORV_PLATFORM_EXPORT TOneShotTimer {
 public:
  explicit TOneShotTimer(std::function<void()> OnTimeout);
  ~TOneShotTimer();
  TOneShotTimer(const TOneShotTimer&) = delete;
  TOneShotTimer& operator=(const TOneShotTimer&) = delete;

  // Starts the timer, or starts it again when it runs.
  void Start(uint32_t Ms);
  void Stop();

 private:
  struct TPrivate;
  std::unique_ptr<TPrivate> const d;
};

}  // namespace zorv
