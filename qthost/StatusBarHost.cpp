#include "qthost/StatusBarHost.h"

#include <QEvent>
#include <QFontInfo>
#include <QFontMetrics>
#include <QPointer>
#include <algorithm>

#include "component/StatusBar.h"
#include "platform/core/Translations.h"
#include "platform/core/Types.h"
#include "platform/graphics/Bitmap.h"
#include "platform/windows/qt/WindowWidget.h"
#include "qthost/private/HostForm.h"
#include "qthost/private/QtAdoption.h"

namespace zorv {

namespace {

// Room around a line of text in the bar: the panels' bevels and their margins.
constexpr int TextMargin = 6;

TFontStyles FontStylesOf(const QFont& Font) {
  TFontStyles Styles;
  if (Font.bold())
    Styles.Include(fsBold);
  if (Font.italic())
    Styles.Include(fsItalic);
  if (Font.underline())
    Styles.Include(fsUnderline);
  if (Font.strikeOut())
    Styles.Include(fsStrikeOut);
  return Styles;
}

}  // namespace

struct TStatusBarHost::TPrivate {
  std::unique_ptr<THostForm> Form;
  // Owned by the form.
  TStatusbarZorv* Bar = nullptr;
  // The window whose state decides whether the grip shows.
  QPointer<QWidget> TopLevel;
};

TStatusBarHost::TStatusBarHost(QWidget* Parent) : QStatusBar(Parent), d(new TPrivate) {
  AdoptQtApplication();
  // The bar draws its own grip.
  setSizeGripEnabled(false);
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  d->Form = std::make_unique<THostForm>(this);
  d->Bar = new TStatusbarZorv(d->Form.get());
  d->Bar->SetParent(d->Form.get());
  FollowFont();
  FollowLayoutDirection();
  d->Form->SetBounds(0, 0, width(), d->Bar->GetHeight());
  d->Form->SetVisible(true);
  WindowWidgetOf(d->Bar->GetHandle())->installEventFilter(this);
  FollowBarHeight();
  WatchTopLevel();
}

TStatusBarHost::~TStatusBarHost() = default;

TStatusbarZorv* TStatusBarHost::GetStatusBar() const {
  return d->Bar;
}

void TStatusBarHost::SetLanguage(const QString& Language) {
  zorv::SetLanguage(Language.toStdString());
}

QString TStatusBarHost::GetLanguage() const {
  return QString::fromStdString(zorv::GetLanguage());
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
      FollowFont();
      break;
    case QEvent::LayoutDirectionChange:
      FollowLayoutDirection();
      break;
    case QEvent::ParentChange:
      WatchTopLevel();
      break;
    case QEvent::PaletteChange:
    case QEvent::ScreenChangeInternal:
      // System colours and the bar's buffer are taken anew when it paints.
      d->Bar->Invalidate();
      break;
    default:
      break;
  }
  return QStatusBar::event(Event);
}

bool TStatusBarHost::eventFilter(QObject* Watched, QEvent* Event) {
  if (Watched == d->TopLevel && Event->type() == QEvent::WindowStateChange) {
    FollowWindowState();
  } else if (Watched != d->TopLevel) {
    // The bar's window: its height is the host's, and it paints at its own screen's ratio.
    if (Event->type() == QEvent::Resize)
      FollowBarHeight();
    else if (Event->type() == QEvent::Paint)
      SetDevicePixelRatio(static_cast<QWidget*>(Watched)->devicePixelRatioF());
  }
  return QStatusBar::eventFilter(Watched, Event);
}

void TStatusBarHost::resizeEvent(QResizeEvent* Event) {
  QStatusBar::resizeEvent(Event);
  d->Form->SetBounds(0, 0, width(), height());
}

void TStatusBarHost::FollowBarHeight() {
  // Fixed rather than only hinted: a main window sizes its status bar by the limits of the
  // widget's own layout, which knows nothing of the bar.
  setFixedHeight(d->Bar->GetHeight());
}

void TStatusBarHost::FollowFont() {
  const QFont& Source = font();
  TFont* Font = d->Form->GetFont();
  Font->SetName(Source.family().toStdString());
  Font->SetHeight(-QFontInfo(Source).pixelSize());
  Font->SetStyle(FontStylesOf(Source));
  // A larger font makes the bar taller, so that its text is never cut; a smaller one leaves
  // the height the bar was given.
  const int Needed = QFontMetrics(Source).height() + TextMargin;
  if (d->Bar->GetHeight() < Needed)
    d->Bar->SetHeight(Needed);
}

void TStatusBarHost::FollowLayoutDirection() {
  const bool RightToLeft = layoutDirection() == Qt::RightToLeft;
  // The flag lets reading directions count at all; each bar still follows its own.
  if (RightToLeft)
    SysLocale.MiddleEast = true;
  d->Form->SetBiDiMode(RightToLeft ? bdRightToLeft : bdLeftToRight);
}

void TStatusBarHost::WatchTopLevel() {
  if (d->TopLevel)
    d->TopLevel->removeEventFilter(this);
  d->TopLevel = window();
  if (d->TopLevel != this)
    d->TopLevel->installEventFilter(this);
  FollowWindowState();
}

void TStatusBarHost::FollowWindowState() {
  d->Form->FollowWindowState();
  d->Bar->Invalidate();
}

}  // namespace zorv
