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
  TWinControl* GetParent() const { return FParent; }
  // Raises EInvalidOperation when the new parent is this control or sits inside it.
  virtual void SetParent(TWinControl* AParent);
  TComponent* GetParentComponent() const override;
  // The form reader places a control in the windowed control whose definition holds it.
  void SetParentComponent(TComponent* Value) override;

  int32_t GetLeft() const { return FLeft; }
  void SetLeft(int32_t Value) { SetBounds(Value, FTop, FWidth, FHeight); }
  int32_t GetTop() const { return FTop; }
  void SetTop(int32_t Value) { SetBounds(FLeft, Value, FWidth, FHeight); }
  int32_t GetWidth() const { return FWidth; }
  void SetWidth(int32_t Value) { SetBounds(FLeft, FTop, Value, FHeight); }
  int32_t GetHeight() const { return FHeight; }
  void SetHeight(int32_t Value) { SetBounds(FLeft, FTop, FWidth, Value); }
  virtual void SetBounds(int32_t ALeft, int32_t ATop, int32_t AWidth, int32_t AHeight);
  // The client area; a control without a border has its whole size as client area.
  int32_t GetClientWidth() const { return GetClientRect().Right; }
  int32_t GetClientHeight() const { return GetClientRect().Bottom; }
  virtual TRect GetClientRect() const { return {0, 0, FWidth, FHeight}; }
  // Converts between the control's client coordinates and the screen's.
  TPoint ClientToScreen(TPoint Point) const;
  TPoint ScreenToClient(TPoint Point) const;

  TAlign GetAlign() const { return FAlign; }
  void SetAlign(TAlign Value);

  TFont* GetFont() const { return FFont.get(); }
  void SetFont(const TFont* Value) { FFont->Assign(Value); }
  bool GetParentFont() const { return FParentFont; }
  void SetParentFont(bool Value);

  TBiDiMode GetBiDiMode() const { return FBiDiMode; }
  void SetBiDiMode(TBiDiMode Value);
  bool GetParentBiDiMode() const { return FParentBiDiMode; }
  void SetParentBiDiMode(bool Value);
  // Right-to-left tests of the control's own reading direction under the Middle-East flag.
  bool UseRightToLeftAlignment() const;
  bool UseRightToLeftReading() const;
  uint32_t DrawTextBiDiModeFlagsReadingOnly() const;
  // Swaps left and right alignment in right-to-left layout and asks for right-to-left reading.
  uint32_t DrawTextBiDiModeFlags(uint32_t Flags) const;

  TColor GetColor() const { return FColor; }
  void SetColor(TColor Value);
  bool GetParentColor() const { return FParentColor; }
  void SetParentColor(bool Value);
  bool GetVisible() const { return FVisible; }
  void SetVisible(bool Value);
  bool GetEnabled() const { return FEnabled; }
  void SetEnabled(bool Value);
  const std::string& GetHint() const { return FHint; }
  void SetHint(const std::string& Value) { FHint = Value; }
  // Whether the control shows its hint; the application shows hints only while this is True.
  bool GetShowHint() const { return FShowHint; }
  void SetShowHint(bool Value);
  bool GetParentShowHint() const { return FParentShowHint; }
  void SetParentShowHint(bool Value);
  TCursor GetCursor() const { return FCursor; }
  void SetCursor(TCursor Value);
  int32_t GetHelpContext() const { return FHelpContext; }
  void SetHelpContext(int32_t Value) { FHelpContext = Value; }

  // A property that follows the parent is stored only while it does not.
  bool IsBiDiModeStored() const { return !FParentBiDiMode; }
  bool IsColorStored() const { return !FParentColor; }
  bool IsFontStored() const { return !FParentFont; }
  bool IsShowHintStored() const { return !FParentShowHint; }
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
  const TUpdateRegion& GetUpdateRegion() const { return FUpdateRegion; }
  void ValidateAll() { FUpdateRegion.Clear(); }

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

  TWinControl* FParent = nullptr;
  int32_t FLeft = 0;
  int32_t FTop = 0;
  int32_t FWidth = 0;
  int32_t FHeight = 0;
  TAlign FAlign = alNone;
  std::unique_ptr<TFont> FFont;
  bool FParentFont = true;
  TBiDiMode FBiDiMode = bdLeftToRight;
  bool FParentBiDiMode = true;
  TColor FColor = clWindow;
  bool FParentColor = true;
  bool FVisible = true;
  bool FEnabled = true;
  std::string FHint;
  bool FShowHint = false;
  bool FParentShowHint = true;
  TCursor FCursor = crDefault;
  int32_t FHelpContext = 0;
  // A left press inside the control that a release there will turn into a click.
  bool FClicking = false;
  TUpdateRegion FUpdateRegion;
};

}  // namespace zorv
