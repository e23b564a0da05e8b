#pragma once

#include <memory>
#include <string>

#include "component/PanelItems.h"
#include "component/SimplePanel.h"
#include "platform/controls/Control.h"

// The status bar: a control docked at the bottom of its parent that shows a row of panels, or
// a single simple panel instead, with a size grip at its trailing corner.
class TCustomStatusBarZorv : public TControl {
  DECLARE_CLASS_INFO()

 public:
  explicit TCustomStatusBarZorv(TComponent* AOwner);
  ~TCustomStatusBarZorv() override;

  TPanelItems* GetPanels() const { return FPanels.get(); }
  TSimplePanelZorv* GetSimplePanel() const { return FSimplePanel.get(); }
  bool GetSizeGrip() const { return FSizeGrip; }
  void SetSizeGrip(bool Value);

  // The first panel whose Name equals Name (case-sensitive, locale-aware), or none.
  TPanelItem* FindPanel(const std::string& Name) const;
  // Repaints the panel at Index, or the whole bar for a negative Index.
  void UpdatePanel(int Index);

  // The grip's rectangle: 14 pixels at the trailing edge while a grip is offered and usable.
  TRect GetSizeGripRect() const;
  // The index of the first panel whose rectangle contains P, or -1.
  int PanelAtPos(TPoint P) const;
  // Whether the bar's owner is a form, on whose canvas auto-sized panels are measured.
  bool IsOwnedByForm() const;

 protected:
  void CMFontChanged(TMessage& Message) override;
  void CMBiDiModeChanged(TMessage& Message) override;

 private:
  // The grip sizes the form the bar sits on, so it needs a sizeable form as parent.
  bool HasSizeableParentForm() const;

  std::unique_ptr<TPanelItems> FPanels;
  bool FSizeGrip = true;
  bool FMaximized = false;
  std::unique_ptr<TSimplePanelZorv> FSimplePanel;
};

// The status bar as forms store it: it publishes the properties and adds nothing else.
class TStatusbarZorv : public TCustomStatusBarZorv {
  DECLARE_CLASS_INFO()

 public:
  using TCustomStatusBarZorv::TCustomStatusBarZorv;
};
