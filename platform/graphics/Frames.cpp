#include "platform/graphics/Frames.h"

#include <QImage>
#include <algorithm>
#include <map>
#include <tuple>

#include "platform/graphics/Canvas.h"
#include "platform/graphics/qt/DeviceContextPrivate.h"
#include "platform/graphics/qt/QtColors.h"

namespace zorv {

namespace {

// The grip's ridges lie across the corner pixel at whole distances from it: the line at distance
// K holds the pixels whose steps inwards and upwards from the corner add up to K. Each ridge
// spans four distances: two shadow lines nearest the corner, a highlight line, then a gap. The
// grip keeps its classic size whatever the rectangle; a smaller rectangle cuts it.
constexpr int GripSize = 12;

// The ridges of a grip Size pixels square in its corner, on a transparent background.
QImage DrawGripImage(int Size, bool LeftCorner, TColorRef Highlight, TColorRef Shadow) {
  QImage Result(Size, Size, QImage::Format_ARGB32_Premultiplied);
  Result.fill(Qt::transparent);
  for (int K = 1; K < Size; ++K) {
    if (K % 4 == 0)
      continue;
    const QRgb Color = ToQRgb(K % 4 == 3 ? Highlight : Shadow) | 0xFF000000u;
    for (int Across = 0; Across <= K; ++Across)
      Result.setPixel(LeftCorner ? Across : Size - 1 - Across, Size - 1 - (K - Across), Color);
  }
  return Result;
}

// The grip picture, made once for each size, corner and pair of colours: a window repaints its
// grip with every paint of the bar around it.
const QImage& GripImage(int Size, bool LeftCorner, TColorRef Highlight, TColorRef Shadow) {
  using TKey = std::tuple<int, bool, TColorRef, TColorRef>;
  static std::map<TKey, QImage> Images;
  const TKey Key{Size, LeftCorner, Highlight, Shadow};
  auto Found = Images.find(Key);
  if (Found == Images.end()) {
    // Colours change with the palette only, so the few pictures in use stay few.
    if (Images.size() >= 16)
      Images.clear();
    Found = Images.emplace(Key, DrawGripImage(Size, LeftCorner, Highlight, Shadow)).first;
  }
  return Found->second;
}

void DrawSizeGrip(QPainter& Painter, const TRect& R, bool LeftCorner) {
  const int Size = std::min({R.Width(), R.Height(), GripSize});
  if (Size <= 1)
    return;
  const QImage& Grip =
      GripImage(Size, LeftCorner, ColorToRGB(clBtnHighlight), ColorToRGB(clBtnShadow));
  Painter.drawImage(QPoint(LeftCorner ? R.Left : R.Right - Size, R.Bottom - Size), Grip);
}

}  // namespace

void Frame3D(TCanvas* Canvas, TRect& R, TColor TopColor, TColor BottomColor, int Width) {
  const TColorRef Top = ColorToRGB(TopColor);
  const TColorRef Bottom = ColorToRGB(BottomColor);
  const TPainting Painting(Canvas->GetHandle());
  for (int I = 0; I < Width; ++I) {
    if (Painting) {
      QPainter& Painter = *Painting;
      FillSolid(Painter, {R.Left, R.Top, R.Right - 1, R.Top + 1}, Top);
      FillSolid(Painter, {R.Left, R.Top, R.Left + 1, R.Bottom - 1}, Top);
      FillSolid(Painter, {R.Right - 1, R.Top, R.Right, R.Bottom}, Bottom);
      FillSolid(Painter, {R.Left, R.Bottom - 1, R.Right, R.Bottom}, Bottom);
    }
    InflateRect(R, -1, -1);
  }
}

bool DrawFrameControl(HDC DC, const TRect& R, uint32_t Type, uint32_t State) {
  if (Type != DFC_SCROLL || !(State & (DFCS_SCROLLSIZEGRIP | DFCS_SCROLLSIZEGRIPRIGHT)))
    return false;
  if (IsRectEmpty(R))
    return true;
  const TPainting Painting(DC);
  if (Painting)
    DrawSizeGrip(*Painting, R, State & DFCS_SCROLLSIZEGRIPRIGHT);
  return true;
}

}  // namespace zorv
