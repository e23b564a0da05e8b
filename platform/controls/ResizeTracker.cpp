/*
 * Sizes a window by the mouse: TrackResize makes a tracker that filters the whole application's
 * events, recomputes the geometry from the starting one on each move, and ends with the button's
 * release.
 */
#include "platform/controls/ResizeTracker.h"

#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QPointer>

namespace {

// Follows the mouse from where the sizing started; removes itself on the release.
class TResizeTracker : public QObject {
 public:
  TResizeTracker(QWidget* Window, Qt::Edges Edges)
      : FWindow(Window), FEdges(Edges), FStart(QCursor::pos()), FGeometry(Window->geometry()) {
    qApp->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject*, QEvent* Event) override {
    if (Event->type() == QEvent::MouseMove) {
      Follow(static_cast<QMouseEvent*>(Event)->globalPosition().toPoint());
      return true;
    }
    if (Event->type() == QEvent::MouseButtonRelease) {
      // Deletion is deferred because this object is still running its own filter.
      deleteLater();
      qApp->removeEventFilter(this);
      return true;
    }
    return false;
  }

 private:
  void Follow(QPoint Global) {
    if (!FWindow)
      return;
    const QPoint Delta = Global - FStart;
    QRect Target = FGeometry;
    if (FEdges & Qt::RightEdge)
      Target.setRight(FGeometry.right() + Delta.x());
    if (FEdges & Qt::LeftEdge)
      Target.setLeft(FGeometry.left() + Delta.x());
    if (FEdges & Qt::BottomEdge)
      Target.setBottom(FGeometry.bottom() + Delta.y());
    // The window's size limits win over the mouse.
    Target.setSize(
        Target.size().expandedTo(FWindow->minimumSize()).boundedTo(FWindow->maximumSize()));
    // Dragging the left edge must keep the right edge still. From left 100 and right 299, a move
    // of 150 leaves width 50; a minimum width of 120 puts right at 369, and moving it back to 299
    // puts left at 180.
    if (FEdges & Qt::LeftEdge)
      Target.moveRight(FGeometry.right());
    FWindow->setGeometry(Target);
  }

  QPointer<QWidget> FWindow;
  const Qt::Edges FEdges;
  const QPoint FStart;
  const QRect FGeometry;
};

}  // namespace

void TrackResize(QWidget* Window, Qt::Edges Edges) {
  new TResizeTracker(Window, Edges);
}
