/*
 * Wraps the Fusion style and changes two of its answers: the horizontal space of a tab, and the
 * places of a combo box's text and arrow. Other metrics and rectangles go through to Fusion.
 */
#include "platform/graphics/qt/ClassicStyle.h"

#include <QStyleFactory>
#include <QStyleOptionComboBox>

namespace zorv {

namespace {

constexpr int TabCaptionSpace = 12;
constexpr int ComboArrowWidth = 14;
// The frame of a combo box, inside which its text and arrow lie: a pixel at either side, two
// at the top and bottom.
constexpr int ComboFrameWidth = 1;
constexpr int ComboFrameHeight = 2;

}  // namespace

TClassicStyle::TClassicStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

int TClassicStyle::pixelMetric(PixelMetric Metric, const QStyleOption* Option,
                               const QWidget* Widget) const {
  if (Metric == PM_TabBarTabHSpace)
    return TabCaptionSpace;
  return QProxyStyle::pixelMetric(Metric, Option, Widget);
}

QRect TClassicStyle::subControlRect(ComplexControl Control, const QStyleOptionComplex* Option,
                                    SubControl Sub, const QWidget* Widget) const {
  const auto* Combo = qstyleoption_cast<const QStyleOptionComboBox*>(Option);
  if (Control != CC_ComboBox || !Combo || (Sub != SC_ComboBoxArrow && Sub != SC_ComboBoxEditField))
    return QProxyStyle::subControlRect(Control, Option, Sub, Widget);
  const QRect Inside =
      Combo->rect.adjusted(ComboFrameWidth, ComboFrameHeight, -ComboFrameWidth, -ComboFrameHeight);
  QRect Arrow = Inside;
  // QRect::right() is the last pixel inside, hence the + 1. For a box 100 wide at x = 0, Inside
  // spans 1 to 98, the arrow 85 to 98 and the text 1 to 84.
  Arrow.setLeft(Inside.right() + 1 - ComboArrowWidth);
  QRect Edit = Inside;
  Edit.setRight(Arrow.left() - 1);
  // The places above are for left to right; visualRect mirrors them within the box otherwise.
  return visualRect(Combo->direction, Combo->rect, Sub == SC_ComboBoxArrow ? Arrow : Edit);
}

}  // namespace zorv
