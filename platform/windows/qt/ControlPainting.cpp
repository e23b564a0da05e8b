/*
 * Draws and measures captions with Qt and gives a control its parent's picture as background.
 * Drawing and measuring both treat "&" as a mnemonic mark, so "&Save" is measured as it is drawn.
 */
#include "platform/windows/qt/ControlPainting.h"

#include <QFontMetrics>
#include <QWidget>

#include "platform/controls/WinControl.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/qt/DeviceContextPrivate.h"
#include "platform/graphics/qt/FontCache.h"
#include "platform/graphics/qt/QtColors.h"

namespace zorv {

void DrawCaption(HDC DC, const std::string& Text, const TRect& R, int Flags) {
  if (IsRectEmpty(R))
    return;
  TPainting Painting(DC);
  if (!Painting)
    return;
  QPainter& Painter = *Painting;
  Painter.setFont(DC->Font);
  Painter.setPen(ToQColor(DC->TextColor));
  Painting.ClipTo(R);
  Painter.drawText(ToQRect(R), Flags | Qt::TextShowMnemonic, QString::fromStdString(Text));
}

QSize MeasureCaption(const TFont& Font, const std::string& Text, int WrapWidth) {
  const QFontMetrics Metrics(CachedFont(Font));
  // A space stands in for an empty text, which would otherwise measure no line at all.
  const QString Shown = QString::fromStdString(Text.empty() ? " " : Text);
  const int Flags = Qt::TextShowMnemonic | (WrapWidth > 0 ? Qt::TextWordWrap : 0);
  // Without a wrap width, the largest widget size stands in for an unbounded line; line breaks in
  // the text still count.
  const int Width = WrapWidth > 0 ? WrapWidth : QWIDGETSIZE_MAX;
  return Metrics.boundingRect(QRect(0, 0, Width, QWIDGETSIZE_MAX), Flags, Shown).size();
}

void PaintParentBackground(TWinControl& Control, TCanvas* Canvas) {
  const TRect Client = Control.GetClientRect();
  TWinControl* Parent = Control.GetParent();
  if (!Parent || !Parent->HandleAllocated()) {
    Canvas->GetBrush()->SetColor(Control.GetColor());
    Canvas->FillRect(Client);
    return;
  }
  // The parent's picture is read at the control's own position: a control of 80 by 25 at (10, 20)
  // copies the area from (10, 20) to (90, 45). Without a parent handle there is nothing to copy,
  // hence the plain fill above.
  const HWND ParentWnd = Parent->GetHandle();
  HDC ParentDC = GetWindowDC(ParentWnd);
  BitBlt(Canvas->GetHandle(), 0, 0, Client.Width(), Client.Height(), ParentDC, Control.GetLeft(),
         Control.GetTop(), SRCCOPY);
  ReleaseDC(ParentWnd, ParentDC);
}

}  // namespace zorv
