#pragma once

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QStaticText>
#include <QString>
#include <array>

namespace bench {

// The least any bar must do: QPainter alone drawing the demo bar's seven texts and seven
// 1-pixel frames into a 590 x 20 image, with the text laid out on every paint or in advance;
// the complete picture, which adds the two 16 x 16 icons and the progress fill; and copying the
// 590 x 20 pixels.
class TPainterFloor {
 public:
  TPainterFloor();

  void PaintLaidOutEachTime();
  void PaintLaidOutInAdvance();
  void PaintComplete();
  void CopyPixels();

  const QImage& Image() const { return FImage; }

 private:
  static constexpr int PanelCount = 7;

  // Fills the image and frames each panel, leaving its text to DrawPanelText(Painter, Index).
  template <class F>
  void PaintWith(F&& DrawPanelText);
  // Draws the text of panel I, laid out in advance, centred in the panel.
  void DrawStaticText(QPainter& Painter, int I) const;

  QImage FImage;
  QImage FCopy;
  QFont FFont;
  QImage FIcon;
  std::array<QRect, PanelCount> FRects;
  std::array<QString, PanelCount> FTexts;
  std::array<QStaticText, PanelCount> FStaticTexts;
};

}  // namespace bench
