#pragma once

#include <cstdint>
#include <string>

#include "component/PanelTypes.h"
#include "component/ProgressRange.h"
#include "component/ZorvStatusbarExport.h"
#include "platform/core/Persistent.h"

namespace zorv {

class TCanvas;

// The bar's single full-width panel: while Visible it is shown instead of the row of panels.
// Every change that affects its look repaints the whole bar.
class ZORV_STATUSBAR_EXPORT TSimplePanelZorv : public TPersistent {
  DECLARE_CLASS_INFO()

 public:
  explicit TSimplePanelZorv(TCustomStatusBarZorv* StatusBar);
  ~TSimplePanelZorv() override;
  TSimplePanelZorv(const TSimplePanelZorv&) = delete;
  TSimplePanelZorv& operator=(const TSimplePanelZorv&) = delete;

  void Assign(const TPersistent* Source) override;
  TPersistent* GetOwner() const override;

  TPanelBevel GetBevel() const { return FBevel; }
  void SetBevel(TPanelBevel Value);
  TImageIndex GetImageIndex() const { return FImageIndex; }
  void SetImageIndex(TImageIndex Value);
  uint32_t GetMax() const { return FProgress.GetMax(); }
  void SetMax(uint32_t Value);
  uint32_t GetMin() const { return FProgress.GetMin(); }
  void SetMin(uint32_t Value);
  uint32_t GetPosition() const { return FProgress.GetPosition(); }
  void SetPosition(uint32_t Value);
  TSimplePanelStyle GetStyle() const { return FStyle; }
  // Raises EConvertError for a style the simple panel cannot take (see SimplePanelStyleIdents).
  void SetStyle(TSimplePanelStyle Value);
  const std::string& GetText() const { return FText; }
  void SetText(const std::string& Value);
  bool GetVisible() const { return FVisible; }
  void SetVisible(bool Value);

  TCustomStatusBarZorv* GetStatusBar() const { return FStatusBar; }
  int32_t GetPercent() const { return FProgress.GetPercent(); }
  // The simple panel's rectangle: the bar's client area below the top 2 pixels, less the grip.
  TRect GetRect() const;
  // Draws the bevel and content of the simple panel, as a panel of its style is drawn.
  void Paint(TCanvas* Canvas) const;
  // Draws the simple panel's text in R at its leading edge, in the bar's font.
  void PaintText(TCanvas* Canvas, TRect R) const;

 private:
  void InvalidateBarIf(bool Condition) const;

  TCustomStatusBarZorv* FStatusBar;
  TPanelBevel FBevel = pbLowered;
  TImageIndex FImageIndex = -1;
  TProgressRange FProgress;
  std::string FText;
  TSimplePanelStyle FStyle = psText;
  bool FVisible = false;
};

}  // namespace zorv
