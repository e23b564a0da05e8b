#pragma once

#include <QFont>
#include <QImage>
#include <QRect>
#include <QStaticText>
#include <QString>
#include <array>

namespace bench {

// The least any bar must do: QPainter alone drawing the demo bar's seven texts and seven
// 1-pixel frames into a 590 x 20 image, with the text laid out on every paint or in advance,
// and copying the 590 x 20 pixels.
class TPainterFloor {
 public:
  TPainterFloor();

  void PaintLaidOutEachTime();
  void PaintLaidOutInAdvance();
  void CopyPixels();

  const QImage& Image() const { return FImage; }

 private:
  static constexpr int PanelCount = 7;

  // Fills the image and frames each panel, leaving its text to DrawPanelText(Painter, Index).
  template <class F>
  void PaintWith(F&& DrawPanelText);

  QImage FImage;
  QImage FCopy;
  QFont FFont;
  std::array<QRect, PanelCount> FRects;
  std::array<QString, PanelCount> FTexts;
  std::array<QStaticText, PanelCount> FStaticTexts;
};

}  // namespace bench
