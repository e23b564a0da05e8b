/*
 * Keeps shaped lines of text in one process-wide map, so that a line drawn again costs a lookup
 * instead of a layout. ShapedLine searches with a borrowed key and, when it finds nothing, has
 * Shape elide and lay out the text, then stores the result under an owning copy of the key. The
 * map has no lock, so calls must not overlap.
 */
#include "platform/graphics/qt/ShapedText.h"

#include <QFontMetrics>
#include <QTextLayout>
#include <functional>
#include <string>
#include <unordered_map>

namespace zorv {

namespace {

constexpr size_t CacheCapacity = 512;

// Borrows the text and the font, so it must not outlive the call; a lookup with it copies neither.
struct TLineKey {
  std::string_view Text;
  const QFont& Font;
  int MaxWidth;
  bool RightToLeft;
};

struct TStoredKey {
  std::string Text;
  QFont Font;
  int MaxWidth;
  bool RightToLeft;
};

// With is_transparent here and in TKeyEqual, find takes a TLineKey without building a TStoredKey.
// That needs equal keys of either type to hash alike, so a stored key is hashed through a view of
// itself.
struct TKeyHash {
  using is_transparent = void;
  size_t operator()(const TLineKey& Key) const {
    return std::hash<std::string_view>()(Key.Text) ^ (qHash(Key.Font) * 31) ^
           (static_cast<size_t>(Key.MaxWidth) << 1) ^ static_cast<size_t>(Key.RightToLeft);
  }
  size_t operator()(const TStoredKey& Key) const {
    return (*this)(TLineKey{Key.Text, Key.Font, Key.MaxWidth, Key.RightToLeft});
  }
};

struct TKeyEqual {
  using is_transparent = void;
  static bool Same(const TLineKey& A, const TLineKey& B) {
    return A.MaxWidth == B.MaxWidth && A.RightToLeft == B.RightToLeft && A.Text == B.Text &&
           A.Font == B.Font;
  }
  static TLineKey View(const TStoredKey& Key) {
    return {Key.Text, Key.Font, Key.MaxWidth, Key.RightToLeft};
  }
  bool operator()(const TStoredKey& A, const TStoredKey& B) const { return Same(View(A), View(B)); }
  bool operator()(const TLineKey& A, const TStoredKey& B) const { return Same(A, View(B)); }
  bool operator()(const TStoredKey& A, const TLineKey& B) const { return Same(View(A), B); }
};

using TLineCache = std::unordered_map<TStoredKey, TShapedLine, TKeyHash, TKeyEqual>;

TLineCache& Cache() {
  static TLineCache Lines;
  return Lines;
}

TShapedLine Shape(const QString& Text, const QFont& Font, int MaxWidth, bool Elide,
                  bool RightToLeft) {
  const QFontMetrics Metrics(Font);
  QString Shown = Text;
  if (Elide && Metrics.horizontalAdvance(Shown) > MaxWidth)
    Shown = Metrics.elidedText(Shown, Qt::ElideRight, MaxWidth);
  QTextLayout Layout(Shown, Font);
  QTextOption Option(Qt::AlignLeft | Qt::AlignAbsolute);
  Option.setTextDirection(RightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
  // One line, never broken: the layout's own measure of a shaped line can exceed the metrics'
  // advance by a fraction of a pixel, and a break there would drop the last word.
  Option.setWrapMode(QTextOption::NoWrap);
  Layout.setTextOption(Option);
  Layout.beginLayout();
  QTextLine Line = Layout.createLine();
  if (Line.isValid())
    Line.setLineWidth(Metrics.horizontalAdvance(Shown) + 1);
  Layout.endLayout();
  TShapedLine Result;
  Result.Runs = Layout.glyphRuns();
  // Measured on the text as shown, so the width of a cut line includes its ellipsis.
  Result.Width = Metrics.horizontalAdvance(Shown);
  Result.Ascent = Line.isValid() ? Line.ascent() : Metrics.ascent();
  return Result;
}

}  // namespace

// Without Elide the key holds -1 for the width, so the same text asked for at 80 and at 200 pixels
// shares one entry; with Elide each width has its own.
const TShapedLine& ShapedLine(std::string_view Line, const QFont& Font, int MaxWidth, bool Elide,
                              bool RightToLeft) {
  // The width matters only to a line that may be cut.
  const TLineKey Key{Line, Font, Elide ? MaxWidth : -1, RightToLeft};
  TLineCache& Lines = Cache();
  if (const auto Found = Lines.find(Key); Found != Lines.end())
    return Found->second;
  if (Lines.size() >= CacheCapacity)
    Lines.clear();
  const QString Text = QString::fromUtf8(Line.data(), static_cast<qsizetype>(Line.size()));
  return Lines
      .emplace(TStoredKey{std::string(Line), Font, Key.MaxWidth, RightToLeft},
               Shape(Text, Font, MaxWidth, Elide, RightToLeft))
      .first->second;
}

}  // namespace zorv
