/*
 * Draws status bar frames, progress bars and size grips through the QStyle of a window's widget,
 * and reads two colours from that widget's palette. Each drawing call looks up the widget, opens a
 * TPainting on the DC and draws nothing when either is missing. OptionFor prepares the option that
 * hands the style its rectangle, palette and state. The colour calls fall back to the classic
 * system colours when the handle has no widget.
 */
#include "platform/windows/StyledDrawing.h"

#include <QStyle>
#include <QStyleOption>
#include <QWidget>
#include <algorithm>

#include "platform/graphics/qt/DeviceContextPrivate.h"
#include "platform/graphics/qt/QtColors.h"
#include "platform/windows/qt/WindowWidget.h"

namespace zorv {

namespace {

// The size Qt's own size grip asks for, before its style adjusts it.
constexpr int GripSize = 13;

// An option for an element of Widget: its palette, direction and state, less the focus and
// the hovering that belong to the widget as a whole rather than to the element.
template <typename TOption>
TOption OptionFor(const QWidget& Widget, const TRect& R) {
  TOption Option;
  Option.initFrom(&Widget);
  Option.state &= ~(QStyle::State_HasFocus | QStyle::State_MouseOver);
  Option.rect = ToQRect(R);
  return Option;
}

TColor ToColor(const QColor& Color) {
  return static_cast<TColor>(ToColorRef(Color.rgb()));
}

}  // namespace

TColor StyledWindowColor(HWND Window) {
  const QWidget* Widget = WindowWidgetOf(Window);
  return Widget ? ToColor(Widget->palette().color(QPalette::Window)) : clBtnFace;
}

TColor StyledTextColor(HWND Window, bool Enabled) {
  const QWidget* Widget = WindowWidgetOf(Window);
  if (!Widget)
    return Enabled ? clWindowText : clGrayText;
  // The colour group is named here rather than taken from the widget's current one, so disabled
  // text on an enabled window still gets the disabled colour.
  return ToColor(Widget->palette().color(Enabled ? QPalette::Active : QPalette::Disabled,
                                         QPalette::WindowText));
}

void DrawStyledStatusBarItem(HWND Window, HDC DC, const TRect& R) {
  const QWidget* Widget = WindowWidgetOf(Window);
  const TPainting Painting(DC);
  if (!Widget || !Painting || IsRectEmpty(R))
    return;
  const auto Option = OptionFor<QStyleOption>(*Widget, R);
  Widget->style()->drawPrimitive(QStyle::PE_FrameStatusBarItem, &Option, &*Painting, Widget);
}

void DrawStyledProgressBar(HWND Window, HDC DC, const TRect& R, int Percent) {
  const QWidget* Widget = WindowWidgetOf(Window);
  const TPainting Painting(DC);
  if (!Widget || !Painting || IsRectEmpty(R))
    return;
  auto Option = OptionFor<QStyleOptionProgressBar>(*Widget, R);
  // initFrom does not set this flag, from which a style can tell a horizontal bar from a vertical
  // one.
  Option.state |= QStyle::State_Horizontal;
  Option.minimum = 0;
  Option.maximum = 100;
  // A Percent of 130 draws a full bar and -5 an empty one.
  Option.progress = std::clamp(Percent, 0, 100);
  Option.textVisible = false;
  Widget->style()->drawControl(QStyle::CE_ProgressBar, &Option, &*Painting, Widget);
}

void DrawStyledSizeGrip(HWND Window, HDC DC, const TRect& R, bool RightToLeft) {
  const QWidget* Widget = WindowWidgetOf(Window);
  const TPainting Painting(DC);
  if (!Widget || !Painting)
    return;
  QStyleOption Probe;
  Probe.initFrom(Widget);
  const QSize Wanted =
      Widget->style()->sizeFromContents(QStyle::CT_SizeGrip, &Probe, {GripSize, GripSize}, Widget);
  // The grip stays square and inside R: for an R of 200 by 10 and a wanted size of 13 by 13, Side
  // is 10 and a left-to-right grip spans 190 to 200. An empty R gives a Side of zero or less, so
  // the next check covers it too.
  const int Side = std::min({R.Width(), R.Height(), Wanted.width(), Wanted.height()});
  if (Side <= 1)
    return;
  const int Left = RightToLeft ? R.Left : R.Right - Side;
  auto Option =
      OptionFor<QStyleOptionSizeGrip>(*Widget, {Left, R.Bottom - Side, Left + Side, R.Bottom});
  Option.corner = RightToLeft ? Qt::BottomLeftCorner : Qt::BottomRightCorner;
  Widget->style()->drawControl(QStyle::CE_SizeGrip, &Option, &*Painting, Widget);
}

}  // namespace zorv
