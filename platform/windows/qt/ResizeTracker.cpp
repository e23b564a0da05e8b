#include "platform/windows/qt/ResizeTracker.h"

#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QPointer>

namespace zorv {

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
    const QEvent::Type Type = Event->type();
    // Sizing ends with the release of the button, or with the next press when that release
    // went elsewhere; either reaches its receiver as usual.
    if (Type == QEvent::MouseButtonRelease || Type == QEvent::MouseButtonPress) {
      qApp->removeEventFilter(this);
      deleteLater();
      return false;
    }
    if (Type != QEvent::MouseMove)
      return false;
    const auto* Mouse = static_cast<QMouseEvent*>(Event);
    // Only a drag sizes; a pointer merely moving (a warp, say) passes by.
    if (Mouse->buttons() == Qt::NoButton)
      return false;
    Follow(Mouse->globalPosition().toPoint());
    return true;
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

}  // namespace zorv
