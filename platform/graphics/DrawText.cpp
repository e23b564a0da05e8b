#include "platform/graphics/DrawText.h"

#include <QFontMetrics>
#include <QStringList>
#include <algorithm>

#include "platform/graphics/DeviceContextPrivate.h"
#include "platform/graphics/QtColors.h"

namespace {

// The lines to draw: the whole text on one line, or one line per line feed (a carriage return
// before it belongs to the break).
QStringList LinesOf(std::string_view Text, int Length, uint32_t Flags) {
  const size_t Count =
      Length < 0 ? Text.size() : std::min(Text.size(), static_cast<size_t>(Length));
  const QString Whole = QString::fromUtf8(Text.data(), static_cast<qsizetype>(Count));
  if (Flags & DT_SINGLELINE)
    return {Whole};
  QStringList Lines = Whole.split(QLatin1Char('\n'));
  for (QString& Line : Lines)
    if (Line.endsWith(QLatin1Char('\r')))
      Line.chop(1);
  return Lines;
}

int LineLeft(const TRect& R, int Width, uint32_t Flags) {
  if (Flags & DT_CENTER)
    return R.Left + (R.Width() - Width) / 2;
  if (Flags & DT_RIGHT)
    return R.Right - Width;
  return R.Left;
}

}  // namespace

int DrawText(HDC DC, std::string_view Text, int Length, TRect& R, uint32_t Flags) {
  if (!DC)
    return 0;
  const QStringList Lines = LinesOf(Text, Length, Flags);
  const QFontMetrics Metrics(DC->Font);
  const int LineHeight = Metrics.height();
  const int TextHeight = LineHeight * static_cast<int>(Lines.size());
  if (Flags & DT_CALCRECT) {
    int Width = 0;
    for (const QString& Line : Lines)
      Width = std::max(Width, Metrics.horizontalAdvance(Line));
    R.Right = R.Left + Width;
    R.Bottom = R.Top + TextHeight;
    return TextHeight;
  }
  QPainter Painter;
  if (IsRectEmpty(R) || !StartPainting(Painter, DC))
    return TextHeight;
  Painter.setClipRect(ToQRect(R));
  Painter.setFont(DC->Font);
  Painter.setPen(ToQColor(DC->TextColor));
  Painter.setLayoutDirection((Flags & DT_RTLREADING) ? Qt::RightToLeft : Qt::LeftToRight);
  int Top = R.Top;
  if ((Flags & DT_SINGLELINE) && (Flags & DT_VCENTER))
    Top += (R.Height() - LineHeight) / 2;
  for (QString Line : Lines) {
    if ((Flags & DT_END_ELLIPSIS) && Metrics.horizontalAdvance(Line) > R.Width())
      Line = Metrics.elidedText(Line, Qt::ElideRight, R.Width());
    const int Width = Metrics.horizontalAdvance(Line);
    const int Left = LineLeft(R, Width, Flags);
    if (!DC->Transparent)
      FillSolid(Painter, {Left, Top, Left + Width, Top + LineHeight}, DC->BkColor);
    Painter.drawText(QPoint(Left, Top + Metrics.ascent()), Line);
    Top += LineHeight;
  }
  return TextHeight;
}
