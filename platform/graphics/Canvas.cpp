#include "platform/graphics/Canvas.h"

#include "platform/core/Exceptions.h"
#include "platform/core/TypInfo.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/qt/DeviceContextPrivate.h"
#include "platform/graphics/qt/FontCache.h"

namespace zorv {

const TClassInfo& TCanvas::StaticClassInfo() {
  static const TClassInfo Info{.Name = "TCanvas", .Parent = &TPersistent::StaticClassInfo()};
  return Info;
}

TCanvas::TCanvas() : FFont(std::make_unique<TFont>()), FBrush(std::make_unique<TBrush>()) {}

TCanvas::~TCanvas() {
  SetHandle(nullptr);
}

HDC TCanvas::GetHandle() {
  if (!FHandle)
    CreateHandle();
  FHandle->Font = CachedFont(*FFont);
  FHandle->TextColor = ColorToRGB(FFont->GetColor());
  const TColorRef BrushColor = ColorToRGB(FBrush->GetColor());
  const bool Clear = FBrush->GetStyle() == bsClear;
  FHandle->Brush = Clear ? std::nullopt : std::optional(BrushColor);
  FHandle->Transparent = Clear;
  FHandle->BkColor = BrushColor;
  return FHandle;
}

void TCanvas::SetHandle(HDC Value) {
  if (FOwnsHandle)
    DeleteDC(FHandle);
  FHandle = Value;
  FOwnsHandle = false;
}

void TCanvas::CreateHandle() {
  throw EInvalidOp("Canvas does not allow drawing");
}

void TCanvas::AdoptHandle(HDC Value) {
  SetHandle(Value);
  FOwnsHandle = true;
}

void TCanvas::FillRect(const TRect& R) {
  HDC DC = GetHandle();
  if (!DC->Brush)
    return;
  TPainting Painting(DC);
  if (Painting)
    FillSolid(*Painting, R, *DC->Brush);
}

void TCanvas::Draw(int32_t X, int32_t Y, TBitmap* Graphic) {
  if (!Graphic)
    return;
  BitBlt(GetHandle(), X, Y, Graphic->GetWidth(), Graphic->GetHeight(),
         Graphic->GetCanvas()->GetHandle(), 0, 0, static_cast<uint32_t>(FCopyMode));
}

TColor TCanvas::GetPixel(int32_t X, int32_t Y) {
  return static_cast<TColor>(zorv::GetPixel(GetHandle(), X, Y));
}

void TCanvas::SetPixel(int32_t X, int32_t Y, TColor Color) {
  zorv::SetPixel(GetHandle(), X, Y, ColorToRGB(Color));
}

}  // namespace zorv
