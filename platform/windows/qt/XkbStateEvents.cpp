#include "platform/windows/qt/XkbStateEvents.h"

#include <xcb/xcb.h>
// The keyboard extension's header names a field "explicit", which C++ reserves.
#define explicit explicit_
#include <xcb/xkb.h>
#undef explicit

#include <QAbstractNativeEventFilter>
#include <QGuiApplication>

#include "platform/windows/private/KeyStateSource.h"
#include "platform/windows/qt/LockIndicators.h"

namespace zorv {

namespace {

// Sees every event Qt reads from the X connection and picks the keyboard extension's notices
// of a change of the locked modifiers or of the indicators.
class TXkbStateFilter final : public QAbstractNativeEventFilter {
 public:
  explicit TXkbStateFilter(uint8_t XkbFirstEvent) : FXkbFirstEvent(XkbFirstEvent) {}

  bool nativeEventFilter(const QByteArray& EventType, void* Message, qintptr*) override {
    if (EventType != "xcb_generic_event_t")
      return false;
    const auto* Event = static_cast<const xcb_generic_event_t*>(Message);
    if ((Event->response_type & ~0x80) != FXkbFirstEvent)
      return false;
    // Every event of the extension shares one response type; the next byte says which it is.
    const auto* State = reinterpret_cast<const xcb_xkb_state_notify_event_t*>(Event);
    const bool LockChanged = State->xkbType == XCB_XKB_STATE_NOTIFY &&
                             (State->changed & XCB_XKB_STATE_PART_MODIFIER_LOCK) != 0;
    if (LockChanged || State->xkbType == XCB_XKB_INDICATOR_STATE_NOTIFY) {
      LockIndicatorsMayHaveChanged();
      NotifyKeyStateWatches();
    }
    // Qt's own keyboard handling sees the event as well.
    return false;
  }

 private:
  const uint8_t FXkbFirstEvent;
};

}  // namespace

void WatchXkbStateEvents() {
  const auto* X11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  xcb_connection_t* Connection = X11 ? X11->connection() : nullptr;
  if (!Connection)
    return;
  const xcb_query_extension_reply_t* Xkb = xcb_get_extension_data(Connection, &xcb_xkb_id);
  if (!Xkb || !Xkb->present)
    return;
  // Only the bits named here change in this client's selection: the locked modifiers of the
  // state notices (Qt selects the others it needs itself) and every indicator.
  constexpr uint16_t Events =
      XCB_XKB_EVENT_TYPE_STATE_NOTIFY | XCB_XKB_EVENT_TYPE_INDICATOR_STATE_NOTIFY;
  xcb_xkb_select_events_details_t Details{};
  Details.affectState = XCB_XKB_STATE_PART_MODIFIER_LOCK;
  Details.stateDetails = XCB_XKB_STATE_PART_MODIFIER_LOCK;
  Details.affectIndicatorState = 0xFFFFFFFF;
  Details.indicatorStateDetails = 0xFFFFFFFF;
  xcb_xkb_select_events_aux(Connection, XCB_XKB_ID_USE_CORE_KBD, Events, 0, 0, 0, 0, &Details);
  xcb_flush(Connection);
  static TXkbStateFilter Filter(Xkb->first_event);
  QCoreApplication::instance()->installNativeEventFilter(&Filter);
}

}  // namespace zorv
