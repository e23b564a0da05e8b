#include "platform/windows/qt/LockIndicators.h"

#include <QGuiApplication>
#include <chrono>

#include "platform/windows/KeyState.h"

#ifdef ZORV_HAVE_WAYLAND
#include "platform/windows/private/KeyStateSource.h"
#include "platform/windows/qt/WaylandKeyboard.h"
#endif

#ifdef ZORV_HAVE_XCB_XKB
#include "platform/windows/qt/XkbStateEvents.h"
#endif

#ifdef ZORV_HAVE_X11
// Xlib defines macros (None, Bool, KeyPress...) that clash with Qt's names, so it comes last.
#include <X11/XKBlib.h>
#endif

namespace zorv {

#ifdef ZORV_HAVE_X11

namespace {

// The indicators are read from the X server at most this often: a timer that redraws the lock
// panels must not cost a round trip to the server on every tick.
constexpr std::chrono::milliseconds RefreshInterval{200};

// The last reading of the keyboard's indicators and where each lock key's indicator sits in it.
struct TIndicatorCache {
  Display* XDisplay = nullptr;
  unsigned CapsLockMask = 0;
  unsigned NumLockMask = 0;
  unsigned State = 0;
  bool Valid = false;
  bool Stale = true;
  std::chrono::steady_clock::time_point ReadAt;
};

TIndicatorCache Cache;

// The bit of the named indicator in the indicator state, or 0 when the keyboard has none.
unsigned IndicatorMask(Display* XDisplay, const char* Name) {
  int Index = -1;
  Bool On = False;
  Bool Real = False;
  const Atom NameAtom = XInternAtom(XDisplay, Name, False);
  if (!XkbGetNamedIndicator(XDisplay, NameAtom, &Index, &On, nullptr, &Real) || Index < 0 ||
      Index >= 32)
    return 0;
  return 1u << Index;
}

bool Refresh() {
  const auto Now = std::chrono::steady_clock::now();
  if (!Cache.Stale && Now - Cache.ReadAt < RefreshInterval)
    return Cache.Valid;
  unsigned State = 0;
  Cache.Valid = XkbGetIndicatorState(Cache.XDisplay, XkbUseCoreKbd, &State) == Success;
  Cache.State = State;
  Cache.ReadAt = Now;
  Cache.Stale = false;
  return Cache.Valid;
}

bool ReadLockIndicator(int VirtualKey, bool& On) {
  const unsigned Mask = VirtualKey == VK_CAPITAL   ? Cache.CapsLockMask
                        : VirtualKey == VK_NUMLOCK ? Cache.NumLockMask
                                                   : 0;
  if (!Mask || !Refresh())
    return false;
  On = (Cache.State & Mask) != 0;
  return true;
}

// On X11 the lock keys are read from the X server's keyboard indicators.
void InstallXkbIndicatorReader() {
  if (QGuiApplication::platformName() != QLatin1String("xcb"))
    return;
  const auto* X11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  Display* XDisplay = X11 ? X11->display() : nullptr;
  if (!XDisplay)
    return;
  Cache.XDisplay = XDisplay;
  Cache.CapsLockMask = IndicatorMask(XDisplay, "Caps Lock");
  Cache.NumLockMask = IndicatorMask(XDisplay, "Num Lock");
  Cache.Stale = true;
  if (Cache.CapsLockMask || Cache.NumLockMask)
    SetLockIndicatorReader(&ReadLockIndicator);
#ifdef ZORV_HAVE_XCB_XKB
  WatchXkbStateEvents();
#endif
}

}  // namespace

#endif

void InstallLockIndicatorReader() {
#ifdef ZORV_HAVE_X11
  InstallXkbIndicatorReader();
#endif
#ifdef ZORV_HAVE_WAYLAND
  InstallWaylandLockReader();
#endif
}

void LockIndicatorsMayHaveChanged() {
#ifdef ZORV_HAVE_X11
  Cache.Stale = true;
#endif
}

}  // namespace zorv
