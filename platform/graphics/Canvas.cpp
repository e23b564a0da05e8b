/*
 * Turns a font, a brush and a copy mode into drawing on a device context. Each drawing method asks
 * GetHandle for the context, which makes one through CreateHandle if needed and writes the current
 * settings into it, so changes to the font or brush need no notification. The context is either
 * owned or borrowed, and FOwnsHandle decides whether SetHandle frees it.
 */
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

struct TCanvas::TPrivate {
  TFont FFont;
  TBrush FBrush;
  int32_t FCopyMode = static_cast<int32_t>(SRCCOPY);
  HDC FHandle = nullptr;
  bool FOwnsHandle = false;
};

TCanvas::TCanvas() : d(std::make_unique<TPrivate>()) {}

TCanvas::~TCanvas() {
  SetHandle(nullptr);
}

TFont* TCanvas::GetFont() const {
  return &d->FFont;
}

void TCanvas::SetFont(const TFont* Value) {
  d->FFont.Assign(Value);
}

TBrush* TCanvas::GetBrush() const {
  return &d->FBrush;
}

void TCanvas::SetBrush(const TBrush* Value) {
  d->FBrush.Assign(Value);
}

int32_t TCanvas::GetCopyMode() const {
  return d->FCopyMode;
}

void TCanvas::SetCopyMode(int32_t Value) {
  d->FCopyMode = Value;
}

bool TCanvas::HandleAllocated() const {
  return d->FHandle != nullptr;
}

HDC TCanvas::GetHandle() {
  if (!d->FHandle)
    CreateHandle();
  // Written on every call, also into a borrowed context, whose previous font, colours and brush
  // are overwritten and not restored.
  d->FHandle->Font = CachedFont(d->FFont);
  d->FHandle->TextColor = ColorToRGB(d->FFont.GetColor());
  const TColorRef BrushColor = ColorToRGB(d->FBrush.GetColor());
  const bool Clear = d->FBrush.GetStyle() == bsClear;
  // No brush at all stands for the clear style; FillRect tests for that.
  d->FHandle->Brush = Clear ? std::nullopt : std::optional(BrushColor);
  d->FHandle->Transparent = Clear;
  d->FHandle->BkColor = BrushColor;
  return d->FHandle;
}

void TCanvas::SetHandle(HDC Value) {
  if (d->FOwnsHandle)
    DeleteDC(d->FHandle);
  d->FHandle = Value;
  d->FOwnsHandle = false;
}

void TCanvas::CreateHandle() {
  throw EInvalidOp("Canvas does not allow drawing");
}

void TCanvas::AdoptHandle(HDC Value) {
  // SetHandle frees an owned context and clears the ownership flag, so the flag can be set only
  // afterwards.
  SetHandle(Value);
  d->FOwnsHandle = true;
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
  // Sizes are logical, so a bitmap with twice the device pixels still covers the same area. Asking
  // the source canvas for its handle makes its context on first use.
  BitBlt(GetHandle(), X, Y, Graphic->GetWidth(), Graphic->GetHeight(),
         Graphic->GetCanvas()->GetHandle(), 0, 0, static_cast<uint32_t>(d->FCopyMode));
}

TColor TCanvas::GetPixel(int32_t X, int32_t Y) {
  // The zorv:: prefix reaches the free function, which the member of the same name hides.
  return static_cast<TColor>(zorv::GetPixel(GetHandle(), X, Y));
}

void TCanvas::SetPixel(int32_t X, int32_t Y, TColor Color) {
  zorv::SetPixel(GetHandle(), X, Y, ColorToRGB(Color));
}

}  // namespace zorv
