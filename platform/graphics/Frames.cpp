#include "platform/graphics/Frames.h"

#include <algorithm>

#include "platform/graphics/Canvas.h"
#include "platform/graphics/DeviceContextPrivate.h"

namespace {

// The grip's ridges lie across the corner pixel at whole distances from it: the line at distance
// K holds the pixels whose steps inwards and upwards from the corner add up to K. Each ridge
// spans four distances: two shadow lines nearest the corner, a highlight line, then a gap. The
// grip keeps its classic size whatever the rectangle; a smaller rectangle cuts it.
constexpr int GripSize = 12;

void DrawSizeGrip(QPainter& Painter, const TRect& R, bool LeftCorner) {
  const TColorRef Highlight = ColorToRGB(clBtnHighlight);
  const TColorRef Shadow = ColorToRGB(clBtnShadow);
  const int Size = std::min({R.Width(), R.Height(), GripSize});
  for (int K = 1; K < Size; ++K) {
    if (K % 4 == 0)
      continue;
    const TColorRef Color = K % 4 == 3 ? Highlight : Shadow;
    for (int Across = 0; Across <= K; ++Across) {
      const int X = LeftCorner ? R.Left + Across : R.Right - 1 - Across;
      const int Y = R.Bottom - 1 - (K - Across);
      FillSolid(Painter, {X, Y, X + 1, Y + 1}, Color);
    }
  }
}

}  // namespace

void Frame3D(TCanvas* Canvas, TRect& R, TColor TopColor, TColor BottomColor, int Width) {
  const TColorRef Top = ColorToRGB(TopColor);
  const TColorRef Bottom = ColorToRGB(BottomColor);
  QPainter Painter;
  const bool Painting = StartPainting(Painter, Canvas->GetHandle());
  for (int I = 0; I < Width; ++I) {
    if (Painting) {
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
  QPainter Painter;
  if (!IsRectEmpty(R) && StartPainting(Painter, DC))
    DrawSizeGrip(Painter, R, State & DFCS_SCROLLSIZEGRIPRIGHT);
  return true;
}
