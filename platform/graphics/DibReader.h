#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/ZorvPlatformExport.h"
#include "platform/core/Exceptions.h"
#include "platform/graphics/Colors.h"

namespace zorv {

// Bitmap data that cannot be read as an image.
DECLARE_EXCEPTION(EInvalidGraphic, Exception);

// A decoded device-independent bitmap: Width x Height colours, the top row first.
struct ZORV_PLATFORM_EXPORT TDibImage {
  int32_t Width = 0;
  int32_t Height = 0;
  std::vector<TColorRef> Pixels;
};

// Decodes a device-independent bitmap as bitmap resources carry it (an information header, the
// palette, the rows), or as a bitmap file (the same after a 14-byte file header): 1, 4 and 8 bits
// per pixel with a palette, or 24 and 32 bits, uncompressed, rows bottom-up or, for a negative
// height, top-down. Raises EInvalidGraphic "Bitmap image is not valid" for anything else.
ZORV_PLATFORM_EXPORT TDibImage ReadDib(std::span<const uint8_t> Bytes);

}  // namespace zorv
