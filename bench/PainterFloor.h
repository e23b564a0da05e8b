#pragma once

#include <QFont>
#include <QImage>
#include <QRect>
#include <QStaticText>
#include <QString>
#include <array>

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

  QImage FImage;
  QImage FCopy;
  QFont FFont;
  std::array<QRect, PanelCount> FRects;
  std::array<QString, PanelCount> FTexts;
  std::array<QStaticText, PanelCount> FStaticTexts;
};
