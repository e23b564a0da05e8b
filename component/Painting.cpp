#include "component/private/Painting.h"

#include <cmath>

#include "component/PanelItem.h"
#include "component/SimplePanel.h"
#include "component/private/Geometry.h"
#include "component/private/PanelItemAccess.h"
#include "component/private/PanelStyles.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Font.h"
#include "platform/graphics/Frames.h"
#include "platform/graphics/ImageList.h"
#include "platform/windows/StyledDrawing.h"

namespace zorv {

namespace {

// The block width is this factor of the inner height: the extended value nearest to 0.6666.
constexpr long double BlockWidthFactor = 0.6666L;
constexpr int32_t BlockGap = 2;

// Fills Area with the button face and draws the blocks of Percent inside its 1-pixel margin.
void DrawProgressBlocks(TCanvas* Canvas, TRect Area, int32_t Percent) {
  Canvas->GetBrush()->SetColor(clBtnFace);
  Canvas->FillRect(Area);
  InflateRect(Area, -1, -1);
  const int32_t Height = Area.Bottom - Area.Top;
  const TProgressBlocks Blocks = CalcProgressBlocks(Area.Right - Area.Left, Height, Percent);
  const int32_t Step = Blocks.BlockWidth + BlockGap;
  Canvas->GetBrush()->SetColor(clHighlight);
  for (int64_t K = 0; K < Blocks.Count; ++K) {
    const int64_t Left = Area.Left + K * Step;
    // Every block from the one that starts at the inner right edge on draws nothing.
    if (Left >= Area.Right)
      break;
    TRect Block{static_cast<int32_t>(Left), Area.Top,
                static_cast<int32_t>(Left + Blocks.BlockWidth), Area.Top + Height};
    if (Area.Right < Block.Right)
      Block.Right = Area.Right - 1;
    if (Block.Right > Block.Left)
      Canvas->FillRect(Block);
  }
}

}  // namespace

TProgressBlocks CalcProgressBlocks(int32_t InnerWidth, int32_t InnerHeight, int32_t Percent) {
  const auto BlockWidth =
      static_cast<int32_t>(std::lrint(static_cast<long double>(InnerHeight) * BlockWidthFactor));
  // A bevelled area only a few pixels high has no room for blocks.
  if (InnerHeight <= 0)
    return {BlockWidth, 0};
  const long double Slots =
      static_cast<long double>(InnerWidth - 1) / static_cast<long double>(BlockWidth + BlockGap) +
      1.0L;
  const long double Count = static_cast<long double>(Percent) * (Slots / 100.0L);
  return {BlockWidth, static_cast<int64_t>(std::trunc(Count))};
}

void DrawBevel(TCanvas* Canvas, TRect& R, TPanelBevel Bevel, HWND StyledWindow) {
  if (StyledWindow && Bevel != pbNone) {
    DrawStyledStatusBarItem(StyledWindow, Canvas->GetHandle(), R);
    InflateRect(R, -1, -1);
    return;
  }
  switch (Bevel) {
    case pbLowered:
      Frame3D(Canvas, R, clBtnShadow, clBtnHighlight, 1);
      break;
    case pbRaised:
      Frame3D(Canvas, R, clBtnHighlight, clBtnShadow, 1);
      break;
    default:
      InflateRect(R, -1, -1);
  }
}

void DrawImage(TCanvas* Canvas, TRect& R, const TCustomImageList* ImageList, int32_t Index,
               bool Enabled, bool RightToLeft) {
  const TRect Image = CalcImageRect(R, ImageList->GetWidth(), ImageList->GetHeight(), RightToLeft);
  ImageList->Draw(Canvas, Image.Left, Image.Top, Index, Enabled);
  const int32_t Room = Image.Right - Image.Left + 2;
  R.Right -= Room;
  if (!RightToLeft)
    OffsetRect(R, Room, 0);
}

void DrawProgress(TCanvas* Canvas, TRect R, int32_t Percent, HWND StyledWindow) {
  if (R.Right - R.Left <= 0 || R.Bottom - R.Top <= 0)
    return;
  if (StyledWindow) {
    DrawStyledProgressBar(StyledWindow, Canvas->GetHandle(), R, Percent);
    return;
  }
  // The blocks are drawn straight onto the canvas, with its brush put back afterwards: the
  // grip area is filled with the brush the panels leave.
  TBrush* Brush = Canvas->GetBrush();
  const TColor Color = Brush->GetColor();
  const TBrushStyle Style = Brush->GetStyle();
  DrawProgressBlocks(Canvas, R, Percent);
  Brush->SetColor(Color);
  Brush->SetStyle(Style);
}

void PaintPanelFace(TCanvas* Canvas, TRect R, const TPanelFace& Face) {
  DrawBevel(Canvas, R, Face.Bevel, Face.StyledWindow);
  RulesOf(Face.Style).Painter.Paint(Canvas, R, Face);
}

void PaintFaceText(TCanvas* Canvas, TRect R, const TPanelFace& Face) {
  if (Face.Panel)
    TPanelItemAccess::PaintText(*Face.Panel, Canvas, R);
  else
    Face.SimplePanel->PaintText(Canvas, R);
}

void DrawPanelText(TCanvas* Canvas, TRect R, const std::string& Text, const TFont* Font,
                   uint32_t Flags, bool Enabled, HWND StyledWindow) {
  InflateRect(R, -2, 0);
  Canvas->GetFont()->Assign(Font);
  Canvas->GetBrush()->SetStyle(bsClear);
  const auto DrawLine = [&] {
    DrawText(Canvas->GetHandle(), Text, static_cast<int>(Text.size()), R, Flags);
  };
  if (StyledWindow) {
    if (!Enabled || Font->GetColor() == clWindowText)
      Canvas->GetFont()->SetColor(StyledTextColor(StyledWindow, Enabled));
    DrawLine();
    return;
  }
  if (Enabled) {
    DrawLine();
    return;
  }
  // Embossed: a highlight copy one pixel right and down under a shadow copy in place.
  OffsetRect(R, 1, 1);
  Canvas->GetFont()->SetColor(clBtnHighlight);
  DrawLine();
  OffsetRect(R, -1, -1);
  Canvas->GetFont()->SetColor(clBtnShadow);
  DrawLine();
}

}  // namespace zorv
