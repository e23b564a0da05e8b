#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "component/PanelTypes.h"
#include "component/ZorvStatusbarExport.h"
#include "platform/core/Collection.h"
#include "platform/graphics/Font.h"

namespace zorv {

class TCanvas;
class TPopupMenu;

// One panel of a status bar: what it shows (its style), its text, font, bevel, alignment,
// image, hint, progress range and events. A panel follows the bar's font and reading
// direction until it is given its own, and after every change tells its collection whether
// only this panel or the whole bar must be repainted.
class ZORV_STATUSBAR_EXPORT TPanelItem : public TCollectionItem {
  DECLARE_CLASS_INFO()

 public:
  explicit TPanelItem(TCollection* Collection);
  ~TPanelItem() override;

  void Assign(const TPersistent* Source) override;
  std::string GetDisplayName() const override;

  const std::string& GetText() const;
  // Raises EInvalidOp for the styles that make their own text.
  void SetText(const std::string& Value);
  TAlignment GetAlignment() const;
  void SetAlignment(TAlignment Value);
  bool GetAutoSize() const;
  // Raises EInvalidOp for the styles that cannot size themselves.
  void SetAutoSize(bool Value);
  TPanelBevel GetBevel() const;
  void SetBevel(TPanelBevel Value);
  TBiDiMode GetBiDiMode() const;
  void SetBiDiMode(TBiDiMode Value);
  bool GetEnabled() const;
  void SetEnabled(bool Value);
  const std::string& GetFieldName() const;
  void SetFieldName(const std::string& Value);
  TFont* GetFont() const;
  void SetFont(const TFont* Value);
  // The effective hint chosen by HintStyle.
  std::string GetHint() const;
  // Stores the hint that phsDefault shows.
  void SetHint(const std::string& Value);
  const std::string& GetStoredHint() const;
  TPanelHintStyle GetHintStyle() const;
  void SetHintStyle(TPanelHintStyle Value);
  TImageIndex GetImageIndex() const;
  void SetImageIndex(TImageIndex Value);
  const std::string& GetName() const;
  void SetName(const std::string& Value);
  uint32_t GetMax() const;
  void SetMax(uint32_t Value);
  uint32_t GetMin() const;
  void SetMin(uint32_t Value);
  bool GetParentBiDiMode() const;
  void SetParentBiDiMode(bool Value);
  bool GetParentFont() const;
  void SetParentFont(bool Value);
  TPopupMenu* GetPopupMenu() const;
  void SetPopupMenu(TPopupMenu* Value);
  uint32_t GetPosition() const;
  void SetPosition(uint32_t Value);
  TPanelStyle GetStyle() const;
  // Raises EConvertError for a value that is not a style of the enumeration.
  void SetStyle(TPanelStyle Value);
  int32_t GetTag() const;
  void SetTag(int32_t Value);
  bool GetVisible() const;
  void SetVisible(bool Value);
  // The width in pixels; an auto-sized panel measures itself anew on every read.
  int32_t GetWidth() const;
  void SetWidth(int32_t Value);

  TPanelNotifyEvent OnClick;
  TPanelNotifyEvent OnDblClick;
  TDrawPanelEvent OnDraw;
  TPanelNotifyEvent OnProgress;

  // The bar of the collection holding this panel, or none.
  TCustomStatusBarZorv* GetStatusBar() const;
  int32_t GetPercent() const;

  // The panel's rectangle in the bar's client area; empty outside a bar or when hidden.
  TRect GetRect() const;

  bool IsTextStored() const;
  bool IsBiDiModeStored() const;
  bool IsFontStored() const;
  bool IsHintStored() const;
  bool IsWidthStored() const;

 private:
  // The bar refreshes, repaints and passes its font and reading direction to its panels; the
  // painting steps, the style table and the tests reach the panel's internals through
  // TPanelItemAccess.
  friend class TCustomStatusBarZorv;
  friend struct TPanelItemAccess;

  // What UpdateContent changed: nothing, only the enabled state, or the text (with or without
  // it).
  enum TContentChange : uint8_t { ccNone, ccEnabled, ccText };

  // Takes the bar's font while ParentFont is True.
  void ParentFontChanged();
  // Takes the bar's reading direction while ParentBiDiMode is True.
  void ParentBiDiModeChanged();
  // Stores the measured width into Width while the panel sizes itself on a form's bar.
  void UpdateAutoWidth() const;
  // The width the panel's text, font, style and image need, measured on the bar's owner form.
  int32_t CalcAutoWidth() const;
  // Right-to-left tests of the panel's own reading direction under the Middle-East flag.
  bool UseRightToLeftAlignment() const;
  bool UseRightToLeftReading() const;
  uint32_t DrawTextBiDiModeFlagsReadingOnly() const;
  // Swaps left and right alignment in right-to-left layout and asks for right-to-left reading.
  uint32_t DrawTextBiDiModeFlags(uint32_t Flags) const;

  // Draws the bevel and content of the panel in R, its rectangle as GetRect gives it.
  void Paint(TCanvas* Canvas, TRect R);
  // Draws the panel's text in R, aligned as the panel says and embossed when it is disabled.
  void PaintText(TCanvas* Canvas, TRect R) const;
  // Draws the glyph of the bar's data source state at the leading edge of R, then the text.
  void PaintDataState(TCanvas* Canvas, TRect R) const;
  // The area painting the panel at R may draw on: R, and the image where it is wider than the
  // panel. An owner-draw handler is trusted to draw inside R.
  TRect PaintBounds(const TRect& R) const;

  // Derive the live Enabled, and with it the Text, of the panel for its style; UpdateEnabled
  // tells whether Enabled changed.
  bool UpdateEnabled();
  TContentChange UpdateContent();

  void FontChanged(TObject* Sender);
  // Tells screen readers of a change the program made (an EVENT_OBJECT_... of NotifyWinEvent).
  void Announce(uint32_t Event) const;

  // What the panel keeps, behind one pointer, so that it can change without changing the size
  // of the class; its sibling sources reach it through the private header.
  struct TPrivate;
  std::unique_ptr<TPrivate> const d;
};

}  // namespace zorv
