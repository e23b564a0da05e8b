#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "component/PanelItem.h"
#include "component/private/ProgressRange.h"
#include "platform/graphics/Font.h"

namespace zorv {

class TPopupMenu;

// What a panel keeps. The panel's own sources (its properties, layout, content and painting)
// reach it; nothing outside the component does.
struct ZORV_STATUSBAR_NO_EXPORT TPanelItem::TPrivate {
  TAlignment FAlignment = taLeftJustify;
  bool FAutoSize = false;
  TPanelBevel FBevel = pbLowered;
  TBiDiMode FBiDiMode = bdLeftToRight;
  bool FEnabled = true;
  std::string FFieldName;
  std::unique_ptr<TFont> FFont = std::make_unique<TFont>();
  std::string FHint;
  TPanelHintStyle FHintStyle = phsDefault;
  TImageIndex FImageIndex = -1;
  std::string FName;
  bool FParentBiDiMode = true;
  bool FParentFont = true;
  TPopupMenu* FPopupMenu = nullptr;
  TProgressRange FProgress;
  TPanelStyle FStyle = psText;
  int32_t FTag = 0;
  std::string FText;
  bool FVisible = true;
  // Auto-sized panels store each measurement here, also from const reads.
  int32_t FWidth = 50;
};

}  // namespace zorv
