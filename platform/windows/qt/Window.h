#pragma once

// Private to the framework's sources: what every window is, however Qt shows it, and the
// registry that finds it by handle.

#include <QEvent>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <map>

#include "platform/ZorvPlatformExport.h"
#include "platform/graphics/qt/DeviceContextPrivate.h"
#include "platform/windows/Windows.h"

class QKeyEvent;
class QMouseEvent;
class QObject;

namespace zorv {

// A window: its handle, client, procedure, styles, timers and the retained surface its client
// paints into. A backend shows it: a widget of its own (TWindowWidget), or a surface that a host
// presents, such as a Qt Quick item (TSurfaceWindow). The backend turns what happens to it into
// messages through the calls below and gives the window calls what they need of it. Once its
// window is destroyed a backend ignores every event until it is deleted.
class ZORV_PLATFORM_EXPORT TWindow {
 public:
  TWindow(HWND Handle, TWindowClient* Client, WNDPROC Proc);
  virtual ~TWindow();
  TWindow(const TWindow&) = delete;
  TWindow& operator=(const TWindow&) = delete;

  HWND GetHandle() const { return FHandle; }
  // The client the window was made for; none once the window is destroyed.
  TWindowClient* GetClient() const { return FClient; }
  WNDPROC GetProc() const { return FProc; }
  void SetProc(WNDPROC Value) { FProc = Value; }

  // The style and extended style (GWL_STYLE, GWL_EXSTYLE), without WS_CHILD.
  LONG_PTR GetStyle() const { return FStyle; }
  LONG_PTR GetExStyle() const { return FExStyle; }
  // Takes new styles; a backend that frames top-level windows applies the frame they give.
  virtual void SetStyles(LONG_PTR Style, LONG_PTR ExStyle);

  // The surface, resized first to the window's size in device pixels when that changed.
  TBitmapHandle* GetSurface();
  // Adds R (none: everything) to the client's update region and asks the backend for a paint.
  void Invalidate(const TRect* R, bool Erase);
  // Hands the message to the window procedure; an exception it raises goes to the window
  // exception handler (see WindowClient.h) rather than into Qt's event loop.
  LRESULT Dispatch(uint32_t Msg, WPARAM WParam, LPARAM LParam);
  // Paints what waits to be repainted into the surface, Area (in the window's coordinates)
  // being what is about to be shown, and gives the surface's picture.
  const QImage& Render(const QRect& Area);
  // What the window is painted with changed (palette, style, font, enabled state): the picture
  // the surface holds is out of date.
  void PictureOutdated() { FPictureKept = false; }

  // The backend's events, as messages.
  void MouseEvent(const QMouseEvent* Event);
  void KeyEvent(QKeyEvent* Event);
  void MouseLeft() { Dispatch(CM_MOUSELEAVE, 0, 0); }
  // The window took a new size: WM_SIZE, after the surface follows it.
  void Resized(WPARAM SizeKind);
  // A timer of the backend's event target came due, or a posted message arrived: true when
  // the event was one of the window's.
  bool TakeWindowEvent(QEvent* Event);

  bool StartTimer(UINT_PTR Id, uint32_t Ms);
  bool StopTimer(UINT_PTR Id);
  // Ends the window: its timers stop, no further event reaches a procedure and it hides.
  void Detach();

  // What the window calls ask of the backend.
  // The object that receives the window's posted messages and timers, and that the event loop
  // deletes when the window dies while it dispatches.
  virtual QObject* GetEventTarget() = 0;
  virtual QSize GetClientSize() const = 0;
  virtual double GetPixelRatio() const = 0;
  virtual bool IsTopLevel() const = 0;
  virtual QPoint MapToScreen(const QPoint& Point) const = 0;
  virtual QPoint MapFromScreen(const QPoint& Point) const = 0;
  virtual void SetShown(bool Shown) = 0;
  virtual bool IsShown() const = 0;
  virtual void SetInputEnabled(bool Enabled) = 0;
  virtual bool IsInputEnabled() const = 0;
  // The window's place in its parent's client area (a top-level window's frame on the screen)
  // with its client size.
  virtual void Place(const QRect& Bounds) = 0;
  virtual QRect GetPlace() const = 0;
  virtual void SetPointer(Qt::CursorShape Shape) = 0;
  virtual void TakeFocus() = 0;
  // Lets the user size the top-level window that holds this one from Edges with the mouse.
  virtual void StartSizing(Qt::Edges Edges) = 0;

  // Whether an event of one of the windows is being handled: a window destroyed meanwhile is
  // deleted by the event loop later, since Qt may still use its backend.
  static bool Dispatching() { return DispatchDepth > 0; }

  // Counts an event of a backend as being handled, for Dispatching.
  class TDispatchScope {
   public:
    TDispatchScope() { ++DispatchDepth; }
    ~TDispatchScope() { --DispatchDepth; }
    TDispatchScope(const TDispatchScope&) = delete;
    TDispatchScope& operator=(const TDispatchScope&) = delete;
  };

 protected:
  // Asks the backend to show the surface again: Area of it, or all of it for none.
  virtual void RequestUpdate(const QRect* Area) = 0;

 private:
  static inline int DispatchDepth = 0;

  const HWND FHandle;
  TWindowClient* FClient;
  WNDPROC FProc;
  LONG_PTR FStyle = WS_OVERLAPPED;
  LONG_PTR FExStyle = 0;
  TBitmapHandle FSurface;
  // Whether the surface holds the window's picture as last painted, so that the backend's own
  // repaints (a window uncovered) need only show it again.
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

// The live window of a handle; none for a dead handle or none at all.
ZORV_PLATFORM_EXPORT TWindow* WindowOf(HWND Wnd);
// Forgets a window; its backend calls this when it is deleted.
ZORV_PLATFORM_EXPORT void UnregisterWindow(HWND Wnd);
// A handle no window had before; RegisterWindow files the window made for it.
ZORV_PLATFORM_EXPORT HWND NewWindowHandle();
ZORV_PLATFORM_EXPORT void RegisterWindow(TWindow* Window);

}  // namespace zorv
