/*
 * Holds the text attributes of a font and publishes them as properties through its class info.
 * Setters compare first, store the new value and then call Changed, so a handler of OnChange
 * already reads the new state. Only the height is stored; the size in points is computed from it
 * on each call.
 */
#include "platform/graphics/Font.h"

#include <cstdlib>
#include <memory>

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
  // The division truncates towards zero, so half the divisor is added away from zero first: -11 *
  // 72 = -792 becomes -840, and -840 / 96 gives -8.
  const int64_t Rounded = Product >= 0 ? Product + Half : Product - Half;
  return static_cast<int32_t>(Rounded / Denominator);
}

}  // namespace

struct TFont::TPrivate {
  std::string FName = "MS Sans Serif";
  int32_t FHeight = -11;
  TColor FColor = clWindowText;
  TFontStyles FStyle;
};

TFont::TFont() : d(std::make_unique<TPrivate>()) {}

// Defined here because destroying the unique_ptr needs the complete TPrivate.
TFont::~TFont() = default;

const std::string& TFont::GetName() const {
  return d->FName;
}

// An empty name is ignored, so the previous one stays.
void TFont::SetName(const std::string& Value) {
  if (Value.empty() || Value == d->FName)
    return;
  d->FName = Value;
  Changed();
}

int32_t TFont::GetHeight() const {
  return d->FHeight;
}

void TFont::SetHeight(int32_t Value) {
  if (Value == d->FHeight)
    return;
  d->FHeight = Value;
  Changed();
}

// A positive height gives a negative size.
int32_t TFont::GetSize() const {
  return -MulDiv(d->FHeight, 72, ScreenPixelsPerInch);
}

// Size 8 gives 768 / 72, rounded to 11, so the height becomes -11, which GetSize turns back into
// 8.
void TFont::SetSize(int32_t Value) {
  SetHeight(-MulDiv(Value, ScreenPixelsPerInch, 72));
}

TColor TFont::GetColor() const {
  return d->FColor;
}

void TFont::SetColor(TColor Value) {
  if (Value == d->FColor)
    return;
  d->FColor = Value;
  Changed();
}

TFontStyles TFont::GetStyle() const {
  return d->FStyle;
}

void TFont::SetStyle(TFontStyles Value) {
  if (Value == d->FStyle)
    return;
  d->FStyle = Value;
  Changed();
}

bool TFont::SameAttributes(const TFont& Other) const {
  return d->FName == Other.d->FName && d->FHeight == Other.d->FHeight &&
         d->FColor == Other.d->FColor && d->FStyle == Other.d->FStyle;
}

void TFont::Assign(const TPersistent* Source) {
  const auto* Other = dynamic_cast<const TFont*>(Source);
  // A null Source also ends up here, as the cast then yields null.
  if (!Other) {
    TPersistent::Assign(Source);
    return;
  }
  if (SameAttributes(*Other))
    return;
  // The fields are copied directly, since going through the setters would fire OnChange for each
  // one, with the font half copied.
  d->FName = Other->d->FName;
  d->FHeight = Other->d->FHeight;
  d->FColor = Other->d->FColor;
  d->FStyle = Other->d->FStyle;
  Changed();
}

void TFont::Changed() {
  if (OnChange.Assigned())
    OnChange(this);
}

}  // namespace zorv
