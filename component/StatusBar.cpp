/*
 * Keeps the bar's state and settles when its panels are recomputed, repainted and announced. Timer
 * ticks, data link notices, language changes and, when switched on, refresh events end in
 * RefreshPanels, which updates the visible panels of the styles concerned and invalidates those
 * that changed. Other methods find what lies under a point and pass font and reading direction
 * changes on to panels that follow the bar. The helper objects hold plain pointers back to the bar
 * or its private part, so the order of construction and destruction matters.
 */
#include "component/StatusBar.h"

#include <algorithm>

#include "component/private/DataStates.h"
#include "component/private/Geometry.h"
#include "component/private/PanelStyles.h"
#include "component/private/StatusBarPrivate.h"
#include "component/private/StatusbarDataLink.h"
#include "platform/controls/Forms.h"
#include "platform/controls/Menus.h"
#include "platform/core/Exceptions.h"
#include "platform/core/SysUtils.h"
#include "platform/data/DataSource.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/ImageList.h"

namespace zorv {

const TClassInfo& TCustomStatusBarZorv::StaticClassInfo() {
  // Built on the first call and shared by later ones. It sets no Create, unlike the entry for
  // TStatusbarZorv, which is the class that forms store.
  static const TClassInfo Info{.Name = "TCustomStatusBarZorv",
                               .Parent = &TCustomControl::StaticClassInfo()};
  return Info;
}

const TClassInfo& TStatusbarZorv::StaticClassInfo() {
  using B = TStatusbarZorv;
  static const TClassInfo Info{
      .Name = "TStatusbarZorv",
      .Parent = &TCustomStatusBarZorv::StaticClassInfo(),
      .Create = [](TPersistent* Owner) -> TPersistent* {
        // The cast is not checked at run time, so Owner has to be a TComponent or null.
        return new TStatusbarZorv(static_cast<TComponent*>(Owner));
      },
      .Properties = {
          IntegerProp<B, TCursor>("Cursor", &B::GetCursor, &B::SetCursor, crDefault),
          StringProp<B>("Hint", &B::GetHint, &B::SetHint),
          IntegerProp<B, int32_t>("HelpContext", &B::GetHelpContext, &B::SetHelpContext, 0),
          EnumProp<B, TBiDiMode>("BiDiMode", &B::GetBiDiMode, &B::SetBiDiMode, BiDiModeIdents,
                                 std::nullopt, &B::IsBiDiModeStored),
          IntegerProp<B, TColor>("Color", &B::GetColor, &B::SetColor, clWindow, &B::IsColorStored,
                                 &ColorIdents),
          ComponentProp<B, TDataSource>("DataSource", &B::GetDataSource, &B::SetDataSource),
          BoolProp<B>("Enabled", &B::GetEnabled, &B::SetEnabled, true),
          ObjectProp<B>("Font", &B::GetFont, &B::IsFontStored),
          ComponentProp<B, TCustomImageList>("Images", &B::GetImages, &B::SetImages),
          ObjectProp<B>("Panels", &B::GetPanels),
          BoolProp<B>("ParentBiDiMode", &B::GetParentBiDiMode, &B::SetParentBiDiMode, true),
          BoolProp<B>("ParentFont", &B::GetParentFont, &B::SetParentFont, true),
          BoolProp<B>("ParentShowHint", &B::GetParentShowHint, &B::SetParentShowHint, true),
          ObjectProp<B>("SimplePanel", &B::GetSimplePanel),
          BoolProp<B>("SizeGrip", &B::GetSizeGrip, &B::SetSizeGrip, true),
          BoolProp<B>("ShowHint", &B::GetShowHint, &B::SetShowHint, std::nullopt,
                      &B::IsShowHintStored),
          BoolProp<B>("Visible", &B::GetVisible, &B::SetVisible, true),
          EventProp<B>("OnClick", &B::OnClick),
          EventProp<B>("OnDblClick", &B::OnDblClick),
          EventProp<B>("OnMouseDown", &B::OnMouseDown),
          EventProp<B>("OnMouseMove", &B::OnMouseMove),
          EventProp<B>("OnMouseUp", &B::OnMouseUp)}};
  return Info;
}

namespace {

constexpr UINT_PTR RefreshTimerId = 1;
// In milliseconds, so a tick comes at most about 20 times a second.
constexpr uint32_t RefreshInterval = 50;
constexpr int32_t SizeGripWidth = 14;

}  // namespace

TCustomStatusBarZorv::TPrivate::TPrivate(TCustomStatusBarZorv& Owner) : Bar(Owner) {}

TCustomStatusBarZorv::TCustomStatusBarZorv(TComponent* AOwner)
    : TCustomControl(AOwner), d(std::make_unique<TPrivate>(*this)) {
  // The live panels' texts are resource strings and their translations: the first bar makes
  // them available.
  EnsureStatusbarZorvResources();
  SetAlign(alBottom);
  SetHeight(20);
  // The data link, the panels and the simple panel are each given this bar while it is still being
  // built. GetDataSource therefore allows for a link that does not exist yet, or no longer does.
  d->FDataLink = std::make_unique<TStatusbarZorvDataLink>(this);
  d->FPanels = std::make_unique<TPanelItems>(this);
  d->FImageChangeLink = std::make_unique<TChangeLink>();
  d->FImageChangeLink->OnChange = TNotifyEvent(d.get(), &TPrivate::ImageListChange);
  d->FSimplePanel = std::make_unique<TSimplePanelZorv>(this);
  const TComponentState State = GetComponentState();
  // At design time no thunk is made, and HookOwner leaves the owner's window alone. The thunk
  // calls into d, so it must not stay installed once d is gone; the destructor sees to that
  // through UnhookOwner.
  if (!State.Contains(csDesigning) || State.Contains(csDestroying))
    d->FObjectInstance = MakeObjectInstance([this](TMessage& M) { d->OwnerWndProc(M); });
  d->FBuffer = std::make_unique<TBitmap>();
  d->FLanguageWatch =
      std::make_unique<TLanguageWatch>([this] { d->RefreshPanels(StylesRefreshedBy(rtLanguage)); });
}

// Releases the helpers one by one while d itself still exists. Each reset leaves a null pointer
// behind, which is what Notification and GetDataSource test for if they are called in between.
TCustomStatusBarZorv::~TCustomStatusBarZorv() {
  Destroying();
  d->FSimplePanel.reset();
  d->FDataLink.reset();
  d->FImageChangeLink.reset();
  d->FPanels.reset();
  d->FBuffer.reset();
  // Destruction never makes a window: a bar without one has no timer.
  if (HandleAllocated())
    d->UpdateTimer(false);
  // Puts the owner's former window procedure back before freeing the thunk; otherwise the owner's
  // next message would run into freed memory.
  d->UnhookOwner();
}

TPanelItems* TCustomStatusBarZorv::GetPanels() const {
  return d->FPanels.get();
}

TSimplePanelZorv* TCustomStatusBarZorv::GetSimplePanel() const {
  return d->FSimplePanel.get();
}

bool TCustomStatusBarZorv::GetSizeGrip() const {
  return d->FSizeGrip;
}

TCustomImageList* TCustomStatusBarZorv::GetImages() const {
  return d->FImages;
}

bool TCustomStatusBarZorv::GetStyled() const {
  return d->FStyled;
}

// The timer belongs to the window, so each new window needs its own, unless events do the
// refreshing. The unspoken ids have to be cleared because QueueNews posts CM_SPEAKNEWS only while
// that list is empty: ids left over from an earlier window would silence all later news.
void TCustomStatusBarZorv::CreateWnd() {
  // A bar without a parent simply has no window.
  if (!GetParent())
    return;
  TCustomControl::CreateWnd();
  d->UpdateTimer(!d->FEventRefresh);
  // A news message posted to an earlier window went with it.
  d->FUnspokenPanelIds.clear();
}

void TCustomStatusBarZorv::Loaded() {
  TCustomControl::Loaded();
  // The hook keeps FMaximized in step with the owner's WM_SIZE messages, and GetSizeGripRect
  // relies on it to drop the grip of a maximized form.
  d->HookOwner();
}

// Asks for the window's handle, so callers first make sure that there is a window. Killing the old
// timer first means that enabling twice still leaves one timer. With no callback given, ticks
// arrive as WM_TIMER in WndProc.
void TCustomStatusBarZorv::TPrivate::UpdateTimer(bool Enable) {
  KillTimer(Bar.GetHandle(), RefreshTimerId);
  if (Enable && SetTimer(Bar.GetHandle(), RefreshTimerId, RefreshInterval, nullptr) == 0)
    throw EOutOfResources("Not enough timers available");
}

bool TCustomStatusBarZorv::GetRefreshByEvents() const {
  // The object doubles as the flag: event refresh is on exactly while it exists.
  return d->FEventRefresh != nullptr;
}

void TCustomStatusBarZorv::SetRefreshByEvents(bool Value) {
  if (Value == GetRefreshByEvents())
    return;
  if (Value)
    d->FEventRefresh = std::make_unique<TEventRefresh>(
        *d->FPanels, [this](TPanelStyles Styles) { d->RefreshPanels(Styles); });
  else
    d->FEventRefresh.reset();
  // Without a window there is no timer to change; CreateWnd later looks at FEventRefresh and
  // starts one or not.
  if (HandleAllocated())
    d->UpdateTimer(!Value);
  if (!Value)
    return;
  // What changed while the timer stopped shows at once; from now on events keep it up to date.
  d->RefreshPanels(StylesRefreshedBy(rtTimer));
  d->FEventRefresh->Follow();
}

bool TCustomStatusBarZorv::HasClockAlarm() const {
  return d->FEventRefresh && d->FEventRefresh->ClockAlarmSet();
}

const std::string& TCustomStatusBarZorv::GetMessage() const {
  return d->FMessage;
}

// Showing the same text again neither repaints nor speaks. The text is stored before
// AnnounceMessage runs, because that method reads FMessage to tell a new message from a cleared
// one.
void TCustomStatusBarZorv::ShowMessage(const std::string& Text) {
  if (Text == d->FMessage)
    return;
  d->FMessage = Text;
  Invalidate();
  d->AnnounceMessage();
}

int32_t TCustomStatusBarZorv::GetReservedLeading() const {
  return d->FReservedLeading;
}

int32_t TCustomStatusBarZorv::GetReservedTrailing() const {
  return d->FReservedTrailing;
}

void TCustomStatusBarZorv::SetReservedEdges(int32_t Leading, int32_t Trailing) {
  // Negative room counts as none, and the comparison comes after the clamping: -5 and 0 on a bar
  // without reserved edges become 0 and 0, so nothing is repainted.
  Leading = std::max(Leading, 0);
  Trailing = std::max(Trailing, 0);
  if (Leading == d->FReservedLeading && Trailing == d->FReservedTrailing)
    return;
  d->FReservedLeading = Leading;
  d->FReservedTrailing = Trailing;
  Invalidate();
}

void TCustomStatusBarZorv::WndProc(TMessage& Message) {
  // The timer's ticks are consumed here and never reach the default handling.
  if (Message.Msg == WM_TIMER) {
    d->WMTimer(Message);
    return;
  }
  // Posted by QueueNews, so that panels changing in the same turn are spoken together.
  if (Message.Msg == CM_SPEAKNEWS) {
    d->SpeakNews();
    return;
  }
  TCustomControl::WndProc(Message);
}

TDataSource* TCustomStatusBarZorv::GetDataSource() const {
  return d->FDataLink ? d->FDataLink->GetDataSource() : nullptr;
}

void TCustomStatusBarZorv::SetDataSource(TDataSource* Value) {
  d->FDataLink->SetDataSource(Value);
  // While the form is loading the panels are not refreshed from here.
  if (!GetComponentState().Contains(csLoading))
    d->DataLinkDataChanged();
  // Asks to be told when the source is destroyed, so that Notification can let go of it.
  if (Value)
    Value->FreeNotification(this);
}

void TCustomStatusBarZorv::SetImages(TCustomImageList* Value) {
  // The old list must forget the link before it is replaced, or its changes would go on repainting
  // this bar.
  if (d->FImages)
    d->FImages->UnRegisterChanges(d->FImageChangeLink.get());
  d->FImages = Value;
  if (Value) {
    Value->RegisterChanges(d->FImageChangeLink.get());
    Value->FreeNotification(this);
  }
}

void TCustomStatusBarZorv::TPrivate::ImageListChange(TObject*) {
  Bar.Invalidate();
}

void TCustomStatusBarZorv::SetSizeGrip(bool Value) {
  if (Value == d->FSizeGrip)
    return;
  d->FSizeGrip = Value;
  Invalidate();
}

void TCustomStatusBarZorv::SetStyled(bool Value) {
  if (Value == d->FStyled)
    return;
  d->FStyled = Value;
  Invalidate();
}

HWND TCustomStatusBarZorv::GetStyledWindow() const {
  return d->FStyled ? GetAllocatedHandle() : nullptr;
}

void TCustomStatusBarZorv::Notification(TComponent* AComponent, TOperation Operation) {
  TCustomControl::Notification(AComponent, Operation);
  if (Operation != opRemove)
    return;
  // The removed component is being destroyed: it is only compared, never used.
  for (int I = 0; d->FPanels && I < d->FPanels->GetCount(); ++I) {
    TPanelItem* Panel = d->FPanels->GetItem(I);
    if (Panel->GetPopupMenu() && Panel->GetPopupMenu() == AComponent)
      Panel->SetPopupMenu(nullptr);
  }
  // Cleared directly, since SetImages would first call UnRegisterChanges on the list that is being
  // destroyed.
  if (d->FImages && AComponent == d->FImages)
    d->FImages = nullptr;
  if (d->FDataLink && AComponent == GetDataSource())
    SetDataSource(nullptr);
}

TPanelItem* TCustomStatusBarZorv::FindPanel(const std::string& Name) const {
  for (int I = 0; I < d->FPanels->GetCount(); ++I) {
    TPanelItem* Panel = d->FPanels->GetItem(I);
    if (AnsiCompareStr(Panel->GetName(), Name) == 0)
      return Panel;
  }
  return nullptr;
}

void TCustomStatusBarZorv::UpdatePanel(int Index) {
  // A panel that changed its style or was shown or hidden may need the keys watched or the
  // clock followed, or no longer.
  if (d->FEventRefresh)
    d->FEventRefresh->Follow();
  // Any other Index goes straight to GetItem, so it must be that of an existing panel.
  if (Index < 0)
    Invalidate();
  else
    d->InvalidatePanel(d->FPanels->GetItem(Index)->GetRect());
}

// With a window, the area is marked without erasing its background. The zorv:: prefix is needed
// because the plain name would find the control's own InvalidateRect member first.
void TCustomStatusBarZorv::TPrivate::InvalidatePanel(const TRect& R) {
  if (Bar.HandleAllocated())
    zorv::InvalidateRect(Bar.GetHandle(), &R, false);
  else
    Bar.InvalidateRect(R);
}

void TCustomStatusBarZorv::CMFontChanged(TMessage& Message) {
  TCustomControl::CMFontChanged(Message);
  d->PassToFollowingPanels(&TPanelItem::GetParentFont, &TPanelItem::ParentFontChanged);
}

void TCustomStatusBarZorv::CMBiDiModeChanged(TMessage& Message) {
  TCustomControl::CMBiDiModeChanged(Message);
  d->PassToFollowingPanels(&TPanelItem::GetParentBiDiMode, &TPanelItem::ParentBiDiModeChanged);
}

// Follows asks a panel whether it takes the setting from the bar, and Take makes it do so; a font
// change passes GetParentFont and ParentFontChanged.
void TCustomStatusBarZorv::TPrivate::PassToFollowingPanels(bool (TPanelItem::*Follows)() const,
                                                           void (TPanelItem::*Take)()) {
  // Panels follow the bar only once it has a window, and not while the simple panel shows.
  if (!Bar.HandleAllocated() || FSimplePanel->GetVisible())
    return;
  for (int I = 0; I < FPanels->GetCount(); ++I) {
    TPanelItem* Panel = FPanels->GetItem(I);
    if ((Panel->*Follows)())
      (Panel->*Take)();
  }
}

void TCustomStatusBarZorv::TPrivate::RefreshPanels(TPanelStyles Styles) {
  for (TPanelWalk Walk(Bar); Walk.Next();) {
    TPanelItem* Panel = Walk.Panel();
    // Hidden panels are not updated, so their content can be out of date until a refresh after
    // they are shown.
    if (!Styles.Contains(Panel->GetStyle()) || !Panel->GetVisible())
      continue;
    // Recomputes the content and reports what changed in one call; an unchanged panel costs no
    // repaint and raises no event.
    const TPanelItem::TContentChange Change = Panel->UpdateContent();
    if (Change == TPanelItem::ccNone)
      continue;
    InvalidatePanel(Walk.Rect());
    // A new text is what a reader speaks; a state alone (a key toggled) is told as such, and
    // as a new name where the name says the state ("Caps Lock on").
    const TPanelStyleRules& Rules = RulesOf(Panel->GetStyle());
    const bool TextChanged = Change == TPanelItem::ccText;
    if (Rules.Announced && (TextChanged || Rules.SpokenKey))
      AnnouncePanelChange(Panel, EVENT_OBJECT_NAMECHANGE);
    // For an announced lock key that reports a state change, both events go out, the name first; a
    // new text raises the name event alone.
    if (Rules.Announced && !TextChanged)
      AnnouncePanelChange(Panel, EVENT_OBJECT_STATECHANGE);
    // What the data does is news; what the user's own keys do is not, since a reader tells
    // those itself.
    if (Rules.RefreshedBy.Contains(rtDataSet))
      QueueNews(Panel);
  }
}

void TCustomStatusBarZorv::TPrivate::DataLinkActiveChanged() {
  RefreshPanels(StylesRefreshedBy(rtDataSet));
}

void TCustomStatusBarZorv::TPrivate::DataLinkDataChanged() {
  RefreshPanels(StylesRefreshedBy(rtDataSet));
}

void TCustomStatusBarZorv::TPrivate::DataLinkEditingChanged() {
  RefreshPanels(StylesRefreshedBy(rtEditing));
}

void TCustomStatusBarZorv::TPrivate::WMTimer(TMessage&) {
  // Spares an empty bar the work on every tick.
  if (FPanels->GetCount() != 0)
    RefreshPanels(StylesRefreshedBy(rtTimer));
}

// Hints, popup menus and clicks find their panel through this, so while a message shows none of
// them reaches a panel. Where rectangles overlap, the lower index wins.
int TCustomStatusBarZorv::PanelAtPos(TPoint P) const {
  // A message covers the panels.
  if (!d->FMessage.empty())
    return -1;
  for (TPanelWalk Walk(*this); Walk.Next();)
    if (PtInRect(Walk.Rect(), P))
      return Walk.Index();
  return -1;
}

TRect TCustomStatusBarZorv::GetSizeGripRect() const {
  // The empty rectangle contains no point, so hit tests against it fail without a separate check.
  if (!d->FSizeGrip || d->FMaximized || !d->HasSizeableParentForm())
    return {};
  TRect Result{0, 0, SizeGripWidth, GetClientHeight()};
  // In a client area of 300 by 20 the grip spans 286 to 300 across, or 0 to 14 when aligned right
  // to left.
  if (!UseRightToLeftAlignment())
    OffsetRect(Result, GetClientWidth() - SizeGripWidth, 0);
  return Result;
}

TCustomForm* TCustomStatusBarZorv::GetOwnerForm() const {
  return dynamic_cast<TCustomForm*>(GetOwner());
}

bool TCustomStatusBarZorv::TPrivate::HasSizeableParentForm() const {
  // Looks at the parent, not the owner; a missing parent or one that is not a form gives null and
  // so no grip.
  const auto* Form = dynamic_cast<const TCustomForm*>(Bar.GetParent());
  return Form && (Form->GetBorderStyle() == bsSizeable || Form->GetBorderStyle() == bsSizeToolWin);
}

}  // namespace zorv
