/*
 * Reads Caps Lock and Num Lock from the compositor's keyboard events, over Qt's Wayland connection
 * but on an event queue of its own. InstallWaylandLockReader creates the single keyboard object,
 * whose listeners feed keymaps and modifier masks into a TXkbLockState that tells whether an
 * indicator is lit. After the round trips of the constructor, queued events are dispatched when a
 * lock is read and when the event loop is about to sleep. Only the latter notifies the key state
 * watches.
 */
#include "platform/windows/qt/WaylandKeyboard.h"

#include <sys/mman.h>
#include <unistd.h>
#include <wayland-client.h>
#include <xkbcommon/xkbcommon.h>

#include <qpa/qplatformnativeinterface.h>
#include <QAbstractEventDispatcher>
#include <QGuiApplication>
#include <algorithm>
#include <cstring>
#include <utility>

#include "platform/windows/KeyState.h"
#include "platform/windows/private/KeyStateSource.h"

namespace zorv {

// The xkb objects are reference counted: a state holds its keymap and a keymap its context, so
// each of these overloads gives up just one reference.
void TXkbLockState::TFree::operator()(xkb_context* Context) const {
  xkb_context_unref(Context);
}

void TXkbLockState::TFree::operator()(xkb_keymap* Keymap) const {
  xkb_keymap_unref(Keymap);
}

void TXkbLockState::TFree::operator()(xkb_state* State) const {
  xkb_state_unref(State);
}

// A keymap sent by a compositor is complete: it needs no include files and no names from the
// environment.
TXkbLockState::TXkbLockState()
    : FContext(xkb_context_new(static_cast<xkb_context_flags>(XKB_CONTEXT_NO_DEFAULT_INCLUDES |
                                                              XKB_CONTEXT_NO_ENVIRONMENT_NAMES))) {}

TXkbLockState::~TXkbLockState() = default;

bool TXkbLockState::SetKeymap(std::string_view Text) {
  // The old state goes first, so after a failure or an empty text there is no state left, and
  // ReadLock returns false instead of answering from an outdated keymap.
  FState.reset();
  FKeymap.reset();
  if (!FContext || Text.empty())
    return false;
  FKeymap.reset(xkb_keymap_new_from_buffer(FContext.get(), Text.data(), Text.size(),
                                           XKB_KEYMAP_FORMAT_TEXT_V1, XKB_KEYMAP_COMPILE_NO_FLAGS));
  if (FKeymap)
    FState.reset(xkb_state_new(FKeymap.get()));
  return FState != nullptr;
}

void TXkbLockState::SetModifiers(uint32_t Depressed, uint32_t Latched, uint32_t Locked,
                                 uint32_t Group) {
  // The compositor sends one effective group, which goes in as the locked layout; the depressed
  // and latched layouts stay 0.
  if (FState)
    xkb_state_update_mask(FState.get(), Depressed, Latched, Locked, 0, 0, Group);
}

bool TXkbLockState::ReadLock(int VirtualKey, bool& On) const {
  const char* Indicator = VirtualKey == VK_CAPITAL   ? XKB_LED_NAME_CAPS
                          : VirtualKey == VK_NUMLOCK ? XKB_LED_NAME_NUM
                                                     : nullptr;
  if (!Indicator || !FState)
    return false;
  // The result is 1 for lit, 0 for dark and -1 when the keymap has no such indicator. In the last
  // case On is left untouched and the caller learns that there is no answer.
  const int Active = xkb_state_led_name_is_active(FState.get(), Indicator);
  if (Active < 0)
    return false;
  On = Active > 0;
  return true;
}

namespace {

TWaylandKeyboard* KeyboardOf(void* Data) {
  return static_cast<TWaylandKeyboard*>(Data);
}

// libwayland keeps the address of a listener and does not copy it, so these tables must outlive
// the objects they are added to. Events of no interest still need an empty function, as libwayland
// aborts on a null one.
const wl_registry_listener RegistryListener{
    .global =
        [](void* Data, wl_registry*, uint32_t Name, const char* Interface, uint32_t Version) {
          if (std::strcmp(Interface, wl_seat_interface.name) == 0)
            KeyboardOf(Data)->SeatAnnounced(Name, Version);
        },
    .global_remove = [](void*, wl_registry*, uint32_t) {},
};

const wl_seat_listener SeatListener{
    .capabilities =
        [](void* Data, wl_seat*, uint32_t Capabilities) {
          KeyboardOf(Data)->CapabilitiesChanged(Capabilities);
        },
    .name = [](void*, wl_seat*, const char*) {},
};

const wl_keyboard_listener KeyboardListener{
    .keymap = [](void* Data, wl_keyboard*, uint32_t Format, int32_t Fd,
                 uint32_t Size) { KeyboardOf(Data)->KeymapSent(Format, Fd, Size); },
    .enter = [](void*, wl_keyboard*, uint32_t, wl_surface*, wl_array*) {},
    .leave = [](void*, wl_keyboard*, uint32_t, wl_surface*) {},
    .key = [](void*, wl_keyboard*, uint32_t, uint32_t, uint32_t, uint32_t) {},
    .modifiers =
        [](void* Data, wl_keyboard*, uint32_t, uint32_t Depressed, uint32_t Latched,
           uint32_t Locked,
           uint32_t Group) { KeyboardOf(Data)->ModifiersSent(Depressed, Latched, Locked, Group); },
    .repeat_info = [](void*, wl_keyboard*, int32_t, int32_t) {},
};

}  // namespace

TWaylandKeyboard::TWaylandKeyboard(wl_display* Display)
    : FDisplay(Display), FQueue(wl_display_create_queue(Display)) {
  // The queue is set on a wrapper, so Qt's own use of the display is unaffected and the registry
  // is on FQueue from its creation. The seat and the keyboard inherit the queue from it. Moving
  // the registry afterwards could let its first events land on Qt's queue.
  FQueuedDisplay = static_cast<wl_display*>(wl_proxy_create_wrapper(Display));
  wl_proxy_set_queue(reinterpret_cast<wl_proxy*>(FQueuedDisplay), FQueue);
  FRegistry = wl_display_get_registry(FQueuedDisplay);
  wl_registry_add_listener(FRegistry, &RegistryListener, this);
  // The first round trip announces the seat, the second its capabilities, and so the keyboard.
  wl_display_roundtrip_queue(FDisplay, FQueue);
  // The keyboard is requested while this call dispatches the capabilities, so its keymap may
  // arrive later; until then ReadLock returns false.
  wl_display_roundtrip_queue(FDisplay, FQueue);
}

TWaylandKeyboard::~TWaylandKeyboard() {
  ReleaseKeyboard();
  if (FSeat)
    wl_seat_destroy(FSeat);
  wl_registry_destroy(FRegistry);
  wl_proxy_wrapper_destroy(FQueuedDisplay);
  // The queue goes last, after the objects attached to it. The display itself belongs to Qt and
  // stays connected.
  wl_event_queue_destroy(FQueue);
}

void TWaylandKeyboard::SeatAnnounced(uint32_t Name, uint32_t Version) {
  // The first seat is the application's keyboard. It is bound at most at version 4, every event
  // of which the listeners handle.
  if (FSeat)
    return;
  // Binding above the announced version is a protocol error, hence the minimum: an announced 9 is
  // bound as 4, an announced 3 as 3.
  FSeat = static_cast<wl_seat*>(
      wl_registry_bind(FRegistry, Name, &wl_seat_interface, std::min(Version, 4u)));
  wl_seat_add_listener(FSeat, &SeatListener, this);
}

void TWaylandKeyboard::CapabilitiesChanged(uint32_t Capabilities) {
  const bool HasKeyboard = (Capabilities & WL_SEAT_CAPABILITY_KEYBOARD) != 0;
  // The event gives the full set of capabilities and also comes when, say, a pointer is added, so
  // only a difference from the present state makes or releases a keyboard.
  if (HasKeyboard && !FKeyboard) {
    FKeyboard = wl_seat_get_keyboard(FSeat);
    wl_keyboard_add_listener(FKeyboard, &KeyboardListener, this);
  } else if (!HasKeyboard && FKeyboard) {
    ReleaseKeyboard();
  }
}

void TWaylandKeyboard::ReleaseKeyboard() {
  if (!FKeyboard)
    return;
  // The release request exists from version 3 on; for an older keyboard just the local object can
  // be destroyed.
  if (wl_keyboard_get_version(FKeyboard) >= WL_KEYBOARD_RELEASE_SINCE_VERSION)
    wl_keyboard_release(FKeyboard);
  else
    wl_keyboard_destroy(FKeyboard);
  FKeyboard = nullptr;
  // Without a keyboard the lock keys follow the key events the application sees.
  FLocks.SetKeymap({});
}

void TWaylandKeyboard::KeymapSent(uint32_t Format, int32_t Fd, uint32_t Size) {
  void* Map = Format == WL_KEYBOARD_KEYMAP_FORMAT_XKB_V1
                  ? mmap(nullptr, Size, PROT_READ, MAP_PRIVATE, Fd, 0)
                  : MAP_FAILED;
  // The descriptor belongs to the receiver and is closed on both paths; a mapping stays valid
  // without it.
  close(Fd);
  if (Map == MAP_FAILED) {
    FLocks.SetKeymap({});
    return;
  }
  // The keymap text ends with a NUL that is counted in Size.
  const char* Text = static_cast<const char*>(Map);
  // A Size of 5 holding four characters and the NUL gives a view of 4. The length never passes
  // Size even if the NUL is absent. The text must stay mapped until SetKeymap has compiled it.
  FLocks.SetKeymap(std::string_view(Text, strnlen(Text, Size)));
  munmap(Map, Size);
}

bool TWaylandKeyboard::ReadLock(int VirtualKey, bool& On) {
  // Handles what Qt has already read from the connection, without reading or waiting itself. A
  // modifier change met here leaves FModifiersChanged set, so the watches hear of it at the next
  // HandleQueuedEvents.
  wl_display_dispatch_queue_pending(FDisplay, FQueue);
  return FLocks.ReadLock(VirtualKey, On);
}

void TWaylandKeyboard::HandleQueuedEvents() {
  wl_display_dispatch_queue_pending(FDisplay, FQueue);
  // The watches are called here rather than from the listener, which may run inside a reading
  // of the key state.
  if (std::exchange(FModifiersChanged, false))
    NotifyKeyStateWatches();
}

void TWaylandKeyboard::ModifiersSent(uint32_t Depressed, uint32_t Latched, uint32_t Locked,
                                     uint32_t Group) {
  FLocks.SetModifiers(Depressed, Latched, Locked, Group);
  FModifiersChanged = true;
}

namespace {

std::unique_ptr<TWaylandKeyboard> Keyboard;

// Relies on Keyboard being set, which holds because InstallWaylandLockReader registers this
// function after creating the object.
bool ReadWaylandLock(int VirtualKey, bool& On) {
  return Keyboard->ReadLock(VirtualKey, On);
}

}  // namespace

void InstallWaylandLockReader() {
  // The first test makes repeated calls harmless, as a second one would connect the handler twice.
  // The prefix also accepts platform names such as wayland-egl.
  if (Keyboard || !QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
    return;
  QPlatformNativeInterface* Native = QGuiApplication::platformNativeInterface();
  auto* Display = Native ? static_cast<wl_display*>(Native->nativeResourceForIntegration(
                               QByteArrayLiteral("wl_display")))
                         : nullptr;
  if (!Display)
    return;
  Keyboard = std::make_unique<TWaylandKeyboard>(Display);
  SetLockIndicatorReader(&ReadWaylandLock);
  // Qt reads the connection, which queues the keyboard's events without waking anyone of their
  // own: they are handled when the loop that Qt woke goes back to sleep.
  if (QAbstractEventDispatcher* Dispatcher = QAbstractEventDispatcher::instance())
    QObject::connect(Dispatcher, &QAbstractEventDispatcher::aboutToBlock, Dispatcher,
                     [] { Keyboard->HandleQueuedEvents(); });
}

}  // namespace zorv
