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
  // The panels, the simple panel and the data link reach the bar's plumbing below.
  friend class TPanelItem;
  friend class TSimplePanelZorv;
  friend class TStatusbarZorvDataLink;
  // Everything the bar keeps, behind one pointer, so that what it keeps can change without
  // changing the size of the class.
  struct TPrivate;

  // Brings every visible panel of the given styles up to date and repaints those that changed.
  void RefreshPanels(TPanelStyles Styles);
  // The data link's reactions: each refreshes the data styles it concerns.
  void DataLinkActiveChanged();
  void DataLinkDataChanged();
  void DataLinkEditingChanged();
  // Tells an active screen reader of a change (an EVENT_OBJECT_... of NotifyWinEvent) of Panel
  // while it shows, or of the simple panel while that shows.
  void AnnouncePanelChange(const TPanelItem* Panel, uint32_t Event);
  void AnnounceSimplePanelChange(uint32_t Event);
  // A reader that follows the application hears the data panels' changes as news, without the
  // user asking: QueueNews notes that Panel changed and, for the first change of a turn, posts
  // the bar CM_SPEAKNEWS, on which SpeakNews tells every panel that changed meanwhile as one
  // piece of news, as the panels read then, once the turn's own feedback has been given.
  void QueueNews(const TPanelItem* Panel);
  void SpeakNews();

  void WMTimer(TMessage& Message);
  // What a paint redraws: the bounding rectangle of what waits to be repainted, or the whole
  // client area when only a pass over everything gives the right picture.
  TRect AreaToPaint(bool BufferKept) const;
  // Tells every panel that follows the bar (Follows) to take the bar's value (Take).
  void PassToFollowingPanels(bool (TPanelItem::*Follows)() const, void (TPanelItem::*Take)());
  void UpdateTimer(bool Enable);
  void ImageListChange(TObject* Sender);
  // Adds one panel's area to what waits to be repainted, without erasing the background: the
  // paint covers it from the buffer.
  void InvalidatePanel(const TRect& R);
  void UpdateHint(int Index);
  void HookOwner();
  void UnhookOwner();
  void OwnerWndProc(TMessage& Message);
  // The panel under the mouse cursor whose event of the given kind is ready to be raised.
  TPanelItem* ClickablePanelAtCursor(TPanelNotifyEvent TPanelItem::*Event) const;
  // The grip sizes the form the bar sits on, so it needs a sizeable form as parent.
  bool HasSizeableParentForm() const;

  std::unique_ptr<TPrivate> const d;
};

// The status bar as forms store it: it publishes the properties and adds nothing else.
class ZORV_STATUSBAR_EXPORT TStatusbarZorv : public TCustomStatusBarZorv {
  DECLARE_CLASS_INFO()

 public:
  using TCustomStatusBarZorv::TCustomStatusBarZorv;
};

}  // namespace zorv
