#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/ZorvPlatformExport.h"
#include "platform/core/Component.h"
#include "platform/core/Events.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Sets.h"
#include "platform/core/Types.h"
#include "platform/graphics/Colors.h"
#include "platform/graphics/Font.h"
#include "platform/windows/Cursors.h"
#include "platform/windows/Messages.h"
#include "platform/windows/UpdateRegion.h"

namespace zorv {

enum TAlign : uint8_t { alNone, alTop, alBottom, alLeft, alRight, alClient };
extern ZORV_PLATFORM_EXPORT const TIdentMap AlignIdents;

enum TMouseButton : uint8_t { mbLeft, mbRight, mbMiddle };
enum TShiftStateItem : uint8_t { ssShift, ssAlt, ssCtrl, ssLeft, ssRight, ssMiddle, ssDouble };
using TShiftState = TSet<TShiftStateItem, uint8_t>;
// The keys and buttons of a mouse message's MK_ flags; Alt, which they leave out, comes from
// the key state.
ZORV_PLATFORM_EXPORT TShiftState KeysToShiftState(WPARAM Keys);

using TMouseEvent = TEvent<TObject*, TMouseButton, TShiftState, int32_t, int32_t>;
using TMouseMoveEvent = TEvent<TObject*, TShiftState, int32_t, int32_t>;

// An operation the control's state does not allow, such as a window without a parent window.
DECLARE_EXCEPTION(EInvalidOperation, Exception);

class TWinControl;

// A visual element: bounds, alignment in its parent, font, reading direction, colour,
// visibility, hint and cursor, the mouse handling every control shares, and one entry point for
// messages that forwards each kind to a virtual handler.
//
// Font, colour, reading direction and ShowHint follow the parent while their Parent... property
// is True: they are taken when the control is placed in a parent and whenever the parent's
// change, and setting one of them directly ends the following.
class ZORV_PLATFORM_EXPORT TControl : public TComponent {
  DECLARE_CLASS_INFO()

 public:
  explicit TControl(TComponent* AOwner);
  ~TControl() override;

  // The windowed control this one sits in; it lists this control among its Controls.
  TWinControl* GetParent() const;
  // Raises EInvalidOperation when the new parent is this control or sits inside it.
  virtual void SetParent(TWinControl* AParent);
  TComponent* GetParentComponent() const override;
  // The form reader places a control in the windowed control whose definition holds it.
  void SetParentComponent(TComponent* Value) override;

  int32_t GetLeft() const;
  void SetLeft(int32_t Value);
  int32_t GetTop() const;
  void SetTop(int32_t Value);
  int32_t GetWidth() const;
  void SetWidth(int32_t Value);
  int32_t GetHeight() const;
  void SetHeight(int32_t Value);
  virtual void SetBounds(int32_t ALeft, int32_t ATop, int32_t AWidth, int32_t AHeight);
  // The client area; a control without a border has its whole size as client area.
  int32_t GetClientWidth() const { return GetClientRect().Right; }
  int32_t GetClientHeight() const { return GetClientRect().Bottom; }
  virtual TRect GetClientRect() const;
  // Converts between the control's client coordinates and the screen's.
  TPoint ClientToScreen(TPoint Point) const;
  TPoint ScreenToClient(TPoint Point) const;

  TAlign GetAlign() const;
  void SetAlign(TAlign Value);

  TFont* GetFont() const;
  void SetFont(const TFont* Value);
  bool GetParentFont() const;
  void SetParentFont(bool Value);

  TBiDiMode GetBiDiMode() const;
  void SetBiDiMode(TBiDiMode Value);
  bool GetParentBiDiMode() const;
  void SetParentBiDiMode(bool Value);
  // Right-to-left tests of the control's own reading direction under the Middle-East flag.
  bool UseRightToLeftAlignment() const;
  bool UseRightToLeftReading() const;
  uint32_t DrawTextBiDiModeFlagsReadingOnly() const;
  // Swaps left and right alignment in right-to-left layout and asks for right-to-left reading.
  uint32_t DrawTextBiDiModeFlags(uint32_t Flags) const;

