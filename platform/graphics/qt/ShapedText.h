#pragma once

// Private to the framework's sources: lines of text shaped once and drawn many times. Shaping
// (finding the glyphs and their places) is most of the cost of drawing a short text, and a
// window redraws the same few texts over and over.

#include <QFont>
#include <QGlyphRun>
#include <QList>
#include <string_view>

namespace zorv {

// One line of text laid out in a font, left to right from x = 0 with its baseline at Ascent.
struct TShapedLine {
  QList<QGlyphRun> Runs;
  // The advance of the line, as QFontMetrics::horizontalAdvance measures it.
  int Width = 0;
  qreal Ascent = 0;
};

// The UTF-8 Line in Font; when Elide is set and the line is wider than MaxWidth, it is cut and
// ends with "…". RightToLeft lays it out in right-to-left reading order. While the text, font,
// width and flags stay the same the line is not shaped again; the cache keeps a few hundred
// lines and starts afresh when full, so the line is valid until the next call.
const TShapedLine& ShapedLine(std::string_view Line, const QFont& Font, int MaxWidth, bool Elide,
                              bool RightToLeft);

}  // namespace zorv
