#pragma once

// Private to the framework's sources and its Qt-facing hosts: windows that no widget shows, for
// programs without widgets (a Qt Quick program, whose application object may be a
// QGuiApplication).

#include <QMouseEvent>
#include <QObject>
#include <QPainter>
#include <QPointer>

#include "platform/ZorvPlatformExport.h"
#include "platform/windows/private/PopupMenuWindow.h"
#include "platform/windows/qt/Window.h"

class QAccessibleInterface;

namespace zorv {

class TSurfaceWindow;

// What shows a surface window's picture and places it on the screen: a host such as a Qt Quick
// item, which paints the picture TWindow::Render gives and hands its input to the window.
class ZORV_PLATFORM_EXPORT TSurfacePresenter {
 public:
  // Area of the window (none: all of it) waits to be shown again.
  virtual void SurfaceChanged(const QRect* Area) = 0;
  virtual QPoint SurfaceToScreen(const QPoint& Point) const = 0;
  virtual QPoint SurfaceFromScreen(const QPoint& Point) const = 0;
  virtual double SurfacePixelRatio() const = 0;
  virtual void SetSurfacePointer(Qt::CursorShape Shape) = 0;
  // Lets the user size the presenter's top-level window from Edges with the mouse.
  virtual void StartSurfaceSizing(Qt::Edges Edges) = 0;
  // Shows Text as a tooltip at At, a point of the window; HideSurfaceHint hides it.
  virtual void ShowSurfaceHint(const QString& Text, const QPoint& At) = 0;
  virtual void HideSurfaceHint() = 0;
  // Shows Entries as a popup menu with its top-left corner at At, a point of the window, and
  // returns at once; a chosen entry's OnChoose runs later, from the event loop.
  virtual void ShowSurfaceMenu(std::vector<TPopupEntry> Entries, const QPoint& At) = 0;
  // The element through which assistive technologies read Window, the presenter's window or one
  // inside it; none where Window is no element of its own to them.
  virtual QAccessibleInterface* SurfaceAccessible(const TSurfaceWindow& Window) const = 0;

 protected:
  ~TSurfacePresenter() = default;
};

// A window that keeps its place, size, visibility and enabled state itself and is shown by the
// presenter it is given, or by none while it has none. A window inside a surface window is a
// surface window too, and asks its parent what it asks of no presenter of its own.
class ZORV_PLATFORM_EXPORT TSurfaceWindow final : public QObject, public TWindow {
 public:
  TSurfaceWindow(HWND Handle, TWindowClient* Client, WNDPROC Proc, TSurfaceWindow* Parent);

  // Shows the window through Presenter from now on; none stops showing it.
  void SetPresenter(TSurfacePresenter* Presenter);
  // The palette, style or ratio the presenter paints with changed: this window and those
  // inside it are painted anew.
  void PresentationChanged();
  // Paints Area of the window (in its coordinates) with Painter: its picture, and over it the
  // pictures of the shown windows inside it, each at its place.
  void PaintInto(QPainter& Painter, const QRect& Area);
  // Hands a mouse event at a point of the window to the shown window deepest inside it there,
  // in that window's coordinates; a window the mouse left hears of it.
  void DeliverMouse(const QMouseEvent* Event);
  // The mouse left the presenter.
  void DeliverMouseLeave();
  // Shows Text as the tooltip of the window where the mouse is, as its presenter shows tooltips.
  void ShowHint(const QString& Text);
  // Hides the tooltip a surface window shows, if one does.
  static void HideHint();
  // Shows Entries as a popup menu at the screen point At, through the presenter of the surface
  // window that handles the user's input now (a menu opens on a click or a key); false when no
  // surface window does.
  static bool ShowMenu(std::vector<TPopupEntry>& Entries, const QPoint& At);
  // The element through which assistive technologies read the window, as its presenter tells;
  // none while nothing presents it.
  QAccessibleInterface* Accessible() const;

  QObject* GetEventTarget() override { return this; }
  QSize GetClientSize() const override { return FPlace.size(); }
  double GetPixelRatio() const override;
  bool IsTopLevel() const override { return !FParent; }
  QPoint MapToScreen(const QPoint& Point) const override;
  QPoint MapFromScreen(const QPoint& Point) const override;
  void SetShown(bool Shown) override;
  bool IsShown() const override;
  void SetInputEnabled(bool Enabled) override { FEnabled = Enabled; }
  bool IsInputEnabled() const override;
  void Place(const QRect& Bounds) override;
  QRect GetPlace() const override { return FPlace; }
  void SetPointer(Qt::CursorShape Shape) override;
  void TakeFocus() override {}
  void StartSizing(Qt::Edges Edges) override;

 protected:
  void RequestUpdate(const QRect* Area) override;
  bool event(QEvent* Event) override;

 private:
  // The shown window deepest inside this one at Point, which becomes a point of that window.
  TSurfaceWindow* WindowAt(QPoint& Point);
  // The presenter that shows this window, its own or its parent's, and where Point of this
  // window lies in what the presenter shows.
  TSurfacePresenter* PresenterOf(QPoint& Point) const;

  const QPointer<TSurfaceWindow> FParent;
  TSurfacePresenter* FPresenter = nullptr;
  QRect FPlace;
  bool FShown = false;
  bool FEnabled = true;
  // The window the mouse was last over, of those inside this one.
  QPointer<TSurfaceWindow> FUnderMouse;
};

// From now on the windows CreateClientWindow makes for Client at the top level are surface
// windows, which a host presents, until ForgetSurfaceClient. The windows made inside them are
// surface windows too.
ZORV_PLATFORM_EXPORT void MakeSurfaceClient(TWindowClient* Client);
ZORV_PLATFORM_EXPORT void ForgetSurfaceClient(TWindowClient* Client);
// The surface window of a live handle; none for a dead handle or another backend's window.
ZORV_PLATFORM_EXPORT TSurfaceWindow* SurfaceWindowOf(HWND Wnd);

}  // namespace zorv
