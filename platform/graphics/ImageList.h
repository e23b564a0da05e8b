#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/ZorvPlatformExport.h"
#include "platform/core/Component.h"
#include "platform/core/Events.h"
#include "platform/core/Resources.h"
#include "platform/core/TypInfo.h"
#include "platform/graphics/Colors.h"
#include "platform/graphics/Handles.h"

namespace zorv {

class TBitmap;
class TCanvas;
class TCustomImageList;

// The mask colour that asks ImageList_LoadBitmap for no transparent pixels.
constexpr TColorRef CLR_NONE = 0xFFFFFFFF;

// A subscription to the changes of an image list: the list calls OnChange with itself after
// every change. A link that is freed leaves its list.
class ZORV_PLATFORM_EXPORT TChangeLink : public TObject {
  DECLARE_CLASS_INFO()

 public:
  TChangeLink();
  ~TChangeLink() override;
  TChangeLink(const TChangeLink&) = delete;
  TChangeLink& operator=(const TChangeLink&) = delete;

  // The list the link is registered with, or none.
  TCustomImageList* GetSender() const;
  void SetSender(TCustomImageList* Value);
  TNotifyEvent OnChange;

  void Change();

 private:
  struct TPrivate;
  std::unique_ptr<TPrivate> const d;
};

// A list of images of one size (16 x 16 unless set otherwise) with their transparency, drawn
// by index. The images live in a native list (Handle), made when the first image is added or
// taken over from elsewhere. Every change (adding, clearing, a new Handle, a new size) calls
// OnChange and every registered change link.
class ZORV_PLATFORM_EXPORT TCustomImageList : public TComponent {
  DECLARE_CLASS_INFO()

 public:
  explicit TCustomImageList(TComponent* AOwner);
  ~TCustomImageList() override;

  int32_t GetWidth() const;
  // A new size removes every image. Raises EInvalidOp "Invalid image size" below 1.
  void SetWidth(int32_t Value);
  int32_t GetHeight() const;
  void SetHeight(int32_t Value);
  int32_t GetCount() const;

  // Cuts Image into as many images of Width as fit side by side and adds them; white pixels of
  // Mask (none: no mask) make the pixels at the same place transparent. Returns the index of
  // the first image added, or -1 when none fit.
  int32_t Add(TBitmap* Image, TBitmap* Mask);
  // As Add, with the pixels of MaskColor transparent.
  int32_t AddMasked(TBitmap* Image, TColor MaskColor);
  void Clear();

  // Draws image Index with its top-left corner at (X, Y), its transparent pixels leaving the
  // canvas untouched. Disabled, it draws the image's opaque pixels as a silhouette in
  // clBtnHighlight 1 pixel right and down and again in clBtnShadow at (X, Y). Nothing is drawn
  // for an index the list does not hold.
  void Draw(TCanvas* Canvas, int32_t X, int32_t Y, int32_t Index, bool Enabled = true) const;

  // The native list, or none.
  HIMAGELIST GetHandle() const;
  // Takes over Value, freeing the native list held before, and takes its image size; none
  // leaves the list without images and keeps its size.
  void SetHandle(HIMAGELIST Value);
  bool HandleAllocated() const;

  void RegisterChanges(TChangeLink* Value);
  void UnRegisterChanges(TChangeLink* Value);
  TNotifyEvent OnChange;

 protected:
  virtual void Change();

 private:
  void SetSize(int32_t AWidth, int32_t AHeight);
  HIMAGELIST HandleNeeded();

  struct TPrivate;
  std::unique_ptr<TPrivate> const d;
};

// The image list that form definitions create and store (its images are not stored, but the
// bitmap resource they come from is).
class ZORV_PLATFORM_EXPORT TImageList : public TCustomImageList {
  DECLARE_CLASS_INFO()

 public:
  explicit TImageList(TComponent* AOwner);
  ~TImageList() override;

  // The bitmap resource of the executable the images come from: setting it replaces the images
  // by the resource cut into images of Width, with its fuchsia ($FF00FF) pixels transparent.
  // Raises EResNotFound "Resource '<name>' not found" when the executable carries no such
  // resource, or EInvalidGraphic when it is not a bitmap, and then keeps the images it has; an
  // empty name leaves the list without images.
  const std::string& GetResourceName() const;
  void SetResourceName(const std::string& Value);

 private:
  struct TPrivate;
  std::unique_ptr<TPrivate> const d;
};

// Loads the bitmap resource ResourceName as a native list of images Cx wide and as high as the
// bitmap, with the pixels of Mask transparent (CLR_NONE for none). When the executable also
// carries ResourceName with LargeArtSuffix, twice the size, its images draw instead on
// devices of a pixel ratio above 1, so the images stay sharp there; at ratio 1 the images of
// ResourceName draw as they are. The native list grows as
// needed, so Grow only mirrors the usual call, and all resources belong to the executable, as
// does Instance. Returns none when the resource is missing or is not a bitmap.
ZORV_PLATFORM_EXPORT HIMAGELIST ImageList_LoadBitmap(HINSTANCE Instance,
                                                     std::string_view ResourceName, int Cx,
                                                     int Grow, TColorRef Mask);
// Frees a native list that no image list has taken over.
ZORV_PLATFORM_EXPORT bool ImageList_Destroy(HIMAGELIST List);

}  // namespace zorv
