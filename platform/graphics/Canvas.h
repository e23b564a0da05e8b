#pragma once

#include <cstdint>
#include <memory>

#include "platform/ZorvPlatformExport.h"
#include "platform/core/Persistent.h"
#include "platform/core/Types.h"
#include "platform/graphics/Brush.h"
#include "platform/graphics/Colors.h"
#include "platform/graphics/DeviceContext.h"
#include "platform/graphics/Font.h"
#include "platform/graphics/Handles.h"

namespace zorv {

class TBitmap;

// A drawing surface with a font, a brush and a copy mode. The canvas draws through a device
// context: one it makes itself when it first needs one (a bitmap's canvas makes a memory context
// with the bitmap selected), or one it borrows through SetHandle.
class ZORV_PLATFORM_EXPORT TCanvas : public TPersistent {
  DECLARE_CLASS_INFO()

 public:
  TCanvas();
  ~TCanvas() override;
  TCanvas(const TCanvas&) = delete;
  TCanvas& operator=(const TCanvas&) = delete;

  TFont* GetFont() const;
  void SetFont(const TFont* Value);
  TBrush* GetBrush() const;
  void SetBrush(const TBrush* Value);
  // The raster operation of Draw; SRCCOPY by default.
  int32_t GetCopyMode() const;
  void SetCopyMode(int32_t Value);

  // The context the canvas draws on, with the canvas's current font, text colour and brush
  // selected into it. Raises EInvalidOp "Canvas does not allow drawing" for a canvas that has
  // no context and cannot make one.
  HDC GetHandle();
  // Borrows Value, which the caller keeps and frees; a context the canvas made itself is freed
  // first. SetHandle(nullptr) drops the context.
  void SetHandle(HDC Value);
  bool HandleAllocated() const;

  // Fills R with the brush; a clear brush fills nothing.
  void FillRect(const TRect& R);
  // Copies Graphic with its top-left corner at (X, Y), using the copy mode.
  void Draw(int32_t X, int32_t Y, TBitmap* Graphic);
  // The RGB colour at (X, Y), or CLR_INVALID outside the surface.
  TColor GetPixel(int32_t X, int32_t Y);
  void SetPixel(int32_t X, int32_t Y, TColor Color);

 protected:
  // Makes the canvas's own context when it has none; a plain canvas has nothing to draw on.
  virtual void CreateHandle();
  // Gives the canvas a context of its own, which it frees when done with it.
  void AdoptHandle(HDC Value);

 private:
  struct TPrivate;
  std::unique_ptr<TPrivate> const d;
};

}  // namespace zorv
