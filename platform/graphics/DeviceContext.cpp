#include "platform/graphics/DeviceContext.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#include "platform/graphics/Font.h"
#include "platform/graphics/qt/DeviceContextPrivate.h"
#include "platform/graphics/qt/FontCache.h"
#include "platform/graphics/qt/QtColors.h"

namespace zorv {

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

void RestoreBatchClip(QPainter& Painter, const TBitmapHandle& Bitmap) {
  if (Bitmap.BatchClip)
    Painter.setClipRect(*Bitmap.BatchClip);
  else
    Painter.setClipping(false);
}

}  // namespace

TPainting::TPainting(HDC DC) {
  if (!DC || !DC->Bitmap || DC->Bitmap->Image.isNull())
    return;
  TBitmapHandle& Bitmap = *DC->Bitmap;
  if (Bitmap.Batches == 0) {
    if (FOwn.begin(&Bitmap.Image))
      FPainter = &FOwn;
    return;
  }
  if (!Bitmap.BatchPainter) {
    Bitmap.BatchPainter = std::make_unique<QPainter>(&Bitmap.Image);
    RestoreBatchClip(*Bitmap.BatchPainter, Bitmap);
  }
  if (Bitmap.BatchPainter->isActive()) {
    FPainter = Bitmap.BatchPainter.get();
    FShared = &Bitmap;
  }
}

TPainting::~TPainting() {
  if (!FShared)
    return;
  if (FClipped)
    RestoreBatchClip(*FPainter, *FShared);
  FPainter->setCompositionMode(QPainter::CompositionMode_SourceOver);
  FPainter->setRenderHints(QPainter::RenderHints());
}

void TPainting::ClipTo(const TRect& R) {
  FPainter->setClipRect(ToQRect(R), Qt::IntersectClip);
  FClipped = true;
}

void BeginDrawingBatch(HDC DC, const TRect* Clip) {
  if (!DC || !DC->Bitmap)
    return;
  TBitmapHandle& Bitmap = *DC->Bitmap;
  // Only the outermost batch sets the area: an inner one draws inside what it was given.
  if (Bitmap.Batches++ == 0 && Clip)
    Bitmap.BatchClip = ToQRect(*Clip);
}

void EndDrawingBatch(HDC DC) {
  if (!DC || !DC->Bitmap || DC->Bitmap->Batches == 0)
    return;
  if (--DC->Bitmap->Batches == 0) {
    DC->Bitmap->EndBatchPainter();
    DC->Bitmap->BatchClip.reset();
  }
}

namespace {

// Fills R straight into the pixels of an image that Painter draws on at one device pixel per
// logical pixel, inside the painter's clip: the same pixels QPainter::fillRect gives for an
// opaque colour at a fraction of its cost, which counts for the many thin rectangles of frames
// and grips. The framework clips only to rectangles, so the clip is its bounding rectangle.
// False when Painter's target is anything else.
bool FillPixels(QPainter& Painter, const TRect& R, TColorRef Color) {
  QPaintDevice* Device = Painter.device();
  if (!Device || Device->devType() != QInternal::Image || !Painter.transform().isIdentity())
    return false;
  QRect Area = ToQRect(R);
  if (Painter.hasClipping())
    Area &= Painter.clipBoundingRect().toAlignedRect();
  auto* Image = static_cast<QImage*>(Device);
  const QImage::Format Format = Image->format();
  const bool Opaque32 = Format == QImage::Format_RGB32 || Format == QImage::Format_ARGB32 ||
                        Format == QImage::Format_ARGB32_Premultiplied;
  // A shared image would be copied by writing to it, away from the painter's pixels.
  if (!Opaque32 || Image->devicePixelRatio() != 1.0 || !Image->isDetached())
    return false;
  Area &= Image->rect();
  if (Area.isEmpty())
    return true;
  const QRgb Pixel = ToQRgb(Color) | 0xFF000000u;
  const qsizetype Stride = Image->bytesPerLine();
  uchar* Row = Image->bits() + Area.top() * Stride + Area.left() * qsizetype{sizeof(QRgb)};
  for (int Y = Area.top(); Y <= Area.bottom(); ++Y, Row += Stride)
    std::fill_n(reinterpret_cast<QRgb*>(Row), Area.width(), Pixel);
  return true;
}

}  // namespace

