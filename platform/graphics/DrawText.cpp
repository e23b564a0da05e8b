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

// The text as one call sees it: its first Length bytes, split into lines by Flags, and the
// height those lines take in DC's font.
struct TTextLines {
  std::string_view Text;
  uint32_t Flags;
  QFontMetrics Metrics;
  int Count;
  bool RightToLeft;

  TTextLines(HDC DC, std::string_view AText, int Length, uint32_t AFlags)
      : Text(Length >= 0 && static_cast<size_t>(Length) < AText.size()
                 ? AText.substr(0, static_cast<size_t>(Length))
                 : AText),
        Flags(AFlags),
        Metrics(DC->Font),
        Count(LineCount(Text, AFlags)),
        RightToLeft(AFlags & DT_RTLREADING) {}

  int Height() const { return Metrics.height() * Count; }
  std::string_view Take() { return TakeLine(Text, Flags); }
};

// The measure path: sets R.Right and R.Bottom to the extent of the lines and draws nothing.
int MeasureLines(HDC DC, TTextLines& Lines, TRect& R) {
  int Width = 0;
  for (int Line = 0; Line < Lines.Count; ++Line)
    Width = std::max(Width, ShapedLine(Lines.Take(), DC->Font, 0, false, Lines.RightToLeft).Width);
  R.Right = R.Left + Width;
  R.Bottom = R.Top + Lines.Height();
  return Lines.Height();
}

// The draw path: draws the lines in R, clipped to it, each placed by the alignment flags.
int DrawLines(HDC DC, TTextLines& Lines, const TRect& R) {
  const int TextHeight = Lines.Height();
  if (IsRectEmpty(R))
    return TextHeight;
  TPainting Painting(DC);
  if (!Painting)
    return TextHeight;
  QPainter& Painter = *Painting;
  Painting.ClipTo(R);
  Painter.setPen(ToQColor(DC->TextColor));
  const int LineHeight = Lines.Metrics.height();
  int Top = R.Top;
  if ((Lines.Flags & DT_SINGLELINE) && (Lines.Flags & DT_VCENTER))
    Top += (R.Height() - LineHeight) / 2;
  const bool Elide = Lines.Flags & DT_END_ELLIPSIS;
  for (int Line = 0; Line < Lines.Count; ++Line) {
    const TShapedLine& Shaped =
        ShapedLine(Lines.Take(), DC->Font, R.Width(), Elide, Lines.RightToLeft);
    const int Left = LineLeft(R, Shaped.Width, Lines.Flags);
    if (!DC->Transparent)
      FillSolid(Painter, {Left, Top, Left + Shaped.Width, Top + LineHeight}, DC->BkColor);
    const QPointF Origin(Left, Top + Lines.Metrics.ascent() - Shaped.Ascent);
    for (const QGlyphRun& Run : Shaped.Runs)
      Painter.drawGlyphRun(Origin, Run);
    Top += LineHeight;
  }
  return TextHeight;
}

}  // namespace

int DrawText(HDC DC, std::string_view Text, int Length, TRect& R, uint32_t Flags) {
  if (!DC)
    return 0;
  TTextLines Lines(DC, Text, Length, Flags);
  return (Flags & DT_CALCRECT) ? MeasureLines(DC, Lines, R) : DrawLines(DC, Lines, R);
}

}  // namespace zorv
