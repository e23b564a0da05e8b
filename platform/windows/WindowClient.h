#pragma once

#include <string>

#include "platform/ZorvPlatformExport.h"
#include "platform/graphics/Handles.h"
#include "platform/windows/Messages.h"
#include "platform/windows/UpdateRegion.h"

namespace zorv {

// What a window asks of the object it was made for (a windowed control), so that the window
// layer needs nothing of the layers above it. A window holds its client from CreateClientWindow
// until DestroyClientWindow, and asks nothing of it afterwards.
class ZORV_PLATFORM_EXPORT TWindowClient {
 public:
  // What waits to be repainted: invalidating the window adds to it, and the window's own
  // repaints (uncovered, resized) add the area they need before WM_PAINT; the client's paint
  // clears it.
  virtual TUpdateRegion& GetWindowUpdateRegion() = 0;
  // The window system asks what hint to show at a point of the window: Move is the WM_MOUSEMOVE
  // of that point.
  virtual void WindowHintRequest(TMessage& Move) = 0;
  // The window of what labels this window for screen readers; none when nothing labels it.
  virtual HWND GetWindowLabel() const = 0;
  // The hint, which describes the window's native widget to screen readers.
  virtual std::string GetWindowHint() const = 0;

 protected:
  ~TWindowClient() = default;
};

// Takes an exception that a window's procedure raised while it handled a message, which must not
// reach the window system's event loop. It is called inside the catch block, with the window's
// client (none when the window was destroyed while its procedure ran).
using TWindowExceptionHandler = void (*)(TWindowClient* Client) noexcept;
// Sets the one handler of the process; the application sets it when it is made. An exception
// raised while no handler is set ends the program, as one escaping the event loop would.
ZORV_PLATFORM_EXPORT void SetWindowExceptionHandler(TWindowExceptionHandler Handler);

}  // namespace zorv
