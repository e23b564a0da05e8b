#pragma once

// Private to the framework's sources: the Qt widget behind every window, and the registry that
// finds it by handle.

#include <QEvent>
#include <QWidget>
#include <map>
#include <optional>

#include "platform/ZorvPlatformExport.h"
#include "platform/graphics/qt/DeviceContextPrivate.h"
#include "platform/windows/Windows.h"

namespace zorv {

// A window: a widget that turns Qt's events into messages for the window's current procedure
// and shows the window's retained surface, which its client paints into. Once its window is
// destroyed the widget ignores every event until Qt deletes it.
class ZORV_PLATFORM_EXPORT TWindowWidget final : public QWidget {
 public:
  TWindowWidget(HWND Handle, TWindowClient* Client, WNDPROC Proc, QWidget* Parent);
  ~TWindowWidget() override;

  HWND GetHandle() const { return FHandle; }
  // The client the window was made for; none once the window is destroyed.
  TWindowClient* GetClient() const { return FClient; }
  WNDPROC GetProc() const { return FProc; }
  void SetProc(WNDPROC Value) { FProc = Value; }

  // The style and extended style (GWL_STYLE, GWL_EXSTYLE), without WS_CHILD.
  LONG_PTR GetStyle() const { return FStyle; }
  LONG_PTR GetExStyle() const { return FExStyle; }
  // Takes new styles; a top-level window takes the frame they give when it differs from the one
  // it has, which hides the window.
  void SetStyles(LONG_PTR Style, LONG_PTR ExStyle);

  // The surface, resized first to the widget's size in device pixels when that changed.
  TBitmapHandle* GetSurface();
  // Adds R (none: everything) to the client's update region and asks Qt for a paint.
  void Invalidate(const TRect* R, bool Erase);
  // Hands the message to the window procedure; an exception it raises goes to the window
  // exception handler (see WindowClient.h) rather than into Qt's event loop.
  LRESULT Dispatch(uint32_t Msg, WPARAM WParam, LPARAM LParam);

  bool StartTimer(UINT_PTR Id, uint32_t Ms);
  bool StopTimer(UINT_PTR Id);
  // Ends the window: its timers stop and no further event reaches a procedure.
  void Detach();

  // Whether an event of one of the windows is being handled: a window destroyed meanwhile is
  // deleted by the event loop later, since Qt may still use its widget.
  static bool Dispatching() { return DispatchDepth > 0; }

 protected:
  bool event(QEvent* Event) override;
  void paintEvent(QPaintEvent* Event) override;
  void resizeEvent(QResizeEvent* Event) override;
  void moveEvent(QMoveEvent* Event) override;
  void changeEvent(QEvent* Event) override;
  void closeEvent(QCloseEvent* Event) override;
  void mousePressEvent(QMouseEvent* Event) override;
  void mouseReleaseEvent(QMouseEvent* Event) override;
  void mouseDoubleClickEvent(QMouseEvent* Event) override;
  void mouseMoveEvent(QMouseEvent* Event) override;
  void keyPressEvent(QKeyEvent* Event) override;
  void keyReleaseEvent(QKeyEvent* Event) override;
  void timerEvent(QTimerEvent* Event) override;

 private:
  void MouseMessage(uint32_t Msg, const QMouseEvent* Event);
  void KeyMessage(uint32_t Msg, QKeyEvent* Event);
  WPARAM SizeKind() const;

  static inline int DispatchDepth = 0;

  const HWND FHandle;
  TWindowClient* FClient;
  WNDPROC FProc;
  LONG_PTR FStyle = WS_OVERLAPPED;
  LONG_PTR FExStyle = 0;
  // The frame the styles last gave; none before they were first set.
  std::optional<Qt::WindowFlags> FFrame;
  TBitmapHandle FSurface;
  // Whether the surface holds the window's picture as last painted, so that Qt's own repaints
  // (a window uncovered) need only show it again.
  bool FPictureKept = false;
  bool FEraseNeeded = true;
  // The running timers: the window's identifier and Qt's for each.
  std::map<UINT_PTR, int> FTimers;
};

// A message queued by PostMessage.
class ZORV_PLATFORM_EXPORT TPostedMessageEvent : public QEvent {
 public:
  static QEvent::Type Kind();
  explicit TPostedMessageEvent(const TMessage& Message) : QEvent(Kind()), FMessage(Message) {}
  const TMessage& GetMessage() const { return FMessage; }

 private:
  TMessage FMessage;
};

// The virtual key of a Qt key, or 0 for a key the framework does not name. Letters and digits
// have the same codes in both.
ZORV_PLATFORM_EXPORT int VirtualKeyOf(int Key);

// The widget of a live window; none for a dead handle or none at all.
ZORV_PLATFORM_EXPORT TWindowWidget* WindowWidgetOf(HWND Wnd);
// Forgets a window; its widget calls this when Qt deletes it.
ZORV_PLATFORM_EXPORT void UnregisterWindow(HWND Wnd);

}  // namespace zorv
