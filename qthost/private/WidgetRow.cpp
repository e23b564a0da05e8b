/*
 * Finds the stretch inside nested layouts and measures the widgets on either side of it. Of
 * produces the row the other functions work from, and an empty row makes them answer false or
 * zero. A row borrows its pointers and remembers an index, so it has to be looked up again after
 * items are inserted or removed.
 */
#include "qthost/private/WidgetRow.h"

#include <QBoxLayout>
#include <QSpacerItem>
#include <QWidget>
#include <algorithm>

namespace zorv {

TWidgetRow TWidgetRow::Of(QLayout* Layout) {
  if (!Layout)
    return {};
  for (int Index = 0; Index < Layout->count(); ++Index) {
    QLayoutItem* Item = Layout->itemAt(Index);
    QSpacerItem* Spacer = Item->spacerItem();
    auto* Box = qobject_cast<QBoxLayout*>(Layout);
    // The fixed spacings around the row do not expand; the stretch does, across.
    if (Spacer && Box && (Spacer->expandingDirections() & Qt::Horizontal))
      return {Box, Spacer, Index};
    // The search goes depth first; an item that is no layout passes null here, which ends the
    // recursion.
    if (const TWidgetRow Inner = Of(Item->layout()); Inner.Stretch)
      return Inner;
  }
  return {};
}

bool TWidgetRow::ShowsWidget(bool Before) const {
  if (!Row)
    return false;
  const int From = Before ? 0 : StretchIndex + 1;
  const int To = Before ? StretchIndex : Row->count();
  for (int Index = From; Index < To; ++Index) {
    const QWidget* Widget = Row->itemAt(Index)->widget();
    // isHidden, unlike isVisible, also counts a widget whose window is not shown yet.
    if (Widget && !Widget->isHidden())
      return true;
  }
  return false;
}

int TWidgetRow::NeededHeight() const {
  // QStatusBar keeps 3 pixels above its widgets and 2 below.
  constexpr int RoomAboveAndBelow = 5;
  int Tallest = 0;
  for (int Index = 0; Row && Index < Row->count(); ++Index)
    if (const QWidget* Widget = Row->itemAt(Index)->widget(); Widget && !Widget->isHidden())
      Tallest =
          std::max(Tallest, std::max(Widget->minimumSizeHint().height(), Widget->minimumHeight()));
  return Tallest ? Tallest + RoomAboveAndBelow : 0;
}

bool TWidgetRow::AskForWidth(int Width) const {
  // An unchanged width reports false and leaves the layout valid, so repeating a request costs no
  // new layout pass.
  if (!Stretch || Stretch->sizeHint().width() == Width)
    return false;
  // A spacer already in a layout takes its new size into account only once that layout is
  // invalidated.
  Stretch->changeSize(Width, 0, QSizePolicy::Expanding, QSizePolicy::Minimum);
  Row->invalidate();
  return true;
}

TWidgetRoom WidgetRoomOf(const TWidgetRow& Row, const QWidget& Host) {
  if (!Row.Stretch)
    return {};
  // The layout gives the stretch its place on the screen, mirrored right to left.
  const QRect Space = Row.Stretch->geometry();
  // QRect::right is the last pixel inside, hence the + 1. In a host 400 wide with the stretch on
  // pixels 50 to 299, Left is 50 and Right is 400 - 300 = 100; right to left, the 100 is the
  // leading room.
  const int Left = Space.left();
  const int Right = Host.width() - (Space.right() + 1);
  const bool RightToLeft = Host.layoutDirection() == Qt::RightToLeft;
  return {.Leading = Row.ShowsWidget(true) ? (RightToLeft ? Right : Left) : 0,
          .Trailing = Row.ShowsWidget(false) ? (RightToLeft ? Left : Right) : 0};
}

}  // namespace zorv
