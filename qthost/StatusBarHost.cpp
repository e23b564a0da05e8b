#include "qthost/StatusBarHost.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QEvent>
#include <QLayout>
#include <QMouseEvent>
#include <QPointer>
#include <QtDebug>
#include <algorithm>

#include "component/StatusBar.h"
#include "component/private/Geometry.h"
#include "component/private/HostedDefinition.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Translations.h"
#include "platform/core/Types.h"
#include "platform/windows/qt/WindowWidget.h"
#include "qthost/private/HostFont.h"
#include "qthost/private/HostForm.h"
#include "qthost/private/QtAdoption.h"
#include "qthost/private/WidgetRow.h"

namespace zorv {

namespace {

std::string ToStd(const QString& Text) {
  return Text.toStdString();
}

QString ToQt(const std::string& Text) {
  return QString::fromStdString(Text);
}

}  // namespace

// What the host keeps, and how it makes the bar follow the widget.
struct TStatusBarHost::TPrivate {
  explicit TPrivate(TStatusBarHost& Owner) : Host(Owner) {}

  void FollowBarHeight();
  // Shows the panels in the room QStatusBar's layout leaves between the added widgets.
  void FollowWidgets();
  // Keeps the widgets off the grip's corner.
  void FollowGripRoom();
  void FollowFont();
  void FollowLayoutDirection();
  // Watches the top-level window the host is in now, for its state.
  void WatchTopLevel();
  void FollowWindowState();
  // Turns the mouse and context-menu events of the bar's window into the panel signals.
  void SignalPanelEvent(QEvent* Event);

