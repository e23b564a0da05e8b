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

TBitmap::TBitmap()
    : FHandle(std::make_unique<TBitmapHandle>()),
      FCanvas(std::make_unique<TBitmapCanvas>(FHandle.get())) {}

TBitmap::~TBitmap() = default;

void TBitmap::SetSize(int32_t AWidth, int32_t AHeight) {
  AWidth = std::max(AWidth, 0);
  AHeight = std::max(AHeight, 0);
  const double Ratio = DevicePixelRatio;
  QImage& Old = FHandle->Image;
  // The same size asked for after the ratio changed still takes new pixels at the new ratio.
  if (AWidth == FWidth && AHeight == FHeight && Old.devicePixelRatio() == Ratio)
    return;
  QImage Image(static_cast<int>(std::lround(AWidth * Ratio)),
               static_cast<int>(std::lround(AHeight * Ratio)), QImage::Format_RGB32);
  Image.setDevicePixelRatio(Ratio);
  if (!Image.isNull()) {
    Image.fill(Qt::white);
    if (!Old.isNull()) {
      QPainter Painter(&Image);
      Painter.drawImage(QPoint(0, 0), Old);
    }
  }
  FHandle->EndBatchPainter();
  Old = std::move(Image);
  FWidth = AWidth;
  FHeight = AHeight;
}

double TBitmap::GetPixelRatio() const {
  return FHandle->Image.devicePixelRatio();
}

int32_t TBitmap::GetDeviceWidth() const {
  return FHandle->Image.width();
}

int32_t TBitmap::GetDeviceHeight() const {
  return FHandle->Image.height();
}

const uint32_t* TBitmap::GetScanLine(int32_t Row) const {
  if (Row < 0 || Row >= GetDeviceHeight())
    throw EListError("Scan line index out of range");
  return reinterpret_cast<const uint32_t*>(FHandle->Image.constScanLine(Row));
}

void TBitmap::LoadFromBytes(std::span<const uint8_t> Bytes) {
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
  FHandle->EndBatchPainter();
  FHandle->Image = std::move(Image);
  FWidth = Dib.Width;
  FHeight = Dib.Height;
}

double GetDevicePixelRatio() {
  return DevicePixelRatio;
}

void SetDevicePixelRatio(double Value) {
  if (!(Value > 0))
    throw EInvalidOp("Invalid device pixel ratio");
  DevicePixelRatio = Value;
}

}  // namespace zorv
