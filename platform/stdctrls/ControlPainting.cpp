/*
 * Draws and measures control captions through Qt, both reading "&" as the accelerator mark, so
 * that a measured size fits the text as drawn.
 */
#include "platform/stdctrls/qt/ControlPainting.h"

#include <QFontMetrics>
#include <QWidget>

#include "platform/graphics/qt/DeviceContextPrivate.h"
#include "platform/graphics/qt/FontCache.h"
#include "platform/graphics/qt/QtColors.h"

namespace zorv {

void DrawCaption(HDC DC, const std::string& Text, const TRect& R, int Flags) {
  if (IsRectEmpty(R))
    return;
  TPainting Painting(DC);
  if (!Painting)
    return;
  QPainter& Painter = *Painting;
  Painter.setFont(DC->Font);
  Painter.setPen(ToQColor(DC->TextColor));
  // Clipping comes before drawing, so a caption too long for R is cut at its edges.
  Painting.ClipTo(R);
  Painter.drawText(ToQRect(R), Flags | Qt::TextShowMnemonic, QString::fromStdString(Text));
}

QSize MeasureCaption(const TFont& Font, const std::string& Text, int WrapWidth) {
  const QFontMetrics Metrics(CachedFont(Font));
  // A space stands in for an empty text, which would otherwise measure no line at all.
  const QString Shown = QString::fromStdString(Text.empty() ? " " : Text);
  const int Flags = Qt::TextShowMnemonic | (WrapWidth > 0 ? Qt::TextWordWrap : 0);
  // A WrapWidth of zero or less means no wrapping: the text then gets Qt's greatest widget width.
  const int Width = WrapWidth > 0 ? WrapWidth : QWIDGETSIZE_MAX;
  return Metrics.boundingRect(QRect(0, 0, Width, QWIDGETSIZE_MAX), Flags, Shown).size();
}

}  // namespace zorv
