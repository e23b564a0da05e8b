#pragma once

// Private to the framework's sources: the lock keys as a Wayland compositor reports them.

#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/ZorvPlatformExport.h"

struct wl_display;
struct wl_event_queue;
struct wl_keyboard;
struct wl_registry;
struct wl_seat;
struct xkb_context;
struct xkb_keymap;
struct xkb_state;

namespace zorv {

// The keyboard state a Wayland compositor describes: the keymap it sends once, and the modifier
// masks it sends on every change and whenever a window of the application gains the keyboard
// focus. Caps Lock and Num Lock are read from the keymap's indicators, as the X server's are, so
// a lock set before the application started or in another window shows once it has the focus.
class ZORV_PLATFORM_EXPORT TXkbLockState {
 public:
  TXkbLockState();
  ~TXkbLockState();
  TXkbLockState(const TXkbLockState&) = delete;
  TXkbLockState& operator=(const TXkbLockState&) = delete;

  // Takes a keymap in the text format; a keymap that does not compile leaves the state without
  // one, since the modifier masks that follow refer to the new keymap.
  bool SetKeymap(std::string_view Text);
  // The masks of xkb modifier indices the compositor sends with its modifiers event.
  void SetModifiers(uint32_t Depressed, uint32_t Latched, uint32_t Locked, uint32_t Group);
  // Whether the indicator of a lock key (VK_CAPITAL, VK_NUMLOCK) is on; false when there is no
  // keymap yet, the keymap has no such indicator or the key is not a lock key.
  bool ReadLock(int VirtualKey, bool& On) const;

 private:
  struct TFree {
    void operator()(xkb_context* Context) const;
    void operator()(xkb_keymap* Keymap) const;
    void operator()(xkb_state* State) const;
  };
  std::unique_ptr<xkb_context, TFree> FContext;
  std::unique_ptr<xkb_keymap, TFree> FKeymap;
  std::unique_ptr<xkb_state, TFree> FState;
};

// The application's own keyboard object on a compositor's first seat. It receives the same
// keymap and modifier events as Qt's, on an event queue of its own: they are handled when the
// lock state is read, not inside Qt's dispatch. Whoever reads the connection (Qt) queues them.
class ZORV_PLATFORM_EXPORT TWaylandKeyboard {
 public:
  explicit TWaylandKeyboard(wl_display* Display);
  ~TWaylandKeyboard();
  TWaylandKeyboard(const TWaylandKeyboard&) = delete;
  TWaylandKeyboard& operator=(const TWaylandKeyboard&) = delete;

  // Handles the events queued so far, then reads the lock as TXkbLockState::ReadLock does.
  bool ReadLock(int VirtualKey, bool& On);

  // What the compositor sends, as its listeners pass it on.
  void SeatAnnounced(uint32_t Name, uint32_t Version);
  void CapabilitiesChanged(uint32_t Capabilities);
  void KeymapSent(uint32_t Format, int32_t Fd, uint32_t Size);
  void ModifiersSent(uint32_t Depressed, uint32_t Latched, uint32_t Locked, uint32_t Group);

 private:
  void ReleaseKeyboard();

  wl_display* const FDisplay;
  wl_event_queue* const FQueue;
  wl_display* FQueuedDisplay = nullptr;
  wl_registry* FRegistry = nullptr;
  wl_seat* FSeat = nullptr;
  wl_keyboard* FKeyboard = nullptr;
  TXkbLockState FLocks;
};

// When the application runs on Wayland, listens to the compositor's keyboard events for the
// application and installs a reader of the lock keys fed by them.
ZORV_PLATFORM_EXPORT void InstallWaylandLockReader();

}  // namespace zorv
