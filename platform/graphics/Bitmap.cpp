/*
 * Keeps a bitmap as a QImage inside a handle that its canvas and device contexts share, next to a
 * width and height in logical pixels. SetSize and LoadFromBytes both build a complete new image
 * first, then end any batch painter, swap the image in and record the size. Drawing goes through
 * the canvas, whose memory context points at the same handle, so it sees the new pixels without
 * being told.
 */
#include "platform/graphics/Bitmap.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Exceptions.h"
#include "platform/core/TypInfo.h"
#include "platform/graphics/qt/DeviceContextPrivate.h"
#include "platform/graphics/qt/QtColors.h"

namespace zorv {

namespace {

double DevicePixelRatio = 1;

// A bitmap's canvas draws through a memory context with the bitmap selected, made on first use.
class TBitmapCanvas : public TCanvas {
 public:
  explicit TBitmapCanvas(HBITMAP Bitmap) : FBitmap(Bitmap) {}

 protected:
  // Runs from TCanvas::GetHandle when there is no context. The adopted context is freed by the
  // canvas, while the bitmap handle stays the property of TBitmap.
  void CreateHandle() override {
    HDC DC = CreateCompatibleDC(nullptr);
    SelectObject(DC, FBitmap);
    AdoptHandle(DC);
  }

 private:
  HBITMAP FBitmap;
};

}  // namespace

const TClassInfo& TBitmap::StaticClassInfo() {
  static const TClassInfo Info{.Name = "TBitmap", .Parent = &TPersistent::StaticClassInfo()};
  return Info;
}

struct TBitmap::TPrivate {
  // The canvas draws on the handle's pixels: the handle is made before it and freed after it.
  TBitmapHandle FHandle;
  TBitmapCanvas FCanvas{&FHandle};
  int32_t FWidth = 0;
  int32_t FHeight = 0;
};

TBitmap::TBitmap() : d(std::make_unique<TPrivate>()) {}

TBitmap::~TBitmap() = default;

int32_t TBitmap::GetWidth() const {
  return d->FWidth;
}

void TBitmap::SetWidth(int32_t Value) {
  SetSize(Value, d->FHeight);
}

int32_t TBitmap::GetHeight() const {
  return d->FHeight;
}

void TBitmap::SetHeight(int32_t Value) {
  SetSize(d->FWidth, Value);
}

TCanvas* TBitmap::GetCanvas() const {
  return &d->FCanvas;
}

HBITMAP TBitmap::GetHandle() const {
  return &d->FHandle;
}

void TBitmap::SetSize(int32_t AWidth, int32_t AHeight) {
  AWidth = std::max(AWidth, 0);
  AHeight = std::max(AHeight, 0);
  const double Ratio = DevicePixelRatio;
  QImage& Old = d->FHandle.Image;
  // The same size asked for after the ratio changed still takes new pixels at the new ratio.
  if (AWidth == d->FWidth && AHeight == d->FHeight && Old.devicePixelRatio() == Ratio)
    return;
  // Sizes are rounded to whole device pixels: a width of 3 at ratio 1.5 gives 4.5, hence 5. If
  // either side is 0 the image is null, yet the logical sizes are still recorded, so SetWidth(10)
  // followed by SetHeight(5) on a new bitmap ends at 10 x 5.
  QImage Image(static_cast<int>(std::lround(AWidth * Ratio)),
               static_cast<int>(std::lround(AHeight * Ratio)), QImage::Format_RGB32);
  Image.setDevicePixelRatio(Ratio);
  if (!Image.isNull()) {
    Image.fill(Qt::white);
    if (!Old.isNull()) {
      QPainter Painter(&Image);
      // Both images carry their own ratio, so the old content keeps its logical place and size
      // even when the ratio has changed.
      Painter.drawImage(QPoint(0, 0), Old);
    }
  }
  // A batch painter is bound to the old image and has to end before that image goes; TPainting
  // makes another when the batch draws again.
  d->FHandle.EndBatchPainter();
  Old = std::move(Image);
  d->FWidth = AWidth;
  d->FHeight = AHeight;
}

double TBitmap::GetPixelRatio() const {
  return d->FHandle.Image.devicePixelRatio();
}

int32_t TBitmap::GetDeviceWidth() const {
  return d->FHandle.Image.width();
}

int32_t TBitmap::GetDeviceHeight() const {
  return d->FHandle.Image.height();
}

const uint32_t* TBitmap::GetScanLine(int32_t Row) const {
  // Row counts device rows: a height of 10 at ratio 2 allows 0 to 19, and an empty bitmap allows
  // none.
  if (Row < 0 || Row >= GetDeviceHeight())
    throw EListError("Scan line index out of range");
  return reinterpret_cast<const uint32_t*>(d->FHandle.Image.constScanLine(Row));
}

void TBitmap::LoadFromBytes(std::span<const uint8_t> Bytes) {
  // Whatever can raise comes before the first change to the bitmap, so a failed load leaves it as
  // it was.
  const TDibImage Dib = ReadDib(Bytes);
  QImage Image(Dib.Width, Dib.Height, QImage::Format_RGB32);
  if (Image.isNull())
    throw EOutOfResources("Bitmap too large");
  auto Pixel = Dib.Pixels.begin();
  for (int Y = 0; Y < Dib.Height; ++Y) {
    auto* Line = reinterpret_cast<QRgb*>(Image.scanLine(Y));
    for (int X = 0; X < Dib.Width; ++X)
      Line[X] = ToQRgb(*Pixel++);
  }
  d->FHandle.EndBatchPainter();
  d->FHandle.Image = std::move(Image);
  d->FWidth = Dib.Width;
  d->FHeight = Dib.Height;
}

double GetDevicePixelRatio() {
  return DevicePixelRatio;
}

void SetDevicePixelRatio(double Value) {
  // Written as a negation so that NaN, which fails every comparison, is refused too.
  if (!(Value > 0))
    throw EInvalidOp("Invalid device pixel ratio");
  DevicePixelRatio = Value;
}

}  // namespace zorv