  TColor GetColor() const;
  void SetColor(TColor Value);
  bool GetParentColor() const;
  void SetParentColor(bool Value);
  bool GetVisible() const;
  void SetVisible(bool Value);
  bool GetEnabled() const;
  void SetEnabled(bool Value);
  const std::string& GetHint() const;
  void SetHint(const std::string& Value);
  // Whether the control shows its hint; the application shows hints only while this is True.
  bool GetShowHint() const;
  void SetShowHint(bool Value);
  bool GetParentShowHint() const;
  void SetParentShowHint(bool Value);
  TCursor GetCursor() const;
  void SetCursor(TCursor Value);
  int32_t GetHelpContext() const;
  void SetHelpContext(int32_t Value);

  // A property that follows the parent is stored only while it does not.
  bool IsBiDiModeStored() const;
  bool IsColorStored() const;
  bool IsFontStored() const;
  bool IsShowHintStored() const;
  // Whether Width and Height are stored; a form stores its client size instead.
  virtual bool IsSizeStored() const { return true; }

  TMouseEvent OnMouseDown;
  TMouseEvent OnMouseUp;
  TMouseMoveEvent OnMouseMove;
  TNotifyEvent OnClick;
  TNotifyEvent OnDblClick;
  // Raise OnClick and OnDblClick; the mouse handling calls them.
  virtual void Click();
  virtual void DblClick();

  // Sends a message straight to the control's message handling and returns its result.
  LRESULT Perform(uint32_t Msg, WPARAM WParam, LPARAM LParam);
  // Asks for the whole control, or one rectangle of it, to be repainted.
  virtual void Invalidate();
  virtual void InvalidateRect(const TRect& R);
  // What waits to be repainted; painting clears it.
  const TUpdateRegion& GetUpdateRegion() const;
  void ValidateAll();

 protected:
  // The one entry point for every message; it forwards by kind to the handlers below, and
  // hands what none of them takes to DefaultHandler. Mouse messages first reach the
  // application's hint handling.
  virtual void WndProc(TMessage& Message);
  virtual void DefaultHandler(TMessage& Message);

  // The inherited mouse handling. A left press remembers a click, which the release completes
  // when it comes inside the client area: OnMouseUp is raised first, then Click. A double
  // click raises OnMouseDown with ssDouble, then DblClick.
  virtual void WMLButtonDown(TMessage& Message);
  virtual void WMLButtonUp(TMessage& Message);
  virtual void WMLButtonDblClk(TMessage& Message);
  virtual void WMRButtonDown(TMessage& Message);
  virtual void WMRButtonUp(TMessage& Message);
  virtual void WMMouseMove(TMessage& Message);
  // Raise OnMouseDown, OnMouseUp and OnMouseMove.
  virtual void MouseDown(TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y);
  virtual void MouseUp(TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y);
  virtual void MouseMove(TShiftState Shift, int32_t X, int32_t Y);

  virtual void CMFontChanged(TMessage& Message);
  virtual void CMBiDiModeChanged(TMessage& Message);
  virtual void CMColorChanged(TMessage& Message);
  virtual void CMShowHintChanged(TMessage& Message);
  virtual void CMVisibleChanged(TMessage& Message);
  virtual void CMEnabledChanged(TMessage& Message);
  virtual void CMCursorChanged(TMessage& Message);
  virtual void CMParentFontChanged(TMessage& Message);
  virtual void CMParentColorChanged(TMessage& Message);
  virtual void CMParentBiDiModeChanged(TMessage& Message);
  virtual void CMParentShowHintChanged(TMessage& Message);
  virtual void CMMouseLeave(TMessage& Message);

  // The screen position of the client area's top-left corner.
  virtual TPoint GetClientOrigin() const;
  // Asks the parent to align its controls again.
  void RequestAlign();

 private:
  // The parent lists and unlists its controls, and its window adds to the update region.
  friend class TWinControl;

  void FontChanged(TObject* Sender);
  void MouseButtonDown(const TMessage& Message, TMouseButton Button, TShiftState Extra);
  void MouseButtonUp(const TMessage& Message, TMouseButton Button);

  // What the class keeps, behind one pointer, so that it can change without changing the
  // size of the class.
  struct TPrivate;
  std::unique_ptr<TPrivate> const d;
};

}  // namespace zorv
