#pragma once

#include <cstdint>

#include "component/PanelItem.h"
#include "component/ZorvStatusbarExport.h"
#include "platform/core/Types.h"

namespace zorv {

class TCanvas;

// The panel's internals that the painting steps, the style table and the tests use: measuring,
// the text flags of its reading direction and its named paint steps.
struct ZORV_STATUSBAR_EXPORT TPanelItemAccess {
  static int32_t CalcAutoWidth(const TPanelItem& Panel) { return Panel.CalcAutoWidth(); }
  static uint32_t DrawTextBiDiModeFlags(const TPanelItem& Panel, uint32_t Flags) {
    return Panel.DrawTextBiDiModeFlags(Flags);
  }
  static void PaintText(const TPanelItem& Panel, TCanvas* Canvas, TRect R) {
    Panel.PaintText(Canvas, R);
  }
  static void PaintDataState(const TPanelItem& Panel, TCanvas* Canvas, TRect R) {
    Panel.PaintDataState(Canvas, R);
  }
};

}  // namespace zorv
