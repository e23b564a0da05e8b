#pragma once

#include <memory>
#include <string>

#include "component/PanelItems.h"
#include "component/SimplePanel.h"
#include "component/ZorvStatusbarExport.h"
#include "platform/controls/WinControl.h"
#include "platform/core/TypInfo.h"
#include "platform/windows/Accessibility.h"
#include "platform/windows/Windows.h"

namespace zorv {

class TCustomForm;
class TCustomImageList;
class TDataSource;
class TStatusbarZorvDataLink;

// The status bar: a custom-painted control docked at the bottom of its parent that shows a row
// of panels, or a single simple panel instead, with a size grip at its trailing corner. Its
// live panels follow a 50 ms timer on its window and the notices of its data link. Screen
// readers read it as a status bar with one child per visible panel (or the simple panel alone),
// and hear the changes of the panels' texts, states and progress, but not a clock's ticks.
class ZORV_STATUSBAR_EXPORT TCustomStatusBarZorv : public TCustomControl, public TAccessibleSource {
  DECLARE_CLASS_INFO()

 public:
  explicit TCustomStatusBarZorv(TComponent* AOwner);
  ~TCustomStatusBarZorv() override;

  TPanelItems* GetPanels() const;
  TSimplePanelZorv* GetSimplePanel() const;
  bool GetSizeGrip() const;
  void SetSizeGrip(bool Value);
  TCustomImageList* GetImages() const;
  void SetImages(TCustomImageList* Value);
  TDataSource* GetDataSource() const;
  void SetDataSource(TDataSource* Value);
  // Whether the bar draws in the style of the application around it (its panel frames,
  // progress, grip and colours as the style draws a status bar's) rather than the classic look.
  // Off by default, and not stored in form definitions: a host that shows the bar among a
  // program's own widgets turns it on.
  bool GetStyled() const;
  void SetStyled(bool Value);
  // The window whose style draws the bar while it is styled, or none for the classic look.
  HWND GetStyledWindow() const;

  // Whether the live key, date and time panels follow events rather than the 50 ms timer: the
  // key panels the keyboard's change notices, the date and time panels an alarm at the next
  // change of their text. Off by default, as the framework's forms have it, and not stored: a
  // host that must cost nothing while idle turns it on. A bar without such panels then has no
  // timer at all.
  bool GetRefreshByEvents() const;
  void SetRefreshByEvents(bool Value);
  // Whether the bar holds an alarm for its date or time panels (with RefreshByEvents only).
  bool HasClockAlarm() const;

  // A message shown across the bar, in place of the panels or the simple panel, until it is
  // cleared with an empty text; the simple panel's own settings and text are left as they are.
  // Screen readers hear a new message as news. Not stored.
  const std::string& GetMessage() const;
  void ShowMessage(const std::string& Text);

  // Room kept free at the bar's leading and trailing edges, in pixels, for a host's own
  // widgets: the panels, the simple panel and a message lie between, and the last panel fills
  // up to the trailing room (or the grip, if that is wider). Not stored; 0 by default.
  int32_t GetReservedLeading() const;
  int32_t GetReservedTrailing() const;
  void SetReservedEdges(int32_t Leading, int32_t Trailing);

  // The first panel whose Name equals Name (case-sensitive, locale-aware), or none.
  TPanelItem* FindPanel(const std::string& Name) const;
  // Repaints the panel at Index, or the whole bar for a negative Index.
  void UpdatePanel(int Index);

  // The grip's rectangle: 14 pixels at the trailing edge while a grip is offered and usable.
  TRect GetSizeGripRect() const;
  // The index of the first panel whose rectangle contains P, or -1.
  int PanelAtPos(TPoint P) const;
  // The form that owns the bar, on whose canvas auto-sized panels are measured, or none.
  TCustomForm* GetOwnerForm() const;

  // The name screen readers give the bar; empty by default, as status bars usually are.
  const std::string& GetAccessibleName() const;
  void SetAccessibleName(const std::string& Value);
  TAccessibleItem GetAccessibleSelf() const override;
  std::vector<TAccessibleItem> GetAccessibleItems() const override;

  void Notification(TComponent* AComponent, TOperation Operation) override;
  void Loaded() override;

 protected:
  void CreateWnd() override;
  void Paint() override;
  void WndProc(TMessage& Message) override;
  void WMEraseBkgnd(TMessage& Message) override;
  void CMFontChanged(TMessage& Message) override;
  void CMBiDiModeChanged(TMessage& Message) override;
  void WMLButtonDown(TMessage& Message) override;
  void WMMouseMove(TMessage& Message) override;
  void WMRButtonUp(TMessage& Message) override;
  void Click() override;
  void DblClick() override;

 private:
  // The panels, the simple panel and the data link tell the bar of their changes through its
  // private part.
  friend class TPanelItem;
  friend class TSimplePanelZorv;
  friend class TStatusbarZorvDataLink;
  // Everything the bar keeps and its plumbing, behind one pointer, so that what it keeps can
  // change without changing the size or the exported functions of the class.
  struct TPrivate;
  std::unique_ptr<TPrivate> const d;
};

// The status bar as forms store it: it publishes the properties and adds nothing else.
class ZORV_STATUSBAR_EXPORT TStatusbarZorv : public TCustomStatusBarZorv {
  DECLARE_CLASS_INFO()

 public:
  using TCustomStatusBarZorv::TCustomStatusBarZorv;
};

}  // namespace zorv
