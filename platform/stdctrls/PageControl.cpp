/*
 * A tabbed container: a Qt tab bar along the top and, below it, sheets of which at most the active
 * one shows. The page list and the active page kept by the page control are what counts;
 * UpdateTabs copies them to the tab bar and to the sheets' windows after each change. A tab chosen
 * by the user comes back as a CN_COMMAND message, which sets the active page and then fires
 * OnChange. Sheets join and leave through TTabSheet::SetPageControl, which keeps the list and the
 * sheet's back pointer in step.
 */
#include <QFontMetrics>
#include <QSignalBlocker>
#include <QTabBar>
#include <algorithm>

#include "platform/core/SysUtils.h"
#include "platform/graphics/Frames.h"
#include "platform/graphics/qt/FontCache.h"
#include "platform/stdctrls/ComCtrls.h"
#include "platform/stdctrls/qt/NativeControl.h"

namespace zorv {

struct TPageControl::TPrivate {
  // In tab order: a page's position here is also the index of its tab.
  std::vector<TTabSheet*> FPages;
  // Null or one of FPages: SetActivePage ignores other sheets, and RemovePage picks a successor.
  TTabSheet* FActivePage = nullptr;
};

struct TTabSheet::TPrivate {
  std::string FCaption;
  TPageControl* FPageControl = nullptr;
};

namespace {

// The frame around the pages, and the gap between it and them.
constexpr int32_t FrameWidth = 1;
constexpr int32_t PageMargin = 4;

// The row of tabs of a page control's window.
QTabBar* TabBarOf(const TWindowWidget* Window) {
  // A null window gives a null tab bar, so callers can run before the window is created.
  return Window ? Window->findChild<QTabBar*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

}  // namespace

TPageControl::TPageControl(TComponent* AOwner)
    : TCustomControl(AOwner), d(std::make_unique<TPrivate>()) {
  SetBounds(0, 0, 289, 193);
}

TPageControl::~TPageControl() {
  // A sheet may outlive its page control; with the pointer cleared, its destructor does not call
  // RemovePage on a destroyed object.
  for (TTabSheet* Page : d->FPages)
    Page->d->FPageControl = nullptr;
}

int TPageControl::GetPageCount() const {
  return static_cast<int>(d->FPages.size());
}

TTabSheet* TPageControl::GetActivePage() const {
  return d->FActivePage;
}

TTabSheet* TPageControl::GetPages(int Index) const {
  if (Index < 0 || Index >= GetPageCount())
    throw EListError(Format("List index out of bounds (%d)", {int64_t{Index}}));
  return d->FPages[static_cast<size_t>(Index)];
}

// Null is accepted and hides all the pages. OnChange is not fired here, so it reports the user's
// choices and not the program's.
void TPageControl::SetActivePage(TTabSheet* Value) {
  if (Value && Value->d->FPageControl != this)
    return;
  d->FActivePage = Value;
  UpdateTabs();
}

TRect TPageControl::GetClientRect() const {
  // At 289 by 193 with tabs 24 high, the frame starts at 24 and the pages get (4, 28) to (285,
  // 189).
  const TRect Frame{0, TabHeight(), GetWidth(), GetHeight()};
  return {Frame.Left + PageMargin, Frame.Top + PageMargin, Frame.Right - PageMargin,
          Frame.Bottom - PageMargin};
}

void TPageControl::Change() {
  if (OnChange.Assigned())
    OnChange(this);
}

int32_t TPageControl::TabHeight() const {
  return QFontMetrics(CachedFont(*GetFont())).height() + 8;
}

void TPageControl::CreateWnd() {
  TCustomControl::CreateWnd();
  TWindowWidget* Window = WindowOf(*this);
  auto* Tabs = new QTabBar(Window);
  Tabs->setDrawBase(false);
  // Each tab is as wide as its caption, whatever room the row has.
  Tabs->setExpanding(false);
  ApplyFont(Tabs, *GetFont());
  Tabs->setGeometry(0, 0, GetWidth(), TabHeight());
  QObject::connect(Tabs, &QTabBar::currentChanged, Window, [Wnd = Window->GetHandle()](int Index) {
    // The index travels as the message's LParam, where WndProc reads it.
    NotifyControl(Wnd, TCN_SELCHANGE, Index);
  });
  Tabs->show();
  UpdateTabs();
}

void TPageControl::UpdateTabs() {
  if (QTabBar* Tabs = TabBarOf(WindowOf(*this))) {
    // The tabs follow the pages here; only the user's choices are to come back as messages.
    const QSignalBlocker Quiet(Tabs);
    // Tabs are matched to pages by position. When B is removed from A, B and C, the last tab goes
    // and the second one is renamed to C.
    while (Tabs->count() > GetPageCount())
      Tabs->removeTab(Tabs->count() - 1);
    for (int I = 0; I < GetPageCount(); ++I) {
      const QString Caption =
          QString::fromStdString(d->FPages[static_cast<size_t>(I)]->d->FCaption);
      if (I < Tabs->count())
        Tabs->setTabText(I, Caption);
      else
        Tabs->addTab(Caption);
    }
    const auto Active = std::find(d->FPages.begin(), d->FPages.end(), d->FActivePage);
    Tabs->setCurrentIndex(Active == d->FPages.end() ? -1
                                                    : static_cast<int>(Active - d->FPages.begin()));
  }
  for (TTabSheet* Page : d->FPages)
    Page->UpdateWindowShowing();
}

void TPageControl::Paint() {
  TCanvas* Canvas = GetCanvas();
  TRect R = GetClientRect();
  Canvas->GetBrush()->SetColor(GetColor());
  Canvas->FillRect({0, 0, GetWidth(), GetHeight()});
  // Growing the client area by the margin gives back the frame's outer edge, just below the tabs.
  InflateRect(R, PageMargin, PageMargin);
  Frame3D(Canvas, R, clBtnHighlight, clBtnShadow, FrameWidth);
}

void TPageControl::WndProc(TMessage& Message) {
  if (Message.Msg == CN_COMMAND && Message.WParam == TCN_SELCHANGE) {
    const auto Index = static_cast<int>(Message.LParam);
    if (Index >= 0 && Index < GetPageCount()) {
      // The page changes before the event fires, so that a handler calling GetActivePage gets the
      // new one.
      SetActivePage(d->FPages[static_cast<size_t>(Index)]);
      Change();
    }
    return;
  }
  TCustomControl::WndProc(Message);
}

void TPageControl::WMSize(TMessage& Message) {
  TCustomControl::WMSize(Message);
  if (QTabBar* Tabs = TabBarOf(WindowOf(*this)))
    Tabs->setGeometry(0, 0, GetWidth(), TabHeight());
}

void TPageControl::CMFontChanged(TMessage& Message) {
  TCustomControl::CMFontChanged(Message);
  if (QTabBar* Tabs = TabBarOf(WindowOf(*this))) {
    ApplyFont(Tabs, *GetFont());
    Tabs->setGeometry(0, 0, GetWidth(), TabHeight());
  }
  // The tab height depends on the font, so the top of the client area has moved and the pages need
  // new bounds.
  Realign();
}

void TPageControl::AlignControls(TRect& Rect) {
  const TRect Client = GetClientRect();
  // Hidden pages are sized too, so switching to one needs no new layout.
  for (TTabSheet* Page : d->FPages)
    Page->SetBounds(Client.Left, Client.Top, Client.Width(), Client.Height());
  TCustomControl::AlignControls(Rect);
}

void TPageControl::InsertPage(TTabSheet* Page) {
  d->FPages.push_back(Page);
  // The first page to arrive becomes active; later ones leave the choice as it is.
  if (!d->FActivePage)
    d->FActivePage = Page;
  UpdateTabs();
  Realign();
}

void TPageControl::RemovePage(TTabSheet* Page) {
  const auto Found = std::find(d->FPages.begin(), d->FPages.end(), Page);
  if (Found == d->FPages.end())
    return;
  // The index is taken before the erase, which invalidates the iterator. With A, B and C, removing
  // an active B leaves C at index 1; removing an active C gives min(2, 1) = 1, which is B.
  const auto Index = static_cast<size_t>(Found - d->FPages.begin());
  d->FPages.erase(Found);
  // The page that takes the removed one's place becomes active, or else the new last one.
  if (d->FActivePage == Page)
    d->FActivePage = d->FPages.empty() ? nullptr : d->FPages[std::min(Index, d->FPages.size() - 1)];
  UpdateTabs();
}

TTabSheet::TTabSheet(TComponent* AOwner) : TWinControl(AOwner), d(std::make_unique<TPrivate>()) {}

TTabSheet::~TTabSheet() {
  // Leaving the page control takes this sheet out of its list, which would otherwise keep a
  // dangling pointer.
  SetPageControl(nullptr);
}

const std::string& TTabSheet::GetCaption() const {
  return d->FCaption;
}

TPageControl* TTabSheet::GetPageControl() const {
  return d->FPageControl;
}

TAccessibleItem TTabSheet::GetAccessibleSelf() const {
  return {.Role = arPageTab, .Name = AccessibleCaption(d->FCaption), .Disabled = !GetEnabled()};
}

void TTabSheet::SetCaption(const std::string& Value) {
  d->FCaption = Value;
  if (d->FPageControl)
    d->FPageControl->UpdateTabs();
}

void TTabSheet::SetPageControl(TPageControl* Value) {
  if (Value == d->FPageControl)
    return;
  // The old control lets go first. The parent is then set before InsertPage, which updates the
  // sheet's window and lays out the pages.
  if (d->FPageControl)
    d->FPageControl->RemovePage(this);
  d->FPageControl = Value;
  SetParent(Value);
  if (Value)
    Value->InsertPage(this);
}

int TTabSheet::GetPageIndex() const {
  if (!d->FPageControl)
    return -1;
  const auto& Pages = d->FPageControl->d->FPages;
  return static_cast<int>(std::find(Pages.begin(), Pages.end(), this) - Pages.begin());
}

// A page control as parent also makes the sheet one of its pages; other parents get the plain
// treatment.
void TTabSheet::SetParentComponent(TComponent* Value) {
  if (auto* PageControl = dynamic_cast<TPageControl*>(Value))
    SetPageControl(PageControl);
  else
    TWinControl::SetParentComponent(Value);
}

void TTabSheet::UpdateWindowShowing() {
  const bool Active = d->FPageControl && d->FPageControl->d->FActivePage == this;
  // Both conditions count: an active sheet that is not Visible stays hidden, and so does a visible
  // one that is not active.
  ShowWindow(GetAllocatedHandle(), GetVisible() && Active ? SW_SHOW : SW_HIDE);
}

}  // namespace zorv
