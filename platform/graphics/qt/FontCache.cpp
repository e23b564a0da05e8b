#include "platform/graphics/qt/FontCache.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <algorithm>
#include <map>
#include <string>
#include <tuple>

#include "platform/graphics/Font.h"
#include "platform/graphics/qt/QtRuntime.h"

namespace zorv {

namespace {

// Families the system lacks, the framework's default "MS Sans Serif" among them, are drawn in
// one sans-serif family, so that text looks and measures the same on every machine. The
// narrow Liberation Sans comes first: layouts made for the classic 8-point interface font fit
// in it, where the wider DejaVu Sans cuts their texts short.
QString FamilyFor(const std::string& Name) {
  const QString Family = QString::fromStdString(Name);
  if (QFontDatabase::hasFamily(Family))
    return Family;
  static const QString Fallback = [] {
    for (const QString& Candidate :
         {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")})
      if (QFontDatabase::hasFamily(Candidate))
        return Candidate;
    return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
  }();
  return Fallback;
}

// A negative TFont height is the character (em) height in pixels, which is Qt's pixel size. A
// positive one is the cell height, the em height plus the internal leading; it is converted
// through the family's own proportion of the two. Zero asks for the default height.
int PixelSizeFor(const QFont& Font, int32_t Height) {
  static const int32_t DefaultHeight = TFont().GetHeight();
  if (Height == 0)
    Height = DefaultHeight;
  if (Height < 0)
    return -Height;
  constexpr int ProbeSize = 1000;
  QFont Probe(Font);
  Probe.setPixelSize(ProbeSize);
  return std::max(1, qRound(Height * ProbeSize / QFontMetricsF(Probe).height()));
}

// The stand-in family runs a little wider than the classic 8-point interface font: with its
// letters this many pixels closer together, the texts of classic layouts fit their controls,
// and with full hinting every glyph still starts on a whole pixel, so text stays crisp.
constexpr qreal StandInLetterSpacing = -0.2;

QFont MakeFont(const TFont& Font) {
  const QString Family = FamilyFor(Font.GetName());
  QFont Result(Family);
  if (Family != QString::fromStdString(Font.GetName()))
    Result.setLetterSpacing(QFont::AbsoluteSpacing, StandInLetterSpacing);
  const TFontStyles Style = Font.GetStyle();
  Result.setBold(Style.Contains(fsBold));
  Result.setItalic(Style.Contains(fsItalic));
  Result.setUnderline(Style.Contains(fsUnderline));
  Result.setStrikeOut(Style.Contains(fsStrikeOut));
  // Full hinting puts glyph outlines and advances on whole pixels: small text stays crisp, and
  // it measures the same whatever desktop settings the machine has.
  Result.setHintingPreference(QFont::PreferFullHinting);
  Result.setPixelSize(PixelSizeFor(Result, Font.GetHeight()));
  return Result;
}

}  // namespace

const QFont& CachedFont(const TFont& Font) {
  EnsureQtRuntime();
  using TKey = std::tuple<std::string, int32_t, uint8_t>;
  static std::map<TKey, QFont> Cache;
  TKey Key{Font.GetName(), Font.GetHeight(), Font.GetStyle().ToBits()};
  auto It = Cache.find(Key);
  if (It == Cache.end())
    It = Cache.emplace(std::move(Key), MakeFont(Font)).first;
  return It->second;
}

TFontStyles FontStylesOf(const QFont& Source) {
  TFontStyles Styles;
  if (Source.bold())
    Styles.Include(fsBold);
  if (Source.italic())
    Styles.Include(fsItalic);
  if (Source.underline())
    Styles.Include(fsUnderline);
  if (Source.strikeOut())
    Styles.Include(fsStrikeOut);
  return Styles;
}

void AssignQFont(TFont& Font, const QFont& Source) {
  Font.SetName(Source.family().toStdString());
  Font.SetHeight(-QFontInfo(Source).pixelSize());
  Font.SetStyle(FontStylesOf(Source));
}

}  // namespace zorv
