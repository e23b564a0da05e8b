/*
 * Forwards data link notifications to a status bar, which refreshes the panels that depend on
 * them. Each override runs the inherited handling first, then calls the bar's matching handler if
 * the link still holds a bar.
 */
#include "component/private/StatusbarDataLink.h"

#include "component/StatusBar.h"
#include "component/private/StatusBarPrivate.h"

namespace zorv {

const TClassInfo& TStatusbarZorvDataLink::StaticClassInfo() {
  static const TClassInfo Info{.Name = "TStatusbarZorvDataLink",
                               .Parent = &TDataLink::StaticClassInfo()};
  return Info;
}

// A null StatusBar is accepted: notifications then go no further than the inherited handling.
TStatusbarZorvDataLink::TStatusbarZorvDataLink(TCustomStatusBarZorv* StatusBar)
    : FStatusBar(StatusBar) {}

// The base destructor then leaves the data source.
TStatusbarZorvDataLink::~TStatusbarZorvDataLink() {
  FStatusBar = nullptr;
}

void TStatusbarZorvDataLink::ActiveChanged() {
  TDataLink::ActiveChanged();
  if (FStatusBar)
    FStatusBar->d->DataLinkActiveChanged();
}

void TStatusbarZorvDataLink::DataSetChanged() {
  TDataLink::DataSetChanged();
  if (FStatusBar)
    FStatusBar->d->DataLinkDataChanged();
}

void TStatusbarZorvDataLink::EditingChanged() {
  TDataLink::EditingChanged();
  if (FStatusBar)
    FStatusBar->d->DataLinkEditingChanged();
}

}  // namespace zorv