  TStatusBarHost& Host;
  std::unique_ptr<THostForm> Form;
  // Owned by the form.
  TStatusbarZorv* Bar = nullptr;
  // The window whose state decides whether the grip shows.
  QPointer<QWidget> TopLevel;
  // The panel the left button went down on, which a release on the same panel clicks.
  int PressedPanel = -1;
};

TStatusBarHost::TStatusBarHost(QWidget* Parent)
    : QStatusBar(Parent), d(std::make_unique<TPrivate>(*this)) {
  AdoptQtApplication();
  // The bar draws its own grip.
  setSizeGripEnabled(false);
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  d->Form = std::make_unique<THostForm>(this);
  d->Bar = new TStatusbarZorv(d->Form.get());
  d->Bar->SetParent(d->Form.get());
  d->Bar->SetStyled(true);
  // An idle Qt program is not woken by the bar: its live panels follow events.
  d->Bar->SetRefreshByEvents(true);
  d->FollowFont();
  d->FollowLayoutDirection();
  d->Form->SetBounds(0, 0, width(), d->Bar->GetHeight());
  d->Form->SetVisible(true);
  WindowWidgetOf(d->Bar->GetHandle())->installEventFilter(this);
  d->FollowBarHeight();
  d->WatchTopLevel();
  connect(this, &QStatusBar::messageChanged, this,
          [this](const QString& Message) { d->Bar->ShowMessage(ToStd(Message)); });
}

TStatusBarHost::~TStatusBarHost() = default;

TStatusbarZorv* TStatusBarHost::GetStatusBar() const {
  return d->Bar;
}

TPanelItem* TStatusBarHost::FindPanel(const QString& Name) const {
  return d->Bar->FindPanel(ToStd(Name));
}

bool TStatusBarHost::SetPanelText(const QString& Name, const QString& Text) {
  TPanelItem* Panel = FindPanel(Name);
  if (Panel)
    Panel->SetText(ToStd(Text));
  return Panel != nullptr;
}

QString TStatusBarHost::definition() const {
  try {
    return ToQt(WriteHostedDefinition(*d->Bar));
  } catch (const Exception& E) {
    // A bar bound to a data source outside it has no text of its own.
    qWarning("TStatusBarHost: the definition cannot be written: %s", E.what());
    return {};
  }
}

void TStatusBarHost::setDefinition(const QString& Definition) {
  try {
    ReadHostedDefinition(*d->Bar, ToStd(Definition));
  } catch (const Exception& E) {
    qWarning("TStatusBarHost: the definition cannot be read: %s", E.what());
  }
}

bool TStatusBarHost::simplePanel() const {
  return d->Bar->GetSimplePanel()->GetVisible();
}

void TStatusBarHost::setSimplePanel(bool Visible) {
  d->Bar->GetSimplePanel()->SetVisible(Visible);
}

QString TStatusBarHost::simpleText() const {
  return ToQt(d->Bar->GetSimplePanel()->GetText());
}

void TStatusBarHost::setSimpleText(const QString& Text) {
  d->Bar->GetSimplePanel()->SetText(ToStd(Text));
}

bool TStatusBarHost::sizeGrip() const {
  return d->Bar->GetSizeGrip();
}

void TStatusBarHost::setSizeGrip(bool SizeGrip) {
  d->Bar->SetSizeGrip(SizeGrip);
  d->FollowGripRoom();
}

bool TStatusBarHost::classicLook() const {
  return !d->Bar->GetStyled();
}

void TStatusBarHost::setClassicLook(bool Classic) {
  d->Bar->SetStyled(!Classic);
}

void TStatusBarHost::setAccessibleName(const QString& Name) {
  QStatusBar::setAccessibleName(Name);
  d->Bar->SetAccessibleName(ToStd(Name));
}

void TStatusBarHost::setLanguage(const QString& Language) {
  zorv::SetLanguage(ToStd(Language));
}

QString TStatusBarHost::language() const {
  return ToQt(zorv::GetLanguage());
}

QSize TStatusBarHost::sizeHint() const {
  return {QStatusBar::sizeHint().width(), d->Bar->GetHeight()};
}

QSize TStatusBarHost::minimumSizeHint() const {
  return {0, d->Bar->GetHeight()};
}

bool TStatusBarHost::event(QEvent* Event) {
  switch (Event->type()) {
    case QEvent::FontChange:
      d->FollowFont();
      break;
    case QEvent::LayoutDirectionChange:
      d->FollowLayoutDirection();
      break;
    case QEvent::ParentChange:
      d->WatchTopLevel();
      break;
    case QEvent::ChildAdded:
    case QEvent::ChildRemoved:
      // QStatusBar lays out a widget added or removed once the call that did it returns.
      QCoreApplication::postEvent(this, new QEvent(QEvent::LayoutRequest));
      break;
    case QEvent::PaletteChange:
    case QEvent::StyleChange:
    case QEvent::ScreenChangeInternal:
      // System colours and the bar's buffer are taken anew when it paints.
      d->Bar->Invalidate();
      break;
    default:
      break;
  }
  const bool Handled = QStatusBar::event(Event);
  // QStatusBar has laid its widgets out anew: the panels take the room between.
  if (Event->type() == QEvent::LayoutRequest)
    d->FollowWidgets();
  return Handled;
}

bool TStatusBarHost::eventFilter(QObject* Watched, QEvent* Event) {
  if (Watched == d->TopLevel && Event->type() == QEvent::WindowStateChange) {
    d->FollowWindowState();
  } else if (Watched != d->TopLevel) {
    // The bar's window: its height is the host's.
    if (Event->type() == QEvent::Resize)
      d->FollowBarHeight();
    else
      d->SignalPanelEvent(Event);
  }
  return QStatusBar::eventFilter(Watched, Event);
}

void TStatusBarHost::TPrivate::SignalPanelEvent(QEvent* Event) {
  const auto PanelAt = [this](const QPoint& Position) {
    return Bar->PanelAtPos({Position.x(), Position.y()});
  };
  const auto Enabled = [this](int Index) {
    return Index >= 0 && Bar->GetPanels()->GetItem(Index)->GetEnabled();
  };
  const auto NameOf = [this](int Index) {
    return ToQt(Bar->GetPanels()->GetItem(Index)->GetName());
  };
  switch (Event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick: {
      const auto* Mouse = static_cast<QMouseEvent*>(Event);
      if (Mouse->button() != Qt::LeftButton)
        return;
      const int Index = PanelAt(Mouse->position().toPoint());
      if (Event->type() == QEvent::MouseButtonPress) {
        PressedPanel = Index;
      } else if (Event->type() == QEvent::MouseButtonDblClick) {
        if (Enabled(Index))
          Q_EMIT Host.panelDoubleClicked(Index, NameOf(Index));
      } else {
        const bool Click = Index == PressedPanel && Enabled(Index);
        PressedPanel = -1;
        if (Click)
          Q_EMIT Host.panelClicked(Index, NameOf(Index));
      }
      return;
    }
    case QEvent::ContextMenu: {
      const auto* Menu = static_cast<QContextMenuEvent*>(Event);
      const int Index = PanelAt(Menu->pos());
      if (Index >= 0)
        Q_EMIT Host.panelContextMenuRequested(Index, NameOf(Index), Menu->globalPos());
      return;
    }
    default:
      return;
  }
}

void TStatusBarHost::resizeEvent(QResizeEvent* Event) {
  QStatusBar::resizeEvent(Event);
  d->Form->SetBounds(0, 0, width(), height());
  d->FollowWidgets();
}

void TStatusBarHost::TPrivate::FollowWidgets() {
  const TWidgetRow Row = TWidgetRow::Of(Host.layout());
  // A widget taller than the bar makes the bar taller, as a larger font does, so that it is
  // never cut.
  if (Bar->GetHeight() < Row.NeededHeight())
    Bar->SetHeight(Row.NeededHeight());
  if (Row.AskForWidth(PanelsNaturalWidth(*Bar)))
    Host.layout()->activate();
  const TWidgetRoom Room = WidgetRoomOf(Row, Host);
  Bar->SetReservedEdges(Room.Leading, Room.Trailing);
}

void TStatusBarHost::TPrivate::FollowGripRoom() {
  const int Grip = Bar->GetSizeGripRect().Width();
  if (Host.layoutDirection() == Qt::RightToLeft)
    Host.setContentsMargins(Grip, 0, 0, 0);
  else
    Host.setContentsMargins(0, 0, Grip, 0);
}

void TStatusBarHost::TPrivate::FollowBarHeight() {
  // Fixed rather than only hinted: a main window sizes its status bar by the limits of the
  // widget's own layout, which knows nothing of the bar.
  Host.setFixedHeight(Bar->GetHeight());
}

void TStatusBarHost::TPrivate::FollowFont() {
  FollowHostFont(*Form, *Bar, Host.font());
}

void TStatusBarHost::TPrivate::FollowLayoutDirection() {
  const bool RightToLeft = Host.layoutDirection() == Qt::RightToLeft;
  // The flag lets reading directions count at all; each bar still follows its own.
  if (RightToLeft)
    SysLocale.MiddleEast = true;
  Form->SetBiDiMode(RightToLeft ? bdRightToLeft : bdLeftToRight);
  FollowGripRoom();
}

void TStatusBarHost::TPrivate::WatchTopLevel() {
  if (TopLevel)
    TopLevel->removeEventFilter(&Host);
  TopLevel = Host.window();
  if (TopLevel != &Host)
    TopLevel->installEventFilter(&Host);
  FollowWindowState();
}

void TStatusBarHost::TPrivate::FollowWindowState() {
  Form->FollowWindowState();
  Bar->Invalidate();
  FollowGripRoom();
}

}  // namespace zorv
