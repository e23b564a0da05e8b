/*
 * Builds a small status bar from stock Qt widgets and refreshes part of it on demand. The
 * constructor adds the panels from left to right, shows the window and handles the first events,
 * so a later Tick works on a bar already on display. The window owns the whole widget tree, and
 * the stored pointers are valid only as long as it lives.
 */
#include "bench/QtStatusBarPeer.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLocale>
#include <QPainter>
#include <QTime>

namespace bench {

namespace {

// A 16 x 16 picture like the demo's glyphs: a framed square with a mark inside.
QPixmap Glyph(const QColor& Color) {
  QPixmap Result(16, 16);
  Result.fill(Qt::transparent);
  QPainter Painter(&Result);
  Painter.setPen(Qt::black);
  Painter.setBrush(Color);
  // The 1-pixel pen reaches one pixel past the given size, so the frame covers pixels 1 to 14 and
  // leaves a transparent edge.
  Painter.drawRect(1, 1, 13, 13);
  Painter.fillRect(5, 5, 6, 6, Qt::white);
  return Result;
}

// QTime wraps at midnight: 23:59 with one minute ahead gives 00:00.
QString CurrentTimeText(int MinutesAhead) {
  const QTime Now = QTime::currentTime().addSecs(60 * MinutesAhead);
  return QLocale().toString(Now, QLocale::ShortFormat);
}

}  // namespace

TQtStatusBarPeer::TQtStatusBarPeer() : FWindow(std::make_unique<QWidget>()) {
  FWindow->resize(590, 20);
  FBar = new QStatusBar(FWindow.get());
  FBar->setGeometry(0, 0, 590, 20);
  FBar->setSizeGripEnabled(true);
  QFont Font("Liberation Sans");
  Font.setPixelSize(11);
  QFont Bold = Font;
  Bold.setBold(true);
  FLabels[State] = AddLabelWithPicture(70, Font, Qt::black, "Browse");
  FLabels[RecCount] = AddLabel(60, Font, QColor(128, 0, 0), "3 of 18");
  FLabels[Population] = AddLabelWithPicture(90, Bold, QColor(0, 0, 128), "46,044,703");
  FLabels[Insert] = AddLabel(28, Font, Qt::black, "INS");
  FLabels[Caps] = AddLabel(28, Font, Qt::black, "CAP");
  FLabels[Time] = AddLabel(55, Font, Qt::black, CurrentTimeText(0));
  FProgress = new QProgressBar;
  FProgress->setRange(0, 100);
  FProgress->setValue(40);
  FProgress->setTextVisible(false);
  // The panels have fixed widths, so the stretch of 1 hands all remaining width to the progress
  // bar.
  FBar->addPermanentWidget(FProgress, 1);
  FWindow->show();
  QCoreApplication::processEvents();
}

QLabel* TQtStatusBarPeer::AddLabel(int Width, const QFont& Font, const QColor& Color,
                                   const QString& Text) {
  auto* Label = new QLabel(Text);
  Label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  Label->setLineWidth(1);
  Label->setAlignment(Qt::AlignCenter);
  Label->setFixedWidth(Width);
  Label->setFont(Font);
  QPalette Palette = Label->palette();
  Palette.setColor(QPalette::WindowText, Color);
  Label->setPalette(Palette);
  FBar->addPermanentWidget(Label);
  return Label;
}

QLabel* TQtStatusBarPeer::AddLabelWithPicture(int Width, const QFont& Font, const QColor& Color,
                                              const QString& Text) {
  auto* Frame = new QFrame;
  Frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  Frame->setLineWidth(1);
  Frame->setFixedWidth(Width);
  auto* Layout = new QHBoxLayout(Frame);
  // Of a width of 70, the frame takes 2, these margins 4, the spacing 2 and the picture 16,
  // leaving 46 for the text.
  Layout->setContentsMargins(2, 0, 2, 0);
  Layout->setSpacing(2);
  auto* Picture = new QLabel;
  Picture->setPixmap(Glyph(Color));
  Layout->addWidget(Picture);
  auto* Label = new QLabel(Text);
  Label->setAlignment(Qt::AlignCenter);
  Label->setFont(Font);
  QPalette Palette = Label->palette();
  Palette.setColor(QPalette::WindowText, Color);
  Label->setPalette(Palette);
  Layout->addWidget(Label, 1);
  FBar->addPermanentWidget(Frame);
  // The caller gets the inner text label, not the frame, so a new text leaves the picture alone.
  return Label;
}

void TQtStatusBarPeer::Tick() {
  FLabels[Time]->setText(CurrentTimeText(FMinutesAhead));
  FLabels[Insert]->setText("INS");
  FLabels[Caps]->setText("CAP");
  for (QLabel* Label : {FLabels[Time], FLabels[Insert], FLabels[Caps]})
    Label->setEnabled(true);
  // Delivers what the setters posted within this call, without waiting for the event loop.
  QCoreApplication::sendPostedEvents();
}

}  // namespace bench
