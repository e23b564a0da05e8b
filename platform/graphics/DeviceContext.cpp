#include "platform/graphics/DeviceContext.h"

#include <cmath>
#include <utility>

#include "platform/graphics/DeviceContextPrivate.h"
#include "platform/graphics/Font.h"
#include "platform/graphics/FontCache.h"
#include "platform/graphics/QtColors.h"

namespace {

TWindowDCProvider& WindowDCProvider() {
  static TWindowDCProvider Provider;
  return Provider;
}

// A new context holds the framework's default font until a canvas selects its own.
HDC NewContext() {
  static const TFont DefaultFont;
  auto* DC = new TDeviceContext;
  DC->Font = CachedFont(DefaultFont);
  return DC;
}

// The device pixel at the logical point (X, Y) of the target of DC, or none outside it.
std::optional<QPoint> DevicePoint(HDC DC, int32_t X, int32_t Y) {
  if (!DC || !DC->Bitmap)
    return std::nullopt;
  const QImage& Image = DC->Bitmap->Image;
  const double Ratio = Image.devicePixelRatio();
  const QPoint Point(static_cast<int>(std::floor(X * Ratio)),
                     static_cast<int>(std::floor(Y * Ratio)));
  if (!Image.valid(Point))
    return std::nullopt;
  return Point;
}

}  // namespace

bool StartPainting(QPainter& Painter, HDC DC) {
  if (!DC || !DC->Bitmap || DC->Bitmap->Image.isNull())
    return false;
  return Painter.begin(&DC->Bitmap->Image);
}

void FillSolid(QPainter& Painter, const TRect& R, TColorRef Color) {
  if (!IsRectEmpty(R))
    Painter.fillRect(ToQRect(R), ToQColor(Color));
}

HDC GetDC(HWND Wnd) {
  if (!Wnd)
    return NewContext();
  const TWindowDCProvider& Provider = WindowDCProvider();
  return Provider ? Provider(Wnd) : nullptr;
}

int ReleaseDC(HWND, HDC DC) {
  return DeleteDC(DC) ? 1 : 0;
}

HDC CreateCompatibleDC(HDC) {
  return NewContext();
}

bool DeleteDC(HDC DC) {
  if (!DC)
    return false;
  delete DC;
  return true;
}

HBITMAP SelectObject(HDC DC, HBITMAP Bitmap) {
  if (!DC)
    return nullptr;
  return std::exchange(DC->Bitmap, Bitmap);
}

bool BitBlt(HDC Dest, int32_t X, int32_t Y, int32_t W, int32_t H, HDC Src, int32_t SX, int32_t SY,
            uint32_t Rop) {
  if (Rop != SRCCOPY || W <= 0 || H <= 0 || !Src || !Src->Bitmap)
    return false;
  const QImage& Source = Src->Bitmap->Image;
  const double Ratio = Source.devicePixelRatio();
  // The area is copied out first, so that a context can also copy within its own bitmap.
  const QImage Area = Source.copy(QRectF(SX * Ratio, SY * Ratio, W * Ratio, H * Ratio).toRect());
  QPainter Painter;
  if (!StartPainting(Painter, Dest))
    return false;
  Painter.setCompositionMode(QPainter::CompositionMode_Source);
  Painter.drawImage(QRect(X, Y, W, H), Area);
  return true;
}

TColorRef GetPixel(HDC DC, int32_t X, int32_t Y) {
  const auto Point = DevicePoint(DC, X, Y);
  return Point ? ToColorRef(DC->Bitmap->Image.pixel(*Point)) : CLR_INVALID;
}

TColorRef SetPixel(HDC DC, int32_t X, int32_t Y, TColorRef Color) {
  QPainter Painter;
  if (!DevicePoint(DC, X, Y) || !StartPainting(Painter, DC))
    return CLR_INVALID;
  FillSolid(Painter, {X, Y, X + 1, Y + 1}, Color);
  return Color;
}

void SetWindowDCProvider(TWindowDCProvider Provider) {
  WindowDCProvider() = std::move(Provider);
}
