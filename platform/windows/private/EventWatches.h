#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ZorvPlatformExport.h"

namespace zorv {

// Sources of events for the event loop besides windows and timers: files that change and a
// descriptor that becomes readable. Their handlers run on the user-interface thread from the
// event loop, as timers do; nothing polls. Both work only in a program that runs the window
// system's event loop: made before the window system started, a watch stays silent (see
// EventLoopRunning), so that a program without windows can use the classes that own one.

// True once the window system started, so that a watch made now delivers its events.
ZORV_PLATFORM_EXPORT bool EventLoopRunning();

// Calls OnChange when one of Paths is written, truncated, removed or renamed. A path that does
// not exist is watched from Rewatch on, once it does; one removed is watched again by Rewatch
// when it has come back.
class ZORV_PLATFORM_EXPORT TFileChangeWatch {
 public:
  TFileChangeWatch(std::vector<std::string> Paths, std::function<void()> OnChange);
  ~TFileChangeWatch();
  TFileChangeWatch(const TFileChangeWatch&) = delete;
  TFileChangeWatch& operator=(const TFileChangeWatch&) = delete;

  // Watches again those of the paths that exist and are not watched.
  void Rewatch();

 private:
  struct TPrivate;
  std::unique_ptr<TPrivate> const d;
};

// Calls OnReadable while the descriptor Fd has data to read (or was closed by its other end).
// The handler reads what is there; until it does, it is called again.
class ZORV_PLATFORM_EXPORT TReadableWatch {
 public:
  TReadableWatch(int Fd, std::function<void()> OnReadable);
  ~TReadableWatch();
  TReadableWatch(const TReadableWatch&) = delete;
  TReadableWatch& operator=(const TReadableWatch&) = delete;

  // Stops watching, for a descriptor that will stay readable without anything to read (its
  // other end closed); may be called from the handler.
  void Stop();
  // Watches again after Stop.
  void Resume();

 private:
  struct TPrivate;
  std::unique_ptr<TPrivate> const d;
};

}  // namespace zorv
