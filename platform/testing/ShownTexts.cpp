#include "platform/testing/ShownTexts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <algorithm>

#include "platform/graphics/qt/FontCache.h"
#include "platform/stdctrls/ExtCtrls.h"
#include "platform/stdctrls/StdCtrls.h"
#include "platform/windows/qt/NativeWidget.h"

namespace zorv {

namespace {

TRect FromQRect(const QRect& R) {
  return {R.left(), R.top(), R.right() + 1, R.bottom() + 1};
}

// Text as a native widget shows it in Room, measured in the widget's font; an accelerator's
// '&' takes no room.
TShownText NativeText(const QWidget& Widget, const QString& Text, const QRect& Room) {
  QString Shown = Text;
  Shown.replace(QStringLiteral("&&"), QStringLiteral("\x01")).remove(u'&').replace(u'\x01', u'&');
  const QFontMetrics Metrics(Widget.font());
  return {Text.toStdString(), Metrics.horizontalAdvance(Shown), Metrics.height(), FromQRect(Room)};
}

// The widget fills its window, which it may not have been sized to yet while hidden: the style
// is asked about the window's size.
std::vector<TShownText> NativeTexts(const TWindowWidget* Window) {
  if (const auto* Button = NativeOf<QPushButton>(Window)) {
    QStyleOptionButton Option;
    Option.initFrom(Button);
    Option.rect = Window->rect();
    const QRect Room =
        Button->style()->subElementRect(QStyle::SE_PushButtonContents, &Option, Button);
    return {NativeText(*Button, Button->text(), Room)};
  }
  if (const auto* Check = NativeOf<QCheckBox>(Window)) {
    QStyleOptionButton Option;
    Option.initFrom(Check);
    Option.rect = Window->rect();
    const QRect Room = Check->style()->subElementRect(QStyle::SE_CheckBoxContents, &Option, Check);
    return {NativeText(*Check, Check->text(), Room)};
  }
  if (const auto* Edit = NativeOf<QLineEdit>(Window)) {
    QStyleOptionFrame Option;
    Option.initFrom(Edit);
    Option.rect = Window->rect();
    Option.lineWidth = Edit->hasFrame() ? 1 : 0;
    // The line edit keeps two pixels free on either side of its text.
    const QRect Room = Edit->style()
                           ->subElementRect(QStyle::SE_LineEditContents, &Option, Edit)
                           .adjusted(2, 0, -2, 0);
    return {NativeText(*Edit, Edit->text(), Room)};
  }
  std::vector<TShownText> Result;
  if (const auto* Combo = NativeOf<QComboBox>(Window)) {
    QStyleOptionComboBox Option;
    Option.initFrom(Combo);
    Option.rect = Window->rect();
    Option.editable = Combo->isEditable();
    const QRect Room = Combo->style()->subControlRect(QStyle::CC_ComboBox, &Option,
                                                      QStyle::SC_ComboBoxEditField, Combo);
    for (int Item = 0; Item < Combo->count(); ++Item)
      Result.push_back(NativeText(*Combo, Combo->itemText(Item), Room));
  }
  return Result;
}

// A caption the framework draws, measured by its ink: drawn as the control draws it (from the
// top left, broken at the room's width when it wraps) into a picture larger than the room, the
// extent of the pixels it covers.
TShownText CaptionText(const TControl& Control, const std::string& Caption, const TRect& Room,
                       bool Wrap) {
  const QFont& Font = CachedFont(*Control.GetFont());
  const QString Text = QString::fromStdString(Caption);
  const int Flags =
      Qt::AlignLeft | Qt::AlignTop | Qt::TextShowMnemonic | (Wrap ? Qt::TextWordWrap : 0);
  const QSize Laid =
      QFontMetrics(Font)
          .boundingRect(QRect(0, 0, Wrap ? Room.Width() : QWIDGETSIZE_MAX, QWIDGETSIZE_MAX), Flags,
                        Text)
          .size();
  QImage Picture(Laid + QSize(8, 8), QImage::Format_ARGB32);
  Picture.fill(Qt::transparent);
  {
    QPainter Painter(&Picture);
    Painter.setFont(Font);
    Painter.drawText(QRect(QPoint(0, 0), Picture.size()), Flags, Text);
  }
  int32_t Right = 0, Bottom = 0;
  for (int Y = 0; Y < Picture.height(); ++Y)
    for (int X = 0; X < Picture.width(); ++X)
      if (qAlpha(Picture.pixel(X, Y)) != 0) {
        Right = std::max(Right, X + 1);
        Bottom = std::max(Bottom, Y + 1);
      }
  return {Caption, Right, Bottom, Room};
}

}  // namespace

std::vector<TShownText> ShownTexts(TControl& Control) {
  if (const auto* Label = dynamic_cast<const TLabel*>(&Control))
    return {CaptionText(*Label, Label->GetCaption(), Label->GetClientRect(), Label->GetWordWrap())};
  if (const auto* Panel = dynamic_cast<const TPanel*>(&Control)) {
    int32_t Bevels = 0;
    for (const TBevelCut Cut : {Panel->GetBevelOuter(), Panel->GetBevelInner()})
      Bevels += Cut == bvNone ? 0 : Panel->GetBevelWidth();
    TRect Room = Panel->GetClientRect();
    InflateRect(Room, -Bevels, -Bevels);
    return {CaptionText(*Panel, Panel->GetCaption(), Room, false)};
  }
  auto* Windowed = dynamic_cast<TWinControl*>(&Control);
  if (!Windowed || !Windowed->HandleAllocated())
    return {};
  return NativeTexts(WindowWidgetOf(Windowed->GetHandle()));
}

}  // namespace zorv
