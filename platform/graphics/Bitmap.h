#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "platform/ZorvPlatformExport.h"
#include "platform/core/Persistent.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/DibReader.h"
#include "platform/graphics/Handles.h"

namespace zorv {

// An off-screen image of 32-bit RGB pixels with a canvas to draw on it. Width and Height are
// logical pixels; the pixels themselves are allocated at the device pixel ratio in effect when
// the bitmap is sized, so that what is drawn is crisp on a high-density screen while every
// coordinate stays logical. A new bitmap is empty (0 x 0); new areas of a resized bitmap are
// white, and what it held before stays at its place.
class ZORV_PLATFORM_EXPORT TBitmap : public TPersistent {
  DECLARE_CLASS_INFO()

 public:
  TBitmap();
  ~TBitmap() override;
  TBitmap(const TBitmap&) = delete;
  TBitmap& operator=(const TBitmap&) = delete;

  int32_t GetWidth() const;
  void SetWidth(int32_t Value);
  int32_t GetHeight() const;
  void SetHeight(int32_t Value);
  // Negative sizes count as 0.
  void SetSize(int32_t AWidth, int32_t AHeight);

  TCanvas* GetCanvas() const;
  HBITMAP GetHandle() const;

  // The device pixels: how many there are per logical pixel, how many in all, and one row of
  // them as $FFRRGGBB values.
  double GetPixelRatio() const;
  int32_t GetDeviceWidth() const;
  int32_t GetDeviceHeight() const;
  const uint32_t* GetScanLine(int32_t Row) const;

  // Replaces the image by the device-independent bitmap in Bytes (see ReadDib), one device
  // pixel per logical pixel; raises EInvalidGraphic and keeps the image when Bytes is not one,
  // and EOutOfResources for an image too large to hold.
  void LoadFromBytes(std::span<const uint8_t> Bytes);

 private:
  struct TPrivate;
  std::unique_ptr<TPrivate> const d;
};

// The device pixels per logical pixel of bitmaps sized from now on: 1 by default; the
// application sets it from its screen at start-up. Raises EInvalidOp for a ratio that is not
// positive.
ZORV_PLATFORM_EXPORT double GetDevicePixelRatio();
ZORV_PLATFORM_EXPORT void SetDevicePixelRatio(double Value);

}  // namespace zorv
