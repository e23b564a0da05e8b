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
  ~TPanel() override;
  TAccessibleItem GetAccessibleSelf() const override;

  const std::string& GetCaption() const;
  void SetCaption(const std::string& Value);
  TAlignment GetAlignment() const;
  void SetAlignment(TAlignment Value);
  TBevelCut GetBevelInner() const;
  void SetBevelInner(TBevelCut Value);
  TBevelCut GetBevelOuter() const;
  void SetBevelOuter(TBevelCut Value);
  int32_t GetBevelWidth() const;
  void SetBevelWidth(int32_t Value);

 protected:
  void Paint() override;

 private:
  // What the class keeps, behind one pointer, so that it can change without changing the
  // size of the class.
  struct TPrivate;
  std::unique_ptr<TPrivate> const d;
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
  ~TBevel() override;
  TAccessibleItem GetAccessibleSelf() const override;

  TBevelShape GetShape() const;
  void SetShape(TBevelShape Value);
  TBevelStyle GetStyle() const;
  void SetStyle(TBevelStyle Value);

 protected:
  void Paint() override;

 private:
  // What the class keeps, behind one pointer, so that it can change without changing the
  // size of the class.
  struct TPrivate;
  std::unique_ptr<TPrivate> const d;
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

  TBitmap* GetPicture() const;
  const std::string& GetPictureResource() const;
  // Loads the bitmap resource Value (none for an empty name). Raises EResNotFound "Resource
  // '<name>' not found" when the executable carries no such resource, or EInvalidGraphic when
  // it is not a bitmap; the picture then stays as it was.
  void SetPictureResource(const std::string& Value);
  bool GetAutoSize() const;
  void SetAutoSize(bool Value);
  bool GetCenter() const;
  void SetCenter(bool Value);
  bool GetStretch() const;
  void SetStretch(bool Value);

 protected:
  void Paint() override;

 private:
  void AdjustSize();

  // What the class keeps, behind one pointer, so that it can change without changing the
  // size of the class.
  struct TPrivate;
  std::unique_ptr<TPrivate> const d;
};

}  // namespace zorv
