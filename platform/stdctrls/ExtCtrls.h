#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/ZorvPlatformExport.h"
#include "platform/controls/WinControl.h"
#include "platform/core/TypInfo.h"
#include "platform/core/Types.h"
#include "platform/windows/Accessibility.h"

namespace zorv {

class TBitmap;

// Painted controls that arrange and decorate a window: a panel, a bevel and an image.

// The cut of a panel's bevel: raised and lowered bevels are drawn in clBtnHighlight and
// clBtnShadow, a space bevel in the panel's colour.
enum TBevelCut : uint8_t { bvNone, bvLowered, bvRaised, bvSpace };
extern ZORV_PLATFORM_EXPORT const TIdentMap BevelCutIdents;

// A container with an outer and an inner bevel, each BevelWidth pixels wide, and a caption drawn
// in its Font, centred vertically and placed across by Alignment.
class ZORV_PLATFORM_EXPORT TPanel : public TCustomControl, public TAccessibleSource {
  DECLARE_CLASS_INFO()

 public:
  explicit TPanel(TComponent* AOwner);
  TAccessibleItem GetAccessibleSelf() const override;

  const std::string& GetCaption() const { return FCaption; }
  void SetCaption(const std::string& Value);
  TAlignment GetAlignment() const { return FAlignment; }
  void SetAlignment(TAlignment Value);
  TBevelCut GetBevelInner() const { return FBevelInner; }
  void SetBevelInner(TBevelCut Value);
  TBevelCut GetBevelOuter() const { return FBevelOuter; }
  void SetBevelOuter(TBevelCut Value);
  int32_t GetBevelWidth() const { return FBevelWidth; }
  void SetBevelWidth(int32_t Value);

 protected:
  void Paint() override;

 private:
  std::string FCaption;
  TAlignment FAlignment = taCenter;
  TBevelCut FBevelInner = bvNone;
  TBevelCut FBevelOuter = bvRaised;
  int32_t FBevelWidth = 1;
};

// What a bevel draws: a box, an etched frame, or one etched line along an edge; a spacer draws
// nothing.
enum TBevelShape : uint8_t {
  bsBox,
  bsFrame,
  bsTopLine,
  bsBottomLine,
  bsLeftLine,
  bsRightLine,
  bsSpacer
};
extern ZORV_PLATFORM_EXPORT const TIdentMap BevelShapeIdents;

// Whether a bevel looks pressed in (its top and left in clBtnShadow) or raised (in
// clBtnHighlight).
enum TBevelStyle : uint8_t { bsLowered, bsRaised };
extern ZORV_PLATFORM_EXPORT const TIdentMap BevelStyleIdents;

// Lines in clBtnShadow and clBtnHighlight that make a box, a frame or an edge look three-
// dimensional; what its parent painted shows between them.
class ZORV_PLATFORM_EXPORT TBevel : public TCustomControl, public TAccessibleSource {
  DECLARE_CLASS_INFO()

 public:
  explicit TBevel(TComponent* AOwner);
  TAccessibleItem GetAccessibleSelf() const override;

  TBevelShape GetShape() const { return FShape; }
  void SetShape(TBevelShape Value);
  TBevelStyle GetStyle() const { return FStyle; }
  void SetStyle(TBevelStyle Value);

 protected:
  void Paint() override;

 private:
  TBevelShape FShape = bsBox;
  TBevelStyle FStyle = bsLowered;
};

// A picture: the bitmap resource of the executable named PictureResource. It is drawn at the
// top-left corner, in the middle with Center, or scaled to the whole image with Stretch; what
// its parent painted shows around it. With AutoSize the image takes the picture's size. When
// the executable also carries the resource's art at twice its size (the name with
// LargeArtSuffix), that art draws the picture on screens of a pixel ratio above 1.
class ZORV_PLATFORM_EXPORT TImage : public TCustomControl, public TAccessibleSource {
  DECLARE_CLASS_INFO()

 public:
  explicit TImage(TComponent* AOwner);
  TAccessibleItem GetAccessibleSelf() const override;
  ~TImage() override;

  TBitmap* GetPicture() const { return FPicture.get(); }
  const std::string& GetPictureResource() const { return FPictureResource; }
  // Loads the bitmap resource Value (none for an empty name). Raises EResNotFound "Resource
  // '<name>' not found" when the executable carries no such resource, or EInvalidGraphic when
  // it is not a bitmap; the picture then stays as it was.
  void SetPictureResource(const std::string& Value);
  bool GetAutoSize() const { return FAutoSize; }
  void SetAutoSize(bool Value);
  bool GetCenter() const { return FCenter; }
  void SetCenter(bool Value);
  bool GetStretch() const { return FStretch; }
  void SetStretch(bool Value);

 protected:
  void Paint() override;

 private:
  void AdjustSize();

  std::unique_ptr<TBitmap> const FPicture;
  // The picture's art at twice its size, or an empty bitmap.
  std::unique_ptr<TBitmap> const FLargePicture;
  std::string FPictureResource;
  bool FAutoSize = false;
  bool FCenter = false;
  bool FStretch = false;
};

}  // namespace zorv
