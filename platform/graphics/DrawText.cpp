#include "platform/graphics/DrawText.h"

#include <QFontMetrics>
#include <algorithm>

#include "platform/graphics/qt/DeviceContextPrivate.h"
#include "platform/graphics/qt/QtColors.h"
#include "platform/graphics/qt/ShapedText.h"

namespace zorv {

namespace {

// How many lines Text has: one on a single line, else one per line feed and one more.
int LineCount(std::string_view Text, uint32_t Flags) {
  if (Flags & DT_SINGLELINE)
    return 1;
  return 1 + static_cast<int>(std::count(Text.begin(), Text.end(), '\n'));
}

// Takes the first line off Text: all of it on a single line, else up to the line feed (a
// carriage return before it belongs to the break).
std::string_view TakeLine(std::string_view& Text, uint32_t Flags) {
  const size_t Break = (Flags & DT_SINGLELINE) ? std::string_view::npos : Text.find('\n');
  std::string_view Line = Text.substr(0, Break);
  Text.remove_prefix(Break == std::string_view::npos ? Text.size() : Break + 1);
  if (!(Flags & DT_SINGLELINE) && !Line.empty() && Line.back() == '\r')
    Line.remove_suffix(1);
  return Line;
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
  if (Length >= 0 && static_cast<size_t>(Length) < Text.size())
    Text = Text.substr(0, static_cast<size_t>(Length));
  const int Lines = LineCount(Text, Flags);
  const QFontMetrics Metrics(DC->Font);
  const int LineHeight = Metrics.height();
  const int TextHeight = LineHeight * Lines;
  const bool RightToLeft = Flags & DT_RTLREADING;
  if (Flags & DT_CALCRECT) {
    int Width = 0;
    for (int Line = 0; Line < Lines; ++Line)
      Width =
          std::max(Width, ShapedLine(TakeLine(Text, Flags), DC->Font, 0, false, RightToLeft).Width);
    R.Right = R.Left + Width;
    R.Bottom = R.Top + TextHeight;
    return TextHeight;
  }
  if (IsRectEmpty(R))
    return TextHeight;
  TPainting Painting(DC);
  if (!Painting)
    return TextHeight;
  QPainter& Painter = *Painting;
  Painting.ClipTo(R);
  Painter.setPen(ToQColor(DC->TextColor));
  int Top = R.Top;
  if ((Flags & DT_SINGLELINE) && (Flags & DT_VCENTER))
    Top += (R.Height() - LineHeight) / 2;
  const bool Elide = Flags & DT_END_ELLIPSIS;
  for (int Line = 0; Line < Lines; ++Line) {
    const TShapedLine& Shaped =
        ShapedLine(TakeLine(Text, Flags), DC->Font, R.Width(), Elide, RightToLeft);
    const int Left = LineLeft(R, Shaped.Width, Flags);
    if (!DC->Transparent)
      FillSolid(Painter, {Left, Top, Left + Shaped.Width, Top + LineHeight}, DC->BkColor);
    const QPointF Origin(Left, Top + Metrics.ascent() - Shaped.Ascent);
    for (const QGlyphRun& Run : Shaped.Runs)
      Painter.drawGlyphRun(Origin, Run);
    Top += LineHeight;
  }
  return TextHeight;
}

}  // namespace zorv
