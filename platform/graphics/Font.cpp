#include "platform/graphics/Font.h"

#include <cstdlib>

#include "platform/core/TypInfo.h"

namespace zorv {

const TIdentMap FontStyleIdents{"TFontStyle",
                                {{fsBold, "fsBold"},
                                 {fsItalic, "fsItalic"},
                                 {fsUnderline, "fsUnderline"},
                                 {fsStrikeOut, "fsStrikeOut"}}};

const TClassInfo& TFont::StaticClassInfo() {
  static const TClassInfo Info{
      .Name = "TFont",
      .Parent = &TPersistent::StaticClassInfo(),
      .Properties = {
          IntegerProp<TFont, TColor>("Color", &TFont::GetColor, &TFont::SetColor, std::nullopt,
                                     nullptr, &ColorIdents),
          IntegerProp<TFont, int32_t>("Height", &TFont::GetHeight, &TFont::SetHeight, std::nullopt),
          StringProp<TFont>("Name", &TFont::GetName, &TFont::SetName),
          SetProp<TFont, TFontStyles>("Style", &TFont::GetStyle, &TFont::SetStyle, FontStyleIdents,
                                      std::nullopt)}};
  return Info;
}

namespace {

// Value * Numerator / Denominator rounded half away from zero, in 64 bits.
int32_t MulDiv(int32_t Value, int32_t Numerator, int32_t Denominator) {
  const int64_t Product = int64_t{Value} * Numerator;
  const int64_t Half = std::llabs(Denominator) / 2;
  const int64_t Rounded = Product >= 0 ? Product + Half : Product - Half;
  return static_cast<int32_t>(Rounded / Denominator);
}

}  // namespace

void TFont::SetName(const std::string& Value) {
  if (Value.empty() || Value == FName)
    return;
  FName = Value;
  Changed();
}

void TFont::SetHeight(int32_t Value) {
  if (Value == FHeight)
    return;
  FHeight = Value;
  Changed();
}

int32_t TFont::GetSize() const {
  return -MulDiv(FHeight, 72, ScreenPixelsPerInch);
}

void TFont::SetSize(int32_t Value) {
  SetHeight(-MulDiv(Value, ScreenPixelsPerInch, 72));
}

void TFont::SetColor(TColor Value) {
  if (Value == FColor)
    return;
  FColor = Value;
  Changed();
}

void TFont::SetStyle(TFontStyles Value) {
  if (Value == FStyle)
    return;
  FStyle = Value;
  Changed();
}

bool TFont::SameAttributes(const TFont& Other) const {
  return FName == Other.FName && FHeight == Other.FHeight && FColor == Other.FColor &&
         FStyle == Other.FStyle;
}

void TFont::Assign(const TPersistent* Source) {
  const auto* Other = dynamic_cast<const TFont*>(Source);
  if (!Other) {
    TPersistent::Assign(Source);
    return;
  }
  if (SameAttributes(*Other))
    return;
  FName = Other->FName;
  FHeight = Other->FHeight;
  FColor = Other->FColor;
  FStyle = Other->FStyle;
  Changed();
}

void TFont::Changed() {
  if (OnChange.Assigned())
    OnChange(this);
}

}  // namespace zorv
