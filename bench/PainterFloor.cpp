/*
 * Paints a fixed imitation of a status bar with plain QPainter calls into an off-screen image. The
 * constructor lays out the panels, texts and icon once, so the paint methods spend their time on
 * drawing. They share PaintWith for background and frames and differ in what they draw inside each
 * panel. CopyPixels copies whatever the last paint left in FImage, so one of them has to run
 * first.
 */
#include "bench/PainterFloor.h"

#include <QPainter>

namespace bench {

namespace {

constexpr int Gap = 2;
constexpr int BarWidth = 590;
constexpr int BarHeight = 20;
constexpr int GripWidth = 14;
constexpr int IconSize = 16;
// The panels that show an icon before their text (the state and the population), and how far
// the progress panel is filled.
constexpr int StateIcon = 0;
constexpr int PopulationIcon = 2;
constexpr int ProgressPanel = 6;
constexpr int ProgressPercent = 40;

}  // namespace

TPainterFloor::TPainterFloor()
    : FImage(BarWidth, BarHeight, QImage::Format_RGB32),
      FCopy(BarWidth, BarHeight, QImage::Format_RGB32),
      FFont("Liberation Sans"),
      FIcon(IconSize, IconSize, QImage::Format_ARGB32_Premultiplied),
      FTexts{"Browse", "3 of 18", "46,044,703", "INS", "CAP", "10:42 AM", "40%"} {
  FFont.setPixelSize(11);
  const std::array<int, PanelCount - 1> Widths{70, 60, 90, 28, 28, 55};
  int X = 0;
  for (int I = 0; I < PanelCount - 1; ++I) {
    FRects[I] = QRect(X, 2, Widths[I], BarHeight - 2);
    X += Widths[I] + Gap;
  }
  // The last panel takes what is left before the grip: the others end at X = 331 + 6 * 2 = 343,
  // leaving 590 - 14 - 343 = 233 pixels.
  FRects[PanelCount - 1] = QRect(X, 2, BarWidth - GripWidth - X, BarHeight - 2);
  for (int I = 0; I < PanelCount; ++I) {
    FStaticTexts[I].setText(FTexts[I]);
    // Prepared with the font and the untransformed state that PaintWith draws with; a different
    // font or transform would make Qt lay the text out again while painting.
    FStaticTexts[I].prepare(QTransform(), FFont);
  }
  // An icon with a transparent border, as the demo's glyphs have.
  FIcon.fill(Qt::transparent);
  QPainter Painter(&FIcon);
  Painter.fillRect(QRect(2, 2, IconSize - 4, IconSize - 4), QColor(0, 96, 160));
}

// Repaints the whole image, so no call depends on the one before. DrawPanelText runs after the
// panel's frame, with the font set and a black pen.
template <class F>
void TPainterFloor::PaintWith(F&& DrawPanelText) {
  QPainter Painter(&FImage);
  Painter.fillRect(FImage.rect(), QColor(240, 240, 240));
  Painter.setFont(FFont);
  for (int I = 0; I < PanelCount; ++I) {
    Painter.setPen(Qt::gray);
    // A one-pixel outline reaches one pixel beyond the rectangle's width and height, hence the -1.
    Painter.drawRect(FRects[I].adjusted(0, 0, -1, -1));
    Painter.setPen(Qt::black);
    DrawPanelText(Painter, I);
  }
}

void TPainterFloor::PaintLaidOutEachTime() {
  PaintWith([this](QPainter& Painter, int I) {
    Painter.drawText(FRects[I], Qt::AlignCenter, FTexts[I]);
  });
}

void TPainterFloor::DrawStaticText(QPainter& Painter, int I) const {
  const QSizeF Size = FStaticTexts[I].size();
  const QPointF At(FRects[I].center().x() - Size.width() / 2,
                   FRects[I].center().y() - Size.height() / 2);
  Painter.drawStaticText(At, FStaticTexts[I]);
}

void TPainterFloor::PaintLaidOutInAdvance() {
  PaintWith([this](QPainter& Painter, int I) { DrawStaticText(Painter, I); });
}

void TPainterFloor::PaintComplete() {
  PaintWith([this](QPainter& Painter, int I) {
    const QRect& R = FRects[I];
    if (I == StateIcon || I == PopulationIcon)
      Painter.drawImage(R.left() + 2, R.top() + 1, FIcon);
    if (I == ProgressPanel) {
      const QRect Inner = R.adjusted(1, 1, -1, -1);
      // The right edge moves left by the unfilled share: an inner width of 231 gives 231 * -60 /
      // 100 = -138, so 93 pixels are filled. The text is drawn afterwards to stay on top.
      Painter.fillRect(Inner.adjusted(0, 0, Inner.width() * (ProgressPercent - 100) / 100, 0),
                       QColor(0, 120, 215));
    }
    DrawStaticText(Painter, I);
  });
}

void TPainterFloor::CopyPixels() {
  QPainter Painter(&FCopy);
  // Source mode replaces the target pixels without blending, so the old contents of FCopy do not
  // matter.
  Painter.setCompositionMode(QPainter::CompositionMode_Source);
  Painter.drawImage(0, 0, FImage);
}

}  // namespace bench
