/*
 * Implements windows that have no widget of their own and form a tree through their QObject
 * parents. Repaint requests, screen positions, tooltips and menus climb from a window towards one
 * with a presenter, adding each window's offset on the way, while painting and mouse events
 * descend and subtract it. Two weak pointers carry state between calls: Handling, set while
 * DeliverMouse runs, tells ShowMenu where the input came from, and Hinting tells HideHint whose
 * presenter to ask.
 */
#include "platform/windows/qt/SurfaceWindow.h"

#include <QCursor>
#include <QScopeGuard>
#include <utility>

namespace zorv {

// The parent owns the window, and children() lists windows in the order they were made, which
// PaintInto and WindowAt take as the order from bottom to top.
TSurfaceWindow::TSurfaceWindow(HWND Handle, TWindowClient* Client, WNDPROC Proc,
                               TSurfaceWindow* Parent)
    : QObject(Parent), TWindow(Handle, Client, Proc), FParent(Parent) {}

void TSurfaceWindow::SetPresenter(TSurfacePresenter* Presenter) {
  FPresenter = Presenter;
  PresentationChanged();
}

void TSurfaceWindow::PresentationChanged() {
  PictureOutdated();
  for (QObject* Child : children())
    if (auto* Inside = dynamic_cast<TSurfaceWindow*>(Child))
      Inside->PresentationChanged();
  RequestUpdate(nullptr);
}

double TSurfaceWindow::GetPixelRatio() const {
  if (FPresenter)
    return FPresenter->SurfacePixelRatio();
  return FParent ? FParent->GetPixelRatio() : 1.0;
}

QPoint TSurfaceWindow::MapToScreen(const QPoint& Point) const {
  if (FPresenter)
    return FPresenter->SurfaceToScreen(Point);
  // A point (1, 1) of a window placed at (10, 5) becomes (11, 6) in its parent. Without a
  // presenter or a parent, the place itself counts as a screen position.
  return FParent ? FParent->MapToScreen(Point + FPlace.topLeft()) : Point + FPlace.topLeft();
}

QPoint TSurfaceWindow::MapFromScreen(const QPoint& Point) const {
  if (FPresenter)
    return FPresenter->SurfaceFromScreen(Point);
  return (FParent ? FParent->MapFromScreen(Point) : Point) - FPlace.topLeft();
}

void TSurfaceWindow::SetShown(bool Shown) {
  if (FShown == Shown)
    return;
  FShown = Shown;
  // RequestUpdate does not look at FShown, so hiding the window also has the parent repaint the
  // area it covered.
  RequestUpdate(nullptr);
}

bool TSurfaceWindow::IsShown() const {
  return FShown && (!FParent || FParent->IsShown());
}

bool TSurfaceWindow::IsInputEnabled() const {
  return FEnabled && (!FParent || FParent->IsInputEnabled());
}

void TSurfaceWindow::Place(const QRect& Bounds) {
  const QRect Before = FPlace;
  // Stored before the messages go out, so that a handler asking for the place or the client size
  // gets the new one.
  FPlace = Bounds;
  if (Bounds.topLeft() != Before.topLeft())
    Dispatch(WM_MOVE, 0, PointToLParam({Bounds.x(), Bounds.y()}));
  if (Bounds.size() != Before.size()) {
    Resized(SIZE_RESTORED);
    RequestUpdate(nullptr);
  }
}

void TSurfaceWindow::SetPointer(Qt::CursorShape Shape) {
  if (FPresenter)
    FPresenter->SetSurfacePointer(Shape);
}

void TSurfaceWindow::StartSizing(Qt::Edges Edges) {
  if (FPresenter)
    FPresenter->StartSurfaceSizing(Edges);
  else if (FParent)
    FParent->StartSizing(Edges);
}

void TSurfaceWindow::RequestUpdate(const QRect* Area) {
  if (FPresenter) {
    FPresenter->SurfaceChanged(Area);
  } else if (FParent) {
    const QRect Whole(FPlace.topLeft(), FPlace.size());
    // For a window of 20 by 20 at (10, 10), an area of 10 by 10 at (15, 0) moves to (25, 10) and
    // is cut to 5 by 10, so nothing outside the window is repainted for it.
    const QRect InParent = Area ? Area->translated(FPlace.topLeft()) & Whole : Whole;
    FParent->RequestUpdate(&InParent);
  }
}

void TSurfaceWindow::PaintInto(QPainter& Painter, const QRect& Area) {
  const QRect Shown = Area & QRect(QPoint(0, 0), FPlace.size());
  if (!FShown || Shown.isEmpty())
    return;
  const QImage& Image = Render(Shown);
  const double Ratio = Image.devicePixelRatio();
  // The picture is in device pixels and the target is not: at a ratio of 1.5, an area of 30 by 40
  // at (10, 20) is taken from 45 by 60 pixels at (15, 30).
  Painter.drawImage(
      QRectF(Shown), Image,
      QRectF(Shown.x() * Ratio, Shown.y() * Ratio, Shown.width() * Ratio, Shown.height() * Ratio));
  for (QObject* Child : children())
    if (auto* Inside = dynamic_cast<TSurfaceWindow*>(Child)) {
      const QPoint Offset = Inside->FPlace.topLeft();
      Painter.save();
      Painter.translate(Offset);
      // An area starting at (20, 0) starts at (-10, -10) for a window placed at (30, 10); the call
      // then cuts it to that window's size.
      Inside->PaintInto(Painter, Shown.translated(-Offset));
      Painter.restore();
    }
}

TSurfaceWindow* TSurfaceWindow::WindowAt(QPoint& Point) {
  // The windows made last lie on top.
  const QObjectList& Inside = children();
  for (auto Child = Inside.rbegin(); Child != Inside.rend(); ++Child) {
    auto* Window = dynamic_cast<TSurfaceWindow*>(*Child);
    if (Window && Window->FShown && Window->FPlace.contains(Point)) {
      Point -= Window->FPlace.topLeft();
      return Window->WindowAt(Point);
    }
  }
  return this;
}

namespace {

// The window whose presenter handles the user's input now.
QPointer<TSurfaceWindow> Handling;

}  // namespace

void TSurfaceWindow::DeliverMouse(const QMouseEvent* Event) {
  const QPointer<TSurfaceWindow> Outer = std::exchange(Handling, this);
  // The former value comes back on each way out, so a delivery nested in another leaves the outer
  // window in Handling. Both pointers turn null if a handler destroys their window.
  const auto Restore = qScopeGuard([&] { Handling = Outer; });
  QPoint Point = Event->position().toPoint();
  TSurfaceWindow* Target = WindowAt(Point);
  if (FUnderMouse && FUnderMouse != Target)
    FUnderMouse->MouseLeft();
  FUnderMouse = Target;
  // A disabled window still counts as the one under the mouse: its event is dropped and does not
  // fall through to a window beneath.
  if (!Target->IsInputEnabled())
    return;
  const QMouseEvent Local(Event->type(), QPointF(Point), Event->scenePosition(),
                          Event->globalPosition(), Event->button(), Event->buttons(),
                          Event->modifiers());
  Target->MouseEvent(&Local);
}

namespace {

// The window whose presenter shows a tooltip.
QPointer<TSurfaceWindow> Hinting;

}  // namespace

TSurfacePresenter* TSurfaceWindow::PresenterOf(QPoint& Point) const {
  // Point has gathered the offset of each window passed on the way up; the presenting window's own
  // place is not added.
  if (FPresenter || !FParent)
    return FPresenter;
  Point += FPlace.topLeft();
  return FParent->PresenterOf(Point);
}

void TSurfaceWindow::ShowHint(const QString& Text) {
  HideHint();
  QPoint At = MapFromScreen(QCursor::pos());
  if (TSurfacePresenter* Presenter = PresenterOf(At)) {
    Presenter->ShowSurfaceHint(Text, At);
    Hinting = this;
  }
}

bool TSurfaceWindow::ShowMenu(std::vector<TPopupEntry>& Entries, const QPoint& At) {
  QPoint Point = Handling ? Handling->MapFromScreen(At) : QPoint();
  TSurfacePresenter* Presenter = Handling ? Handling->PresenterOf(Point) : nullptr;
  if (!Presenter)
    return false;
  // Entries is moved from only once a presenter is found, so after a false result the caller can
  // still show the entries another way.
  Presenter->ShowSurfaceMenu(std::move(Entries), Point);
  return true;
}

void TSurfaceWindow::HideHint() {
  QPoint Unused;
  if (TSurfacePresenter* Presenter = Hinting ? Hinting->PresenterOf(Unused) : nullptr)
    Presenter->HideSurfaceHint();
  Hinting = nullptr;
}

QAccessibleInterface* TSurfaceWindow::Accessible() const {
  QPoint Unused;
  const TSurfacePresenter* Presenter = PresenterOf(Unused);
  return Presenter ? Presenter->SurfaceAccessible(*this) : nullptr;
}

void TSurfaceWindow::DeliverMouseLeave() {
  if (FUnderMouse)
    FUnderMouse->MouseLeft();
  FUnderMouse = nullptr;
}

bool TSurfaceWindow::event(QEvent* Event) {
  const TDispatchScope Scope;
  return TakeWindowEvent(Event) || QObject::event(Event);
}

TSurfaceWindow* SurfaceWindowOf(HWND Wnd) {
  return dynamic_cast<TSurfaceWindow*>(WindowOf(Wnd));
}

}  // namespace zorv
