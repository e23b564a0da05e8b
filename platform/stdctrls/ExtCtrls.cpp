/*
 * Paints three simple controls: a panel with bevels and a caption, a bevel of lines or frames, and
 * a picture loaded from a resource. Each keeps its state in its private struct, and the property
 * tables reach it through the same getters and setters as code does. Most setters only store a
 * value and invalidate, leaving the work to Paint, which derives everything from the stored state.
 * The picture also loads its bitmaps when its resource is named and may then resize itself. Panel
 * and bevel share one pair of edge colours, which gives both the same raised or lowered look.
 */
#include "platform/stdctrls/ExtCtrls.h"

#include <algorithm>
#include <utility>

#include "platform/controls/ControlProperties.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Resources.h"
#include "platform/core/SysUtils.h"
#include "platform/core/TypInfo.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Frames.h"
#include "platform/graphics/qt/DeviceContextPrivate.h"
#include "platform/stdctrls/qt/ControlPainting.h"

namespace zorv {

struct TPanel::TPrivate {
  std::string FCaption;
  TAlignment FAlignment = taCenter;
  TBevelCut FBevelInner = bvNone;
  TBevelCut FBevelOuter = bvRaised;
  int32_t FBevelWidth = 1;
};

struct TBevel::TPrivate {
  TBevelShape FShape = bsBox;
  TBevelStyle FStyle = bsLowered;
};

struct TImage::TPrivate {
  // The size of this bitmap is the picture's size for layout, even when the larger art is the one
  // drawn.
  std::unique_ptr<TBitmap> const FPicture = std::make_unique<TBitmap>();
  // The picture's art at twice its size, or an empty bitmap.
  std::unique_ptr<TBitmap> const FLargePicture = std::make_unique<TBitmap>();
  // The name last loaded with success; it is stored only after the bitmaps are in place.
  std::string FPictureResource;
  bool FAutoSize = false;
  bool FCenter = false;
  bool FStretch = false;
};

const TIdentMap BevelCutIdents{
    "TBevelCut",
    {{bvNone, "bvNone"}, {bvLowered, "bvLowered"}, {bvRaised, "bvRaised"}, {bvSpace, "bvSpace"}}};

const TIdentMap BevelShapeIdents{"TBevelShape",
                                 {{bsBox, "bsBox"},
                                  {bsFrame, "bsFrame"},
                                  {bsTopLine, "bsTopLine"},
                                  {bsBottomLine, "bsBottomLine"},
                                  {bsLeftLine, "bsLeftLine"},
                                  {bsRightLine, "bsRightLine"},
                                  {bsSpacer, "bsSpacer"}}};

const TIdentMap BevelStyleIdents{"TBevelStyle", {{bsLowered, "bsLowered"}, {bsRaised, "bsRaised"}}};

namespace {

// The colours of the top-left and the bottom-right edges of a pressed-in look, or of a raised
// one.
std::pair<TColor, TColor> EdgeColors(bool Raised) {
  return Raised ? std::pair{clBtnHighlight, clBtnShadow} : std::pair{clBtnShadow, clBtnHighlight};
}

// An alignment other than left or right, taCenter included, centres the text.
int HorizontalFlags(TAlignment Alignment) {
  switch (Alignment) {
    case taLeftJustify:
      return Qt::AlignLeft;
    case taRightJustify:
      return Qt::AlignRight;
    default:
      return Qt::AlignHCenter;
  }
}

// The canvas's brush is left in Color, so a later fill must set its own colour.
void FillWith(TCanvas* Canvas, const TRect& R, TColor Color) {
  Canvas->GetBrush()->SetColor(Color);
  Canvas->FillRect(R);
}

// A one-pixel outline of R in Color.
void Outline(TCanvas* Canvas, TRect R, TColor Color) {
  // R is taken by value because Frame3D works on a rectangle it may change, and the caller's must
  // stay as it was.
  Frame3D(Canvas, R, Color, Color, 1);
}

}  // namespace

const TClassInfo& TPanel::StaticClassInfo() {
  using P = TPanel;
  // The defaults given here (taCenter, bvNone, bvRaised and 1) repeat the starting values in
  // TPrivate; change the two together.
  static const TClassInfo Info{
      .Name = "TPanel",
      .Parent = &TCustomControl::StaticClassInfo(),
      .Create = ComponentCreator<P>(),
      .Properties = WithControlProperties(
          {EnumProp<P, TAlignment>("Alignment", &P::GetAlignment, &P::SetAlignment, AlignmentIdents,
                                   taCenter),
           EnumProp<P, TBevelCut>("BevelInner", &P::GetBevelInner, &P::SetBevelInner,
                                  BevelCutIdents, bvNone),
           EnumProp<P, TBevelCut>("BevelOuter", &P::GetBevelOuter, &P::SetBevelOuter,
                                  BevelCutIdents, bvRaised),
           IntegerProp<P, int32_t>("BevelWidth", &P::GetBevelWidth, &P::SetBevelWidth, 1),
           StringProp<P>("Caption", &P::GetCaption, &P::SetCaption)})};
  return Info;
}

const TClassInfo& TBevel::StaticClassInfo() {
  using B = TBevel;
  static const TClassInfo Info{
      .Name = "TBevel",
      .Parent = &TCustomControl::StaticClassInfo(),
      .Create = ComponentCreator<B>(),
      .Properties = WithControlProperties(
          {EnumProp<B, TBevelShape>("Shape", &B::GetShape, &B::SetShape, BevelShapeIdents, bsBox),
           EnumProp<B, TBevelStyle>("Style", &B::GetStyle, &B::SetStyle, BevelStyleIdents,
                                    bsLowered)})};
  return Info;
}

const TClassInfo& TImage::StaticClassInfo() {
  using I = TImage;
  // The bitmap is not a property itself: a definition names a resource, and SetPictureResource
  // loads it.
  static const TClassInfo Info{
      .Name = "TImage",
      .Parent = &TCustomControl::StaticClassInfo(),
      .Create = ComponentCreator<I>(),
      .Properties = WithControlProperties(
          {BoolProp<I>("AutoSize", &I::GetAutoSize, &I::SetAutoSize, false),
           BoolProp<I>("Center", &I::GetCenter, &I::SetCenter, false),
           StringProp<I>("PictureResource", &I::GetPictureResource, &I::SetPictureResource),
           BoolProp<I>("Stretch", &I::GetStretch, &I::SetStretch, false)})};
  return Info;
}

TPanel::TPanel(TComponent* AOwner) : TCustomControl(AOwner), d(std::make_unique<TPrivate>()) {
  SetBounds(0, 0, 185, 41);
}

TPanel::~TPanel() = default;

const std::string& TPanel::GetCaption() const {
  return d->FCaption;
}

TAlignment TPanel::GetAlignment() const {
  return d->FAlignment;
}

TBevelCut TPanel::GetBevelInner() const {
  return d->FBevelInner;
}

TBevelCut TPanel::GetBevelOuter() const {
  return d->FBevelOuter;
}

int32_t TPanel::GetBevelWidth() const {
  return d->FBevelWidth;
}

void TPanel::SetCaption(const std::string& Value) {
  d->FCaption = Value;
  Invalidate();
}

void TPanel::SetAlignment(TAlignment Value) {
  d->FAlignment = Value;
  Invalidate();
}

void TPanel::SetBevelInner(TBevelCut Value) {
  d->FBevelInner = Value;
  Invalidate();
}

void TPanel::SetBevelOuter(TBevelCut Value) {
  d->FBevelOuter = Value;
  Invalidate();
}

void TPanel::SetBevelWidth(int32_t Value) {
  // A width below 1 becomes 1; a bevel is removed with bvNone, not with a width of 0.
  d->FBevelWidth = std::max(Value, 1);
  Invalidate();
}

void TPanel::Paint() {
  TCanvas* Canvas = GetCanvas();
  TRect R = GetClientRect();
  FillWith(Canvas, R, GetColor());
  // The outer bevel goes first, and R then holds what is left inside it for the inner bevel and
  // the caption. With both bevels shown at width 2, a client area of 185 by 41 shrinks to 181 by
  // 37 and then to 177 by 33.
  for (TBevelCut Cut : {d->FBevelOuter, d->FBevelInner}) {
    if (Cut == bvNone)
      continue;
    // bvSpace draws its frame in the panel's own colour: nothing shows, but it takes up room as a
    // visible bevel would.
    const auto [Top, Bottom] =
        Cut == bvSpace ? std::pair{GetColor(), GetColor()} : EdgeColors(Cut == bvRaised);
    Frame3D(Canvas, R, Top, Bottom, d->FBevelWidth);
  }
  // The grey of a disabled panel has to follow SetFont, which would put the control's own text
  // colour back.
  Canvas->SetFont(GetFont());
  if (!GetEnabled())
    Canvas->GetFont()->SetColor(clGrayText);
  // DrawCaption reads the font and text colour from the context, so both are settled on the canvas
  // before this call. R keeps the text off the bevels.
  DrawCaption(Canvas->GetHandle(), d->FCaption, R,
              Qt::AlignVCenter | HorizontalFlags(d->FAlignment));
}

TAccessibleItem TPanel::GetAccessibleSelf() const {
  return {.Role = arGrouping,
          .Name = AccessibleCaption(d->FCaption),
          .Description = GetHint(),
          .Disabled = !GetEnabled()};
}

TBevel::TBevel(TComponent* AOwner) : TCustomControl(AOwner), d(std::make_unique<TPrivate>()) {
  SetBounds(0, 0, 50, 50);
}

TBevel::~TBevel() = default;

TBevelShape TBevel::GetShape() const {
  return d->FShape;
}

TBevelStyle TBevel::GetStyle() const {
  return d->FStyle;
}

// A box or frame groups what lies in it, a line separates; a spacer is only room.
TAccessibleItem TBevel::GetAccessibleSelf() const {
  const TAccessibleRole Role = d->FShape == bsBox || d->FShape == bsFrame ? arGrouping
                               : d->FShape == bsSpacer                    ? arPane
                                                                          : arSeparator;
  return {.Role = Role, .Description = GetHint()};
}

void TBevel::SetShape(TBevelShape Value) {
  d->FShape = Value;
  Invalidate();
}

void TBevel::SetStyle(TBevelStyle Value) {
  d->FStyle = Value;
  Invalidate();
}

void TBevel::Paint() {
  TCanvas* Canvas = GetCanvas();
  // The shapes are only thin lines, so the parent's background has to fill the rest; for bsSpacer
  // it is all that shows.
  PaintParentBackground();
  // First is the upper or left colour and Second the lower or right one. Lowered puts shadow
  // before highlight, which looks like a groove; raised swaps them into a ridge.
  const auto [First, Second] = EdgeColors(d->FStyle == bsRaised);
  const int32_t W = GetWidth();
  const int32_t H = GetHeight();
  switch (d->FShape) {
    case bsBox: {
      TRect R{0, 0, W, H};
      Frame3D(Canvas, R, First, Second, 1);
      break;
    }
    case bsFrame:
      // An etched frame: the second colour's outline one pixel right of and below the first's.
      Outline(Canvas, {1, 1, W, H}, Second);
      // Drawn last, so the first colour wins where the outlines cross. At 50 by 50 the second
      // outline runs from 1 to 49 and this one from 0 to 48, and they meet at the pixels (1, 48)
      // and (48, 1).
      Outline(Canvas, {0, 0, W - 1, H - 1}, First);
      break;
    case bsTopLine:
      FillWith(Canvas, {0, 0, W, 1}, First);
      FillWith(Canvas, {0, 1, W, 2}, Second);
      break;
    case bsBottomLine:
      // Right and bottom bounds are exclusive, so the pair fills the last two rows: with H at 50
      // these are rows 48 and 49. The right line does the same with columns.
      FillWith(Canvas, {0, H - 2, W, H - 1}, First);
      FillWith(Canvas, {0, H - 1, W, H}, Second);
      break;
    case bsLeftLine:
      FillWith(Canvas, {0, 0, 1, H}, First);
      FillWith(Canvas, {1, 0, 2, H}, Second);
      break;
    case bsRightLine:
      FillWith(Canvas, {W - 2, 0, W - 1, H}, First);
      FillWith(Canvas, {W - 1, 0, W, H}, Second);
      break;
    case bsSpacer:
      break;
  }
}

TImage::TImage(TComponent* AOwner) : TCustomControl(AOwner), d(std::make_unique<TPrivate>()) {
  SetBounds(0, 0, 105, 105);
}

TImage::~TImage() = default;

TBitmap* TImage::GetPicture() const {
  return d->FPicture.get();
}

const std::string& TImage::GetPictureResource() const {
  return d->FPictureResource;
}

bool TImage::GetAutoSize() const {
  return d->FAutoSize;
}

bool TImage::GetCenter() const {
  return d->FCenter;
}

bool TImage::GetStretch() const {
  return d->FStretch;
}

// A picture has no text of its own: its hint describes it.
TAccessibleItem TImage::GetAccessibleSelf() const {
  return {.Role = arGraphic, .Name = GetHint(), .Disabled = !GetEnabled()};
}

// An empty name clears the picture. A name that is not found raises EResNotFound before anything
// has changed, so the former picture and name stay.
void TImage::SetPictureResource(const std::string& Value) {
  if (Value.empty()) {
    d->FPicture->SetSize(0, 0);
  } else {
    const auto Bytes = FindResource(Value);
    if (!Bytes)
      throw EResNotFound(Format("Resource '%s' not found", {Value}));
    d->FPicture->LoadFromBytes(*Bytes);
  }
  // The larger art is optional and is looked up under the same name with LargeArtSuffix added.
  // When there is none, the large bitmap is emptied, or the former picture's art would be drawn
  // for the new one.
  const auto Large =
      Value.empty() ? std::nullopt : FindResource(Value + std::string(LargeArtSuffix));
  if (Large)
    d->FLargePicture->LoadFromBytes(*Large);
  else
    d->FLargePicture->SetSize(0, 0);
  d->FPictureResource = Value;
  // Has to follow the loading, since it reads the new picture's size.
  AdjustSize();
  Invalidate();
}

void TImage::SetAutoSize(bool Value) {
  // Switching it on resizes the control at once if a picture is loaded; switching it off leaves
  // the control at the size it has.
  d->FAutoSize = Value;
  AdjustSize();
}

void TImage::SetCenter(bool Value) {
  d->FCenter = Value;
  Invalidate();
}

void TImage::SetStretch(bool Value) {
  d->FStretch = Value;
  Invalidate();
}

void TImage::AdjustSize() {
  // An empty picture leaves the bounds alone, so that the control does not shrink to nothing while
  // it has no picture.
  if (d->FAutoSize && d->FPicture->GetWidth() > 0 && d->FPicture->GetHeight() > 0)
    SetBounds(GetLeft(), GetTop(), d->FPicture->GetWidth(), d->FPicture->GetHeight());
}

void TImage::Paint() {
  TCanvas* Canvas = GetCanvas();
  PaintParentBackground();
  const TPainting Painting(Canvas->GetHandle());
  // With no picture loaded, the parent's background painted above is all that shows.
  if (d->FPicture->GetHandle()->Image.isNull() || !Painting)
    return;
  QPainter& Painter = *Painting;
  // Any pixel ratio above 1, such as 1.25, prefers the larger art if it was found; otherwise the
  // normal picture is scaled up.
  const bool Large =
      Painter.device()->devicePixelRatioF() > 1.0 && d->FLargePicture->GetWidth() > 0;
  const QImage& Picture = (Large ? d->FLargePicture : d->FPicture)->GetHandle()->Image;
  const TRect Client = GetClientRect();
  // The size comes from the normal picture whichever art is drawn. A 16 by 16 picture with 32 by
  // 32 art still covers 16 by 16 units, which at a ratio of 2 are exactly the art's 32 by 32
  // pixels.
  const int32_t Width = d->FPicture->GetWidth();
  const int32_t Height = d->FPicture->GetHeight();
  QRect Target(0, 0, Width, Height);
  // Stretch takes precedence over Center and fills the client area without keeping proportions.
  // With neither, the picture sits at the top left in its own size. Centring a width of 32 in 105
  // puts it at 36; a width of 125 gives -10, so it overhangs both sides equally.
  if (d->FStretch)
    Target = ToQRect(Client);
  else if (d->FCenter)
    Target.moveTo((Client.Width() - Width) / 2, (Client.Height() - Height) / 2);
  // Smooths the result whenever the art's pixels do not match the device's one to one, as with
  // Stretch or a fractional ratio.
  Painter.setRenderHint(QPainter::SmoothPixmapTransform);
  Painter.drawImage(Target, Picture);
}

}  // namespace zorv