void FillSolid(QPainter& Painter, const TRect& R, TColorRef Color) {
  if (!IsRectEmpty(R) && !FillPixels(Painter, R, Color))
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

namespace {

// Copies Area of Source to the same area of Target row by row: what drawing it with the Source
// composition mode gives between two images of one 32-bit format and pixel ratio, at a fraction
// of the cost of setting up a painter. False when the images are anything else, or when Target
// is being drawn on by a batch.
bool CopyPixelRows(const QImage& Source, QRect Area, TBitmapHandle& Target, QPoint At) {
  QImage& Image = Target.Image;
  if (Target.Batches > 0 || Image.format() != Source.format() || Image.depth() != 32 ||
      Image.devicePixelRatio() != Source.devicePixelRatio() || !Image.isDetached())
    return false;
  // Both rectangles are cut to what lies inside both images, each pixel keeping its place.
  const QRect InSource = Area & Source.rect();
  At += InSource.topLeft() - Area.topLeft();
  Area = InSource;
  const QRect Destination = QRect(At, Area.size()) & Image.rect();
  Area = QRect(Area.topLeft() + (Destination.topLeft() - At), Destination.size());
  const qsizetype RowBytes = qsizetype{Area.width()} * 4;
  for (int Row = 0; Row < Area.height(); ++Row)
    std::memcpy(Image.scanLine(Destination.top() + Row) + qsizetype{Destination.left()} * 4,
                Source.constScanLine(Area.top() + Row) + qsizetype{Area.left()} * 4,
                static_cast<size_t>(RowBytes));
  return true;
}

}  // namespace

bool BitBlt(HDC Dest, int32_t X, int32_t Y, int32_t W, int32_t H, HDC Src, int32_t SX, int32_t SY,
            uint32_t Rop) {
  if (Rop != SRCCOPY || W <= 0 || H <= 0 || !Src || !Src->Bitmap)
    return false;
  const QImage& Source = Src->Bitmap->Image;
  const double Ratio = Source.devicePixelRatio();
  const QRect Area = QRectF(SX * Ratio, SY * Ratio, W * Ratio, H * Ratio).toRect();
  // At a whole pixel ratio every logical rectangle covers whole device pixels.
  const bool WholeRatio = Ratio == std::floor(Ratio);
  if (WholeRatio && Dest && Dest->Bitmap && Dest->Bitmap != Src->Bitmap &&
      CopyPixelRows(Source, Area, *Dest->Bitmap,
                    QPoint(static_cast<int>(X * Ratio), static_cast<int>(Y * Ratio))))
    return true;
  TPainting Painting(Dest);
  if (!Painting)
    return false;
  QPainter& Painter = *Painting;
  Painter.setCompositionMode(QPainter::CompositionMode_Source);
  // Within one bitmap the area is copied out first, since source and target may overlap.
  if (Dest->Bitmap == Src->Bitmap)
    Painter.drawImage(QRect(X, Y, W, H), Source.copy(Area));
  else
    Painter.drawImage(QRect(X, Y, W, H), Source, Area);
  return true;
}

TColorRef GetPixel(HDC DC, int32_t X, int32_t Y) {
  const auto Point = DevicePoint(DC, X, Y);
  return Point ? ToColorRef(DC->Bitmap->Image.pixel(*Point)) : CLR_INVALID;
}

TColorRef SetPixel(HDC DC, int32_t X, int32_t Y, TColorRef Color) {
  if (!DevicePoint(DC, X, Y))
    return CLR_INVALID;
  TPainting Painting(DC);
  if (!Painting)
    return CLR_INVALID;
  FillSolid(*Painting, {X, Y, X + 1, Y + 1}, Color);
  return Color;
}

void SetWindowDCProvider(TWindowDCProvider Provider) {
  WindowDCProvider() = std::move(Provider);
}

}  // namespace zorv
