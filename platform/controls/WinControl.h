#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/ZorvPlatformExport.h"
#include "platform/controls/Control.h"
#include "platform/graphics/Canvas.h"
#include "platform/windows/WindowClient.h"
#include "platform/windows/Windows.h"

namespace zorv {

// A control with a window of its own, made on demand, and a list of the controls placed in it,
// which it docks by their Align whenever its client area or one of them changes.
//
// The window's messages reach WndProc through the window's current procedure, which starts as
// the control's own; a subclass installed with SetWindowLong sees every message first. Making
// the window makes the windows of the windowed controls inside it; destroying the control
// destroys its window with its timers, and takes it out of its parent. The control is its
// window's client: the window adds to its update region, asks it for hints, and asks for the
// label that names it to screen readers.
class ZORV_PLATFORM_EXPORT TWinControl : public TControl, public TWindowClient {
  DECLARE_CLASS_INFO()

 public:
  explicit TWinControl(TComponent* AOwner);
  ~TWinControl() override;

  // The window, made first when there is none (see CreateWnd).
  HWND GetHandle();
  bool HandleAllocated() const;
  // The window, or none while there is none: unlike GetHandle, it never makes one.
  HWND GetAllocatedHandle() const;
  // Makes the window, and the parent's before it, unless it exists.
  void HandleNeeded();
  // Replaces the window by a new one (with a new handle) when there is one.
  void RecreateWnd();

  int GetControlCount() const;
  // Raises EListError for an index outside the list.
  TControl* GetControls(int Index) const;
  // Docks the aligned controls again.
  void Realign();

  void SetBounds(int32_t ALeft, int32_t ATop, int32_t AWidth, int32_t AHeight) override;
  // With a window, invalidation goes to the window, which paints what waits in the update
  // region; without one it only records it.
  void Invalidate() override;
  void InvalidateRect(const TRect& R) override;

 protected:
  // Makes the window. The base needs a parent with a window and raises EInvalidOperation
  // "Control '<name>' has no parent window" without one; a top-level form overrides it, and a
  // control that never has a window may do nothing.
  virtual void CreateWnd();
  virtual void DestroyWnd();
  // Makes the window inside ParentWnd, or a top-level window for none.
  void CreateWindowHandle(HWND ParentWnd);
  // Shows or hides the window as Visible says.
  virtual void UpdateWindowShowing();
  // Places the aligned controls in Rect, each kind in turn (top, bottom, left, right, then the
  // client filler) and each kind in the order the controls were inserted; Rect shrinks by what
  // each takes.
  virtual void AlignControls(TRect& Rect);
  // Sends Msg to every control inside this one.
  void NotifyControls(uint32_t Msg);

  void WndProc(TMessage& Message) override;
  // Hands a message none of the handlers took to the window's default handling.
  void DefaultHandler(TMessage& Message) override;
  // Paints into the window's surface (or into the context in WParam when there is one) through
  // PaintWindow, then clears the update region.
  virtual void WMPaint(TMessage& Message);
  // Fills the client area of the context in WParam with Color.
  virtual void WMEraseBkgnd(TMessage& Message);
  // The bounds follow the window, and the controls inside are docked again.
  virtual void WMSize(TMessage& Message);
  virtual void WMMove(TMessage& Message);
  // Draws the control on DC; the base draws nothing.
  virtual void PaintWindow(HDC DC);

  void CMFontChanged(TMessage& Message) override;
  void CMBiDiModeChanged(TMessage& Message) override;
  void CMColorChanged(TMessage& Message) override;
  void CMShowHintChanged(TMessage& Message) override;
  void CMVisibleChanged(TMessage& Message) override;
  void CMEnabledChanged(TMessage& Message) override;
  void CMCursorChanged(TMessage& Message) override;

  TPoint GetClientOrigin() const override;

 private:
  friend class TControl;
  void InsertControl(TControl* Control);
  void RemoveControl(TControl* Control);
  void CreateHandle();
  void DestroyHandle();
  // Takes the bounds the window has now, without moving the window again.
  void UpdateBounds();

  // What the window asks of its client.
  TUpdateRegion& GetWindowUpdateRegion() override;
  void WindowHintRequest(TMessage& Move) override;
  // The window of the control beside this one (in the same parent) whose accessible source
  // labels this control's window.
  HWND GetWindowLabel() const override;
  std::string GetWindowHint() const override;

  // What the class keeps, behind one pointer, so that it can change without changing the
  // size of the class.
  struct TPrivate;
  std::unique_ptr<TPrivate> const d;
};

// A windowed control that paints itself: on WM_PAINT its canvas draws on the window's context
// while Paint runs.
class ZORV_PLATFORM_EXPORT TCustomControl : public TWinControl {
  DECLARE_CLASS_INFO()

 public:
  explicit TCustomControl(TComponent* AOwner);
  ~TCustomControl() override;

  // Draws on the context lent with SetHandle or, while the control paints, the window's. Used
  // otherwise, it makes a context of the window, or raises EInvalidOp when there is no window.
  // After a paint it holds no context.
  TCanvas* GetCanvas() const;

 protected:
  // Draws the control on the canvas; the base draws nothing.
  virtual void Paint();
  // Copies onto the canvas what the parent painted behind the control, so that the control
  // shows through where it draws nothing; fills with the control's colour when the parent has
  // no window.
  void PaintParentBackground();
  void PaintWindow(HDC DC) override;
  void DestroyWnd() override;

 private:
  // What the class keeps, behind one pointer, so that it can change without changing the
  // size of the class.
  struct TPrivate;
  std::unique_ptr<TPrivate> const d;
};

}  // namespace zorv
