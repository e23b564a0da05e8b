#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/controls/Messages.h"
#include "platform/controls/UpdateRegion.h"
#include "platform/core/Component.h"
#include "platform/core/Types.h"
#include "platform/graphics/Colors.h"
#include "platform/graphics/Font.h"

enum TAlign : uint8_t { alNone, alTop, alBottom, alLeft, alRight, alClient };
extern const TIdentMap AlignIdents;

using TCursor = int16_t;
constexpr TCursor crDefault = 0;
constexpr TCursor crSizeNESW = -6;
constexpr TCursor crSizeNWSE = -8;

// A visual element: bounds, alignment, font, reading direction, colour, visibility, hint and
// cursor, and one entry point for messages that forwards each kind to a virtual handler.
class TControl : public TComponent {
  DECLARE_CLASS_INFO()

 public:
  explicit TControl(TComponent* AOwner);
  ~TControl() override;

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

  TAlign GetAlign() const { return FAlign; }
  void SetAlign(TAlign Value) { FAlign = Value; }

  TFont* GetFont() const { return FFont.get(); }
  void SetFont(const TFont* Value) { FFont->Assign(Value); }
  bool GetParentFont() const { return FParentFont; }
  void SetParentFont(bool Value) { FParentFont = Value; }

  TBiDiMode GetBiDiMode() const { return FBiDiMode; }
  void SetBiDiMode(TBiDiMode Value);
  bool GetParentBiDiMode() const { return FParentBiDiMode; }
  void SetParentBiDiMode(bool Value) { FParentBiDiMode = Value; }
  // Right-to-left tests of the control's own reading direction under the Middle-East flag.
  bool UseRightToLeftAlignment() const;
  bool UseRightToLeftReading() const;
  uint32_t DrawTextBiDiModeFlagsReadingOnly() const;
  // Swaps left and right alignment in right-to-left layout and asks for right-to-left reading.
  uint32_t DrawTextBiDiModeFlags(uint32_t Flags) const;

  TColor GetColor() const { return FColor; }
  void SetColor(TColor Value);
  bool GetParentColor() const { return FParentColor; }
  void SetParentColor(bool Value) { FParentColor = Value; }
  bool GetVisible() const { return FVisible; }
  void SetVisible(bool Value);
  bool GetEnabled() const { return FEnabled; }
  void SetEnabled(bool Value);
  const std::string& GetHint() const { return FHint; }
  void SetHint(const std::string& Value) { FHint = Value; }
  bool GetShowHint() const { return FShowHint; }
  void SetShowHint(bool Value) { FShowHint = Value; }
  bool GetParentShowHint() const { return FParentShowHint; }
  void SetParentShowHint(bool Value) { FParentShowHint = Value; }
  TCursor GetCursor() const { return FCursor; }
  void SetCursor(TCursor Value) { FCursor = Value; }
  int32_t GetHelpContext() const { return FHelpContext; }

  // A property that follows the parent is stored only while it does not.
  bool IsBiDiModeStored() const { return !FParentBiDiMode; }
  bool IsColorStored() const { return !FParentColor; }
  bool IsFontStored() const { return !FParentFont; }
  bool IsShowHintStored() const { return !FParentShowHint; }
  void SetHelpContext(int32_t Value) { FHelpContext = Value; }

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
  // hands what none of them takes to DefaultHandler.
  virtual void WndProc(TMessage& Message);
  virtual void DefaultHandler(TMessage& Message);
  virtual void CMFontChanged(TMessage& Message);
  virtual void CMBiDiModeChanged(TMessage& Message);

 private:
  void FontChanged(TObject* Sender);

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
  TUpdateRegion FUpdateRegion;
};
