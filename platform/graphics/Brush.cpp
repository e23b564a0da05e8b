#include "platform/graphics/Brush.h"

#include "platform/core/TypInfo.h"

namespace zorv {

const TIdentMap BrushStyleIdents{"TBrushStyle", {{bsSolid, "bsSolid"}, {bsClear, "bsClear"}}};

const TClassInfo& TBrush::StaticClassInfo() {
  static const TClassInfo Info{
      .Name = "TBrush",
      .Parent = &TPersistent::StaticClassInfo(),
      .Properties = {IntegerProp<TBrush, TColor>("Color", &TBrush::GetColor, &TBrush::SetColor,
                                                 clWhite, nullptr, &ColorIdents),
                     EnumProp<TBrush, TBrushStyle>("Style", &TBrush::GetStyle, &TBrush::SetStyle,
                                                   BrushStyleIdents, bsSolid)}};
  return Info;
}

void TBrush::SetColor(TColor Value) {
  FColor = Value;
  FStyle = bsSolid;
}

void TBrush::Assign(const TPersistent* Source) {
  const auto* Other = dynamic_cast<const TBrush*>(Source);
  if (!Other) {
    TPersistent::Assign(Source);
    return;
  }
  FColor = Other->FColor;
  FStyle = Other->FStyle;
}

}  // namespace zorv
