#pragma once

#include <cstdint>
#include <functional>

#include "platform/ZorvPlatformExport.h"
#include "platform/core/Types.h"
#include "platform/graphics/Colors.h"
#include "platform/graphics/Handles.h"

namespace zorv {

// Device contexts: what drawing calls draw on. A context carries its target (a bitmap selected
// into it, or nothing for the screen context that only measures) and the font, text colour,
// background mode and brush that a canvas selects into it. Coordinates are logical pixels
// whatever the device pixel ratio of the target.

// The raster operation of BitBlt that copies the source as it is.
constexpr uint32_t SRCCOPY = 0x00CC0020;
// What GetPixel and SetPixel give for a point outside the target.
constexpr TColorRef CLR_INVALID = 0xFFFFFFFF;

// A context of the window Wnd, given back with ReleaseDC. GetDC(nullptr) gives a context of the
// screen: it measures text but draws nothing.
ZORV_PLATFORM_EXPORT HDC GetDC(HWND Wnd);
ZORV_PLATFORM_EXPORT int ReleaseDC(HWND Wnd, HDC DC);
// A memory context with no bitmap selected yet, freed with DeleteDC. All memory contexts are
// alike, so Reference only mirrors the usual call.
ZORV_PLATFORM_EXPORT HDC CreateCompatibleDC(HDC Reference);
ZORV_PLATFORM_EXPORT bool DeleteDC(HDC DC);
// Selects Bitmap into a memory context and returns the bitmap selected before (none at first),
// so that the caller can put it back.
ZORV_PLATFORM_EXPORT HBITMAP SelectObject(HDC DC, HBITMAP Bitmap);
// Copies the W x H area at (SX, SY) of Src to (X, Y) of Dest. Only SRCCOPY is supported; false
// for another operation or when either context has nothing to copy from or to.
ZORV_PLATFORM_EXPORT bool BitBlt(HDC Dest, int32_t X, int32_t Y, int32_t W, int32_t H, HDC Src,
                                 int32_t SX, int32_t SY, uint32_t Rop);
ZORV_PLATFORM_EXPORT TColorRef GetPixel(HDC DC, int32_t X, int32_t Y);
// Sets one logical pixel (all the device pixels it covers) and returns the colour set.
ZORV_PLATFORM_EXPORT TColorRef SetPixel(HDC DC, int32_t X, int32_t Y, TColorRef Color);

// A drawing batch on the bitmap selected into DC: from BeginDrawingBatch to the matching
// EndDrawingBatch the drawing calls on that bitmap share one painter instead of setting one up
// each, and draw only inside Clip when one is given (what a partial repaint draws in). Batches
// nest; an inner batch keeps the outer one's clip. The bitmap must stay selected in DC until the
// batch ends.
ZORV_PLATFORM_EXPORT void BeginDrawingBatch(HDC DC, const TRect* Clip = nullptr);
ZORV_PLATFORM_EXPORT void EndDrawingBatch(HDC DC);

// Keeps a drawing batch open for the life of the scope.
class ZORV_PLATFORM_EXPORT TDrawingBatch {
 public:
  explicit TDrawingBatch(HDC DC, const TRect* Clip = nullptr) : FDC(DC) {
    BeginDrawingBatch(FDC, Clip);
  }
  ~TDrawingBatch() { EndDrawingBatch(FDC); }
  TDrawingBatch(const TDrawingBatch&) = delete;
  TDrawingBatch& operator=(const TDrawingBatch&) = delete;

 private:
  const HDC FDC;
};

// Windows belong to the controls layer, which installs how a window's context is made (a
// context with the window's surface as its bitmap). Until one is installed GetDC of a window
// gives none. The context made is the caller's, released with ReleaseDC.
using TWindowDCProvider = std::function<HDC(HWND)>;
ZORV_PLATFORM_EXPORT void SetWindowDCProvider(TWindowDCProvider Provider);

}  // namespace zorv
