#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/controls/Control.h"
#include "platform/graphics/Font.h"

namespace zorv {

// What a control keeps. Its own source and the windowed control's, which lists its controls
// and gives its window the control's update region, reach it; nothing outside the framework
// does.
struct TControl::TPrivate {
  TWinControl* FParent = nullptr;
  int32_t FLeft = 0;
  int32_t FTop = 0;
  int32_t FWidth = 0;
  int32_t FHeight = 0;
  TAlign FAlign = alNone;
  std::unique_ptr<TFont> FFont = std::make_unique<TFont>();
  bool FParentFont = true;
  TBiDiMode FBiDiMode = bdLeftToRight;
  bool FParentBiDiMode = true;
  TColor FColor = clWindow;
  bool FParentColor = true;
  bool FVisible = true;
  bool FEnabled = true;
  std::string FHint;
  bool FShowHint = false;
  bool FParentShowHint = true;
  TCursor FCursor = crDefault;
  int32_t FHelpContext = 0;
  // A left press inside the control that a release there will turn into a click.
  bool FClicking = false;
  TUpdateRegion FUpdateRegion;
};

}  // namespace zorv
