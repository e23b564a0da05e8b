#pragma once

// Helpers of the graphics tests: bitmaps to draw on, where drawing left ink, and bitmaps in the
// byte layout that resources carry.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Types.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Colors.h"

namespace tests {

using namespace zorv;

// The 16 colours of a 4-bit bitmap's standard palette, in palette order.
inline const TColorRef StandardPalette[16] = {
    RGB(0, 0, 0),       RGB(128, 0, 0),   RGB(0, 128, 0),   RGB(128, 128, 0),
    RGB(0, 0, 128),     RGB(128, 0, 128), RGB(0, 128, 128), RGB(192, 192, 192),
    RGB(128, 128, 128), RGB(255, 0, 0),   RGB(0, 255, 0),   RGB(255, 255, 0),
    RGB(0, 0, 255),     RGB(255, 0, 255), RGB(0, 255, 255), RGB(255, 255, 255)};
constexpr int PaletteFuchsia = 13;

// A Width x Height bitmap filled with Color.
inline std::unique_ptr<TBitmap> FilledBitmap(int32_t Width, int32_t Height, TColor Color) {
  auto Bitmap = std::make_unique<TBitmap>();
  Bitmap->SetSize(Width, Height);
  Bitmap->GetCanvas()->GetBrush()->SetColor(Color);
  Bitmap->GetCanvas()->FillRect({0, 0, Width, Height});
  return Bitmap;
}

// The smallest rectangle holding every pixel that is not Background; empty when there is none.
inline TRect InkBounds(TBitmap& Bitmap, TColor Background) {
  const auto Paper = static_cast<TColor>(ColorToRGB(Background));
  TRect Ink{Bitmap.GetWidth(), Bitmap.GetHeight(), 0, 0};
  for (int32_t Y = 0; Y < Bitmap.GetHeight(); ++Y)
    for (int32_t X = 0; X < Bitmap.GetWidth(); ++X)
      if (Bitmap.GetCanvas()->GetPixel(X, Y) != Paper) {
        Ink.Left = std::min(Ink.Left, X);
        Ink.Top = std::min(Ink.Top, Y);
        Ink.Right = std::max(Ink.Right, X + 1);
        Ink.Bottom = std::max(Ink.Bottom, Y + 1);
      }
  return IsRectEmpty(Ink) ? TRect{} : Ink;
}

// Every logical pixel of Bitmap, row by row.
inline std::vector<TColor> Pixels(TBitmap& Bitmap) {
  std::vector<TColor> Result;
  for (int32_t Y = 0; Y < Bitmap.GetHeight(); ++Y)
    for (int32_t X = 0; X < Bitmap.GetWidth(); ++X)
      Result.push_back(Bitmap.GetCanvas()->GetPixel(X, Y));
  return Result;
}

// Layout choices of an encoded bitmap.
struct TDibOptions {
  bool FileHeader = false;  // a bitmap file rather than a resource
  bool TopDown = false;     // rows stored top row first (a negative height)
};

namespace dib_detail {

inline void Put16(std::vector<uint8_t>& Bytes, uint32_t Value) {
  Bytes.push_back(static_cast<uint8_t>(Value));
  Bytes.push_back(static_cast<uint8_t>(Value >> 8));
}
inline void Put32(std::vector<uint8_t>& Bytes, uint32_t Value) {
  Put16(Bytes, Value & 0xFFFF);
  Put16(Bytes, Value >> 16);
}

}  // namespace dib_detail

// A device-independent bitmap. With 1, 4 or 8 bits per pixel it has the first 2, 16 and 16
// colours of the standard palette and At gives each pixel's palette index; with 24 or 32 bits
// At gives each pixel's colour.
inline std::vector<uint8_t> EncodeDib(int32_t Width, int32_t Height, int BitCount,
                                      const std::function<uint32_t(int32_t X, int32_t Y)>& At,
                                      TDibOptions Options = {}) {
  using namespace dib_detail;
  const bool Paletted = BitCount <= 8;
  const uint32_t Colors = !Paletted ? 0 : BitCount == 1 ? 2 : 16;
  const uint32_t HeadersSize = 40 + Colors * 4;
  const uint32_t Stride = (static_cast<uint32_t>(Width) * BitCount + 31) / 32 * 4;
  std::vector<uint8_t> Bytes;
  if (Options.FileHeader) {
    Bytes = {'B', 'M'};
    Put32(Bytes, 14 + HeadersSize + Stride * Height);
    Put32(Bytes, 0);
    Put32(Bytes, 14 + HeadersSize);
  }
  for (uint32_t Field : {40u, static_cast<uint32_t>(Width),
                         static_cast<uint32_t>(Options.TopDown ? -Height : Height)})
    Put32(Bytes, Field);
  Put16(Bytes, 1);
  Put16(Bytes, static_cast<uint32_t>(BitCount));
  for (uint32_t Field : {0u, Stride * Height, 0u, 0u, Colors, 0u})
    Put32(Bytes, Field);
  for (uint32_t I = 0; I < Colors; ++I)
    Put32(Bytes, (GetRValue(StandardPalette[I]) << 16) | (GetGValue(StandardPalette[I]) << 8) |
                     GetBValue(StandardPalette[I]));
  for (int32_t Row = 0; Row < Height; ++Row) {
    const int32_t Y = Options.TopDown ? Row : Height - 1 - Row;
    std::vector<uint8_t> Line(Stride, 0);
    for (int32_t X = 0; X < Width; ++X) {
      const uint32_t Value = At(X, Y);
      if (Paletted) {
        const int32_t Bit = X * BitCount;
        Line[Bit / 8] |= static_cast<uint8_t>(Value << (8 - BitCount - Bit % 8));
      } else {
        const int32_t Byte = X * BitCount / 8;
        Line[Byte] = GetBValue(Value);
        Line[Byte + 1] = GetGValue(Value);
        Line[Byte + 2] = GetRValue(Value);
      }
    }
    Bytes.insert(Bytes.end(), Line.begin(), Line.end());
  }
  return Bytes;
}

}  // namespace tests
