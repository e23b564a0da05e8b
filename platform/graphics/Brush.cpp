/*
 * Holds a colour and a style that a canvas reads whenever it prepares its context. The two are
 * linked one way: setting the colour forces the solid style, while setting the style leaves the
 * colour alone.
 */
#include "platform/graphics/Brush.h"

#include "platform/core/TypInfo.h"

namespace zorv {

const TIdentMap BrushStyleIdents{"TBrushStyle", {{bsSolid, "bsSolid"}, {bsClear, "bsClear"}}};

const TClassInfo& TBrush::StaticClassInfo() {
  // Style stands after Color because SetColor makes the brush solid: applied in this order, a
  // clear style survives.
  static const TClassInfo Info{
      .Name = "TBrush",
      .Parent = &TPersistent::StaticClassInfo(),
      .Properties = {IntegerProp<TBrush, TColor>("Color", &TBrush::GetColor, &TBrush::SetColor,
                                                 clWhite, nullptr, &ColorIdents),
                     EnumProp<TBrush, TBrushStyle>("Style", &TBrush::GetStyle, &TBrush::SetStyle,
                                                   BrushStyleIdents, bsSolid)}};
  return Info;
}

struct TBrush::TPrivate {
  TColor FColor = clWhite;
  TBrushStyle FStyle = bsSolid;
};

TBrush::TBrush() : d(std::make_unique<TPrivate>()) {}

TBrush::~TBrush() = default;

TColor TBrush::GetColor() const {
  return d->FColor;
}

void TBrush::SetColor(TColor Value) {
  d->FColor = Value;
  d->FStyle = bsSolid;
}

TBrushStyle TBrush::GetStyle() const {
  return d->FStyle;
}

void TBrush::SetStyle(TBrushStyle Value) {
  d->FStyle = Value;
}

void TBrush::Assign(const TPersistent* Source) {
  const auto* Other = dynamic_cast<const TBrush*>(Source);
  if (!Other) {
    TPersistent::Assign(Source);
    return;
  }
  // The fields are copied directly, so a clear source stays clear along with its colour.
  d->FColor = Other->d->FColor;
  d->FStyle = Other->d->FStyle;
}

}  // namespace zorv
