#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "component/PanelTypes.h"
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

  TPanelBevel GetBevel() const;
  void SetBevel(TPanelBevel Value);
  TImageIndex GetImageIndex() const;
  void SetImageIndex(TImageIndex Value);
  uint32_t GetMax() const;
  void SetMax(uint32_t Value);
  uint32_t GetMin() const;
  void SetMin(uint32_t Value);
  uint32_t GetPosition() const;
  void SetPosition(uint32_t Value);
  TSimplePanelStyle GetStyle() const;
  // Raises EConvertError for a style the simple panel cannot take (see SimplePanelStyleIdents).
  void SetStyle(TSimplePanelStyle Value);
  const std::string& GetText() const;
  void SetText(const std::string& Value);
  bool GetVisible() const;
  void SetVisible(bool Value);

  TCustomStatusBarZorv* GetStatusBar() const;
  int32_t GetPercent() const;
  // The simple panel's rectangle: the bar's client area below the top 2 pixels, less the grip.
  TRect GetRect() const;
  // Draws the bevel and content of the simple panel, as a panel of its style is drawn.
  void Paint(TCanvas* Canvas) const;
  // Draws the simple panel's text in R at its leading edge, in the bar's font.
  void PaintText(TCanvas* Canvas, TRect R) const;

 private:
  void InvalidateBarIf(bool Condition) const;

  // What the simple panel keeps, behind one pointer, so that it can change without changing the
  // size of the class.
  struct TPrivate;
  std::unique_ptr<TPrivate> const d;
};

}  // namespace zorv
