#pragma once

// Private to the framework's sources: what the drawing handles hold, and the painting helpers
// that the drawing calls share.

#include <QFont>
#include <QImage>
#include <QPainter>
#include <memory>
#include <optional>

#include "platform/ZorvPlatformExport.h"
#include "platform/core/Types.h"
#include "platform/graphics/Colors.h"
#include "platform/graphics/Handles.h"

namespace zorv {

// The pixels of a bitmap. The bitmap keeps one handle for its life and replaces the image in it
// when it is resized, so contexts that have the bitmap selected keep drawing on it.
struct ZORV_PLATFORM_EXPORT TBitmapHandle {
  QImage Image;
  // While a drawing batch is open: how many, and the painter the drawing calls share, begun on
  // the first call. Whoever replaces Image ends the painter first (EndBatchPainter); the next
  // call of the batch begins a new one on the new image.
  int Batches = 0;
  std::unique_ptr<QPainter> BatchPainter;
  // The area, in logical pixels, the calls of the open batch draw inside; none when they may
  // draw anywhere. Calls that clip themselves clip within it.
  std::optional<QRect> BatchClip;

  void EndBatchPainter() { BatchPainter.reset(); }
};

// A device context. It draws on the bitmap selected into it; the screen context has none. A
// window context, made by the controls layer, has the window's surface as its bitmap.
struct ZORV_PLATFORM_EXPORT TDeviceContext {
  HBITMAP Bitmap = nullptr;
  QFont Font;
  TColorRef TextColor = RGB(0, 0, 0);
  // The background mode: unless transparent, text first fills its cell with BkColor.
  bool Transparent = false;
  TColorRef BkColor = RGB(255, 255, 255);
  // The brush fills use; none for a clear brush, which fills nothing.
  std::optional<TColorRef> Brush = RGB(255, 255, 255);
};

inline QRect ToQRect(const TRect& R) {
  return QRect(R.Left, R.Top, R.Width(), R.Height());
}

// The painter of one drawing call on the target of DC, in logical coordinates: the shared
// painter of an open drawing batch (clipped to the batch's area; the clip, composition mode and
// render hints the call set are put back when it ends), or else a painter of the call's own.
// False when DC has nothing to draw on. A call clips itself with ClipTo, which keeps it inside
// the batch's area too.
class ZORV_PLATFORM_EXPORT TPainting {
 public:
  explicit TPainting(HDC DC);
  ~TPainting();
  TPainting(const TPainting&) = delete;
  TPainting& operator=(const TPainting&) = delete;

  explicit operator bool() const { return FPainter != nullptr; }
  QPainter& operator*() const { return *FPainter; }
  // Draws only inside R from now on (and inside the clip there was).
  void ClipTo(const TRect& R);

 private:
  QPainter FOwn;
  QPainter* FPainter = nullptr;
  const TBitmapHandle* FShared = nullptr;
  bool FClipped = false;
};
// Fills R with Color inside the painter's clip; an empty or inverted R fills nothing.
ZORV_PLATFORM_EXPORT void FillSolid(QPainter& Painter, const TRect& R, TColorRef Color);

}  // namespace zorv
