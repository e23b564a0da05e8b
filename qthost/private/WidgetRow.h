#pragma once

// Private to the Qt host.

class QBoxLayout;
class QLayout;
class QSpacerItem;
class QWidget;

namespace zorv {

// The row QStatusBar lays its widgets out in: its normal widgets, then the stretch that takes
// the free space, then its permanent widgets. The host shows the bar's panels in the stretch's
// place, so the widgets sit beside the panels exactly where a QStatusBar puts them.
struct TWidgetRow {
  QBoxLayout* Row = nullptr;
  QSpacerItem* Stretch = nullptr;
  int StretchIndex = -1;

  // The row under Layout (QStatusBar's own), or an empty row when it has none.
  static TWidgetRow Of(QLayout* Layout);
  // Whether a widget of the row shows before the stretch (Before) or after it.
  bool ShowsWidget(bool Before) const;
  // The height the row needs for its tallest shown widget at its smallest, with the room
  // QStatusBar keeps above and below it; 0 without widgets.
  int NeededHeight() const;
  // Has the stretch ask for Width pixels, the panels' own width, so that widgets with a stretch
  // factor of their own leave the panels that much; true when that changed the row.
  bool AskForWidth(int Width) const;
};

// How much of Host's width the widgets take at its leading and trailing edges, by the row's
// current layout: up to the stretch where widgets show on that side, none where none do.
struct TWidgetRoom {
  int Leading = 0;
  int Trailing = 0;
};
TWidgetRoom WidgetRoomOf(const TWidgetRow& Row, const QWidget& Host);

}  // namespace zorv
