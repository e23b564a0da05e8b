#include "platform/graphics/ImageList.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Exceptions.h"
#include "platform/core/SysUtils.h"
#include "platform/core/TypInfo.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/qt/DeviceContextPrivate.h"
#include "platform/graphics/qt/QtColors.h"

namespace zorv {

// Images of Cx x Cy logical pixels, premultiplied, fully transparent where masked; and the
// larger art of the first of them, twice the size, for screens of a higher pixel density.
struct TImageListHandle {
  int32_t Cx = 16;
  int32_t Cy = 16;
  std::vector<QImage> Images;
  std::vector<QImage> LargeImages;
};

namespace {

// Tells whether the device pixel (X, Y) of a strip, of colour Pixel, is to be transparent.
using TMaskTest = std::function<bool(int X, int Y, QRgb Pixel)>;

// Cuts Strip into as many images of the list's size as fit side by side and appends them;
// returns the index of the first, or -1 when none fits.
int32_t AppendImages(TImageListHandle& List, const QImage& Strip, const TMaskTest& IsMasked) {
  const double Ratio = Strip.devicePixelRatio();
  const int Count = static_cast<int>(Strip.width() / Ratio) / List.Cx;
  if (Count <= 0)
    return -1;
  const auto First = static_cast<int32_t>(List.Images.size());
  // With an alpha channel, the parts of an image below the strip's last row are copied out as
  // transparent pixels.
  const QImage Source = Strip.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  for (int I = 0; I < Count; ++I) {
    const QRect Area = QRectF(I * List.Cx * Ratio, 0, List.Cx * Ratio, List.Cy * Ratio).toRect();
    QImage Image = Source.copy(Area);
    for (int Y = 0; Y < Image.height(); ++Y) {
      auto* Line = reinterpret_cast<QRgb*>(Image.scanLine(Y));
      for (int X = 0; X < Image.width(); ++X)
        if (IsMasked(Area.left() + X, Area.top() + Y, Line[X]))
          Line[X] = 0;
    }
    List.Images.push_back(std::move(Image));
  }
  return First;
}

// Pixels of the colour Mask are transparent; CLR_NONE masks nothing.
TMaskTest ColorMask(TColorRef Mask) {
  return [Mask](int, int, QRgb Pixel) { return Mask != CLR_NONE && ToColorRef(Pixel) == Mask; };
}

// Pixels under white pixels of Mask are transparent.
TMaskTest BitmapMask(const TBitmap* Mask) {
  if (!Mask)
    return [](int, int, QRgb) { return false; };
  const QImage& Image = Mask->GetHandle()->Image;
  return [&Image](int X, int Y, QRgb) {
    return Image.valid(X, Y) && ToColorRef(Image.pixel(X, Y)) == RGB(255, 255, 255);
  };
}

// Image Index of List as it draws on Painter's device: its larger art on a device of a pixel
// ratio above 1 (scaled smoothly to any ratio in between), else the image itself.
const QImage& ImageFor(const TImageListHandle& List, size_t Index, QPainter& Painter) {
  if (Painter.device()->devicePixelRatioF() <= 1.0 || Index >= List.LargeImages.size())
    return List.Images[Index];
  Painter.setRenderHint(QPainter::SmoothPixmapTransform);
  return List.LargeImages[Index];
}

// Adds the art of the bitmap resource Name, twice the size of List's images, as their larger
// art; a missing or unreadable resource adds none.
void AppendLargeImages(TImageListHandle& List, std::string_view Name, TColorRef Mask) {
  const auto Bytes = FindResource(Name);
  if (!Bytes)
    return;
  TBitmap Bitmap;
  try {
    Bitmap.LoadFromBytes(*Bytes);
  } catch (const EInvalidGraphic&) {
    return;
  }
  QImage Strip = Bitmap.GetHandle()->Image;
  Strip.setDevicePixelRatio(2.0);
  TImageListHandle Large{List.Cx, List.Cy, {}, {}};
  AppendImages(Large, Strip, ColorMask(Mask));
  List.LargeImages = std::move(Large.Images);
}

// The image in one colour wherever it is opaque.
QImage Silhouette(const QImage& Image, TColorRef Color) {
  QImage Result = Image;
  QPainter Painter(&Result);
  Painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
  Painter.fillRect(Result.rect(), ToQColor(Color));
  return Result;
}

}  // namespace

struct TChangeLink::TPrivate {
  TCustomImageList* FSender = nullptr;
};

struct TCustomImageList::TPrivate {
  int32_t FWidth = 16;
  int32_t FHeight = 16;
  HIMAGELIST FHandle = nullptr;
  std::vector<TChangeLink*> FChangeLinks;
};

struct TImageList::TPrivate {
  std::string FResourceName;
};

const TClassInfo& TChangeLink::StaticClassInfo() {
  static const TClassInfo Info{.Name = "TChangeLink", .Parent = &TObject::StaticClassInfo()};
  return Info;
}

TChangeLink::TChangeLink() : d(std::make_unique<TPrivate>()) {}

TChangeLink::~TChangeLink() {
  if (d->FSender)
    d->FSender->UnRegisterChanges(this);
}

TCustomImageList* TChangeLink::GetSender() const {
  return d->FSender;
}

void TChangeLink::SetSender(TCustomImageList* Value) {
  d->FSender = Value;
}

void TChangeLink::Change() {
  if (OnChange.Assigned())
    OnChange(d->FSender);
}

const TClassInfo& TCustomImageList::StaticClassInfo() {
  static const TClassInfo Info{
      .Name = "TCustomImageList",
      .Parent = &TComponent::StaticClassInfo(),
      .Properties = {IntegerProp<TCustomImageList, int32_t>("Height", &TCustomImageList::GetHeight,
                                                            &TCustomImageList::SetHeight, 16),
                     IntegerProp<TCustomImageList, int32_t>("Width", &TCustomImageList::GetWidth,
                                                            &TCustomImageList::SetWidth, 16)}};
  return Info;
}

const TClassInfo& TImageList::StaticClassInfo() {
  static const TClassInfo Info{
      .Name = "TImageList",
      .Parent = &TCustomImageList::StaticClassInfo(),
      .Create = [](TPersistent* Owner) -> TPersistent* {
        return new TImageList(dynamic_cast<TComponent*>(Owner));
      },
      .Properties = {StringProp<TImageList>("ResourceName", &TImageList::GetResourceName,
                                            &TImageList::SetResourceName)}};
  return Info;
}

TImageList::TImageList(TComponent* AOwner)
    : TCustomImageList(AOwner), d(std::make_unique<TPrivate>()) {}

TImageList::~TImageList() = default;

const std::string& TImageList::GetResourceName() const {
  return d->FResourceName;
}

void TImageList::SetResourceName(const std::string& Value) {
  HIMAGELIST List = nullptr;
  if (!Value.empty()) {
    if (!FindResource(Value))
      throw EResNotFound(Format("Resource '%s' not found", {Value}));
    List = ImageList_LoadBitmap(HInstance, Value, GetWidth(), 0, RGB(255, 0, 255));
    if (!List)
      throw EInvalidGraphic("Bitmap image is not valid");
  }
  d->FResourceName = Value;
  SetHandle(List);
}

TCustomImageList::TCustomImageList(TComponent* AOwner)
    : TComponent(AOwner), d(std::make_unique<TPrivate>()) {}

TCustomImageList::~TCustomImageList() {
  for (TChangeLink* Link : d->FChangeLinks)
    Link->SetSender(nullptr);
  ImageList_Destroy(d->FHandle);
}

int32_t TCustomImageList::GetWidth() const {
  return d->FWidth;
}

void TCustomImageList::SetWidth(int32_t Value) {
  SetSize(Value, d->FHeight);
}

int32_t TCustomImageList::GetHeight() const {
  return d->FHeight;
}

void TCustomImageList::SetHeight(int32_t Value) {
  SetSize(d->FWidth, Value);
}

int32_t TCustomImageList::GetCount() const {
  return d->FHandle ? static_cast<int32_t>(d->FHandle->Images.size()) : 0;
}

void TCustomImageList::SetSize(int32_t AWidth, int32_t AHeight) {
  if (AWidth < 1 || AHeight < 1)
    throw EInvalidOp("Invalid image size");
  if (AWidth == d->FWidth && AHeight == d->FHeight)
    return;
  d->FWidth = AWidth;
  d->FHeight = AHeight;
  if (d->FHandle)
    *d->FHandle = TImageListHandle{d->FWidth, d->FHeight, {}, {}};
  Change();
}

HIMAGELIST TCustomImageList::HandleNeeded() {
  if (!d->FHandle)
    d->FHandle = new TImageListHandle{d->FWidth, d->FHeight, {}, {}};
  return d->FHandle;
}

int32_t TCustomImageList::Add(TBitmap* Image, TBitmap* Mask) {
  if (!Image)
    return -1;
  const int32_t Index = AppendImages(*HandleNeeded(), Image->GetHandle()->Image, BitmapMask(Mask));
  if (Index >= 0)
    Change();
  return Index;
}

int32_t TCustomImageList::AddMasked(TBitmap* Image, TColor MaskColor) {
  if (!Image)
    return -1;
  const int32_t Index =
      AppendImages(*HandleNeeded(), Image->GetHandle()->Image, ColorMask(ColorToRGB(MaskColor)));
  if (Index >= 0)
    Change();
  return Index;
}

void TCustomImageList::Clear() {
  if (d->FHandle) {
    d->FHandle->Images.clear();
    d->FHandle->LargeImages.clear();
  }
  Change();
}

void TCustomImageList::Draw(TCanvas* Canvas, int32_t X, int32_t Y, int32_t Index,
                            bool Enabled) const {
  if (Index < 0 || Index >= GetCount())
    return;
  const TPainting Painting(Canvas->GetHandle());
  if (!Painting)
    return;
  QPainter& Painter = *Painting;
  const QImage& Image = ImageFor(*d->FHandle, static_cast<size_t>(Index), Painter);
  if (Enabled) {
    Painter.drawImage(QPoint(X, Y), Image);
    return;
  }
  Painter.drawImage(QPoint(X + 1, Y + 1), Silhouette(Image, ColorToRGB(clBtnHighlight)));
  Painter.drawImage(QPoint(X, Y), Silhouette(Image, ColorToRGB(clBtnShadow)));
}

HIMAGELIST TCustomImageList::GetHandle() const {
  return d->FHandle;
}

bool TCustomImageList::HandleAllocated() const {
  return d->FHandle != nullptr;
}

void TCustomImageList::SetHandle(HIMAGELIST Value) {
  if (Value == d->FHandle)
    return;
  ImageList_Destroy(d->FHandle);
  d->FHandle = Value;
  if (d->FHandle) {
    d->FWidth = d->FHandle->Cx;
    d->FHeight = d->FHandle->Cy;
  }
  Change();
}

void TCustomImageList::RegisterChanges(TChangeLink* Value) {
  if (!Value ||
      std::find(d->FChangeLinks.begin(), d->FChangeLinks.end(), Value) != d->FChangeLinks.end())
    return;
  if (Value->GetSender())
    Value->GetSender()->UnRegisterChanges(Value);
  Value->SetSender(this);
  d->FChangeLinks.push_back(Value);
}

void TCustomImageList::UnRegisterChanges(TChangeLink* Value) {
  const auto It = std::find(d->FChangeLinks.begin(), d->FChangeLinks.end(), Value);
  if (It == d->FChangeLinks.end())
    return;
  d->FChangeLinks.erase(It);
  Value->SetSender(nullptr);
}

void TCustomImageList::Change() {
  // A handler may register or unregister links while they are told, so the list is walked by
  // index against its current length.
  for (size_t I = 0; I < d->FChangeLinks.size(); ++I)
    d->FChangeLinks[I]->Change();
  if (OnChange.Assigned())
    OnChange(this);
}

HIMAGELIST ImageList_LoadBitmap(HINSTANCE, std::string_view ResourceName, int Cx, int,
                                TColorRef Mask) {
  const auto Bytes = FindResource(ResourceName);
  if (!Bytes || Cx < 1)
    return nullptr;
  TBitmap Bitmap;
  try {
    Bitmap.LoadFromBytes(*Bytes);
  } catch (const EInvalidGraphic&) {
    // Data that is not a bitmap is a missing bitmap to the caller, which gets no list.
    return nullptr;
  }
  auto* List = new TImageListHandle{Cx, Bitmap.GetHeight(), {}, {}};
  AppendImages(*List, Bitmap.GetHandle()->Image, ColorMask(Mask));
  AppendLargeImages(*List, std::string(ResourceName) + std::string(LargeArtSuffix), Mask);
  return List;
}

bool ImageList_Destroy(HIMAGELIST List) {
  if (!List)
    return false;
  delete List;
  return true;
}

}  // namespace zorv
