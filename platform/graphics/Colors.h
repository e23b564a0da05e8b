#pragma once

#include <cstdint>

#include "platform/ZorvPlatformExport.h"
#include "platform/core/TypInfo.h"

namespace zorv {

// A colour: $00BBGGRR for an RGB value, or clSystemColor plus a system colour index for a
// colour that follows the desktop theme.
using TColor = int32_t;

constexpr TColor clSystemColor = static_cast<TColor>(0xFF000000u);
constexpr TColor SystemColor(int Index) {
  return clSystemColor | Index;
}
constexpr bool IsSystemColor(TColor Color) {
  return (Color & clSystemColor) == clSystemColor;
}

constexpr TColor clScrollBar = SystemColor(0);
constexpr TColor clBackground = SystemColor(1);
constexpr TColor clActiveCaption = SystemColor(2);
constexpr TColor clInactiveCaption = SystemColor(3);
constexpr TColor clMenu = SystemColor(4);
constexpr TColor clWindow = SystemColor(5);
constexpr TColor clWindowFrame = SystemColor(6);
constexpr TColor clMenuText = SystemColor(7);
constexpr TColor clWindowText = SystemColor(8);
constexpr TColor clCaptionText = SystemColor(9);
constexpr TColor clActiveBorder = SystemColor(10);
constexpr TColor clInactiveBorder = SystemColor(11);
constexpr TColor clAppWorkSpace = SystemColor(12);
constexpr TColor clHighlight = SystemColor(13);
constexpr TColor clHighlightText = SystemColor(14);
constexpr TColor clBtnFace = SystemColor(15);
constexpr TColor clBtnShadow = SystemColor(16);
constexpr TColor clGrayText = SystemColor(17);
constexpr TColor clBtnText = SystemColor(18);
constexpr TColor clInactiveCaptionText = SystemColor(19);
constexpr TColor clBtnHighlight = SystemColor(20);
constexpr TColor cl3DDkShadow = SystemColor(21);
constexpr TColor cl3DLight = SystemColor(22);
constexpr TColor clInfoText = SystemColor(23);
constexpr TColor clInfoBk = SystemColor(24);

constexpr TColor clBlack = 0x000000;
constexpr TColor clMaroon = 0x000080;
constexpr TColor clGreen = 0x008000;
constexpr TColor clOlive = 0x008080;
constexpr TColor clNavy = 0x800000;
constexpr TColor clPurple = 0x800080;
constexpr TColor clTeal = 0x808000;
constexpr TColor clGray = 0x808080;
constexpr TColor clSilver = 0xC0C0C0;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clLime = 0x00FF00;
constexpr TColor clYellow = 0x00FFFF;
constexpr TColor clBlue = 0xFF0000;
constexpr TColor clFuchsia = 0xFF00FF;
constexpr TColor clAqua = 0xFFFF00;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clNone = 0x1FFFFFFF;
constexpr TColor clDefault = 0x20000000;

// The names under which colours are stored in form definitions.
extern ZORV_PLATFORM_EXPORT const TIdentMap ColorIdents;

// An RGB value as drawing calls take it: $00BBGGRR, never a system colour.
using TColorRef = uint32_t;

constexpr TColorRef RGB(uint8_t R, uint8_t G, uint8_t B) {
  return TColorRef{R} | (TColorRef{G} << 8) | (TColorRef{B} << 16);
}
constexpr uint8_t GetRValue(TColorRef Color) {
  return static_cast<uint8_t>(Color);
}
constexpr uint8_t GetGValue(TColorRef Color) {
  return static_cast<uint8_t>(Color >> 8);
}
constexpr uint8_t GetBValue(TColorRef Color) {
  return static_cast<uint8_t>(Color >> 16);
}

// The RGB value of Color. A system colour is read from the application palette, so whatever
// draws with it follows the desktop theme, dark themes included; any other value passes through
// unchanged. An unknown system colour index gives black.
ZORV_PLATFORM_EXPORT TColorRef ColorToRGB(TColor Color);
// Changes the system colour Color for the whole application, as a new desktop theme does, and
// with it the system colours drawn from the same palette colour; false when Color is not a
// known system colour.
ZORV_PLATFORM_EXPORT bool SetSysColor(TColor Color, TColorRef Value);

}  // namespace zorv
