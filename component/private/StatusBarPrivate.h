#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "component/StatusBar.h"
#include "component/private/EventRefresh.h"
#include "platform/core/Translations.h"
#include "platform/windows/Windows.h"

namespace zorv {

class TBitmap;
class TChangeLink;

// The bar's own message, past the framework's: tell the news that waits (SpeakNews).
constexpr uint32_t CM_SPEAKNEWS = CM_BASE + 0x100;

// How the canvas brush stands once a pass has painted the bar's panels: the grip area is
// filled with it. ByHandler: as the owner-draw handler of a panel left it.
enum class TGripFill : uint8_t { Face, Clear, ByHandler };

// The bar's state and plumbing, which only the component's own sources see: not exported.
struct ZORV_STATUSBAR_NO_EXPORT TCustomStatusBarZorv::TPrivate {
  explicit TPrivate(TCustomStatusBarZorv& Owner);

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
  // Tells an active screen reader of a new message, as news.
  void AnnounceMessage();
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

  TCustomStatusBarZorv& Bar;
  // Whether the buffer holds the bar's picture, so a paint need redraw only what changed.
  bool FBufferValid = false;
  // How the grip area was filled by the last pass that painted it.
  TGripFill FGripFill = TGripFill::Face;
  // The owner window that HookOwner subclassed, the procedure instance that routes its messages
  // to OwnerWndProc, and the window's procedure before the hook.
  HWND FOwnerHandle = nullptr;
  WNDPROC FObjectInstance = nullptr;
  LONG_PTR FOldWndProc = 0;
  // The IDs of the panels whose change waits to be told, in the order they changed; while any
  // waits, a CM_SPEAKNEWS is on its way.
  std::vector<int32_t> FUnspokenPanelIds;
  // Refreshes the panels whose texts are translated when the language changes.
  std::unique_ptr<TLanguageWatch> FLanguageWatch;
  // The panel whose text the bar's hint shows.
  int FHintPanel = 0;
  std::unique_ptr<TStatusbarZorvDataLink> FDataLink;
  std::unique_ptr<TChangeLink> FImageChangeLink;
  TCustomImageList* FImages = nullptr;
  std::unique_ptr<TPanelItems> FPanels;
  bool FSizeGrip = true;
  bool FStyled = false;
  // Whether the form the bar sits on is maximised, which hides the grip.
  bool FMaximized = false;
  // The bar's picture, painted off screen and copied to the window.
  std::unique_ptr<TBitmap> FBuffer;
  std::unique_ptr<TSimplePanelZorv> FSimplePanel;
  std::string FAccessibleName;
  // Refreshes the key, date and time panels in place of the timer, while RefreshByEvents is on.
  std::unique_ptr<TEventRefresh> FEventRefresh;
  // The message shown across the bar, or empty.
  std::string FMessage;
  // The room kept at the leading and trailing edges.
  int32_t FReservedLeading = 0;
  int32_t FReservedTrailing = 0;
};

}  // namespace zorv
