#pragma once

// Private to the framework's sources: what the drawing handles hold, and the painting helpers
// that the drawing calls share.

#include <QFont>
#include <QImage>
#include <QPainter>
#include <optional>

#include "platform/core/Types.h"
#include "platform/graphics/Colors.h"
#include "platform/graphics/Handles.h"

// The pixels of a bitmap. The bitmap keeps one handle for its life and replaces the image in it
// when it is resized, so contexts that have the bitmap selected keep drawing on it.
struct TBitmapHandle {
  QImage Image;
};

// A device context. It draws on the bitmap selected into it; the screen context has none. A
// window context, made by the controls layer, has the window's surface as its bitmap.
struct TDeviceContext {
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

// Begins Painter on the target of DC in logical coordinates; false when DC has nothing to
// draw on.
bool StartPainting(QPainter& Painter, HDC DC);
// Fills R with Color; an empty or inverted R fills nothing.
void FillSolid(QPainter& Painter, const TRect& R, TColorRef Color);
