#pragma once

// Private to the framework's sources: the Qt widget that shows a window in a widget program.

#include <QWidget>
#include <optional>

#include "platform/ZorvPlatformExport.h"
#include "platform/windows/qt/Window.h"

namespace zorv {

// A window shown by a widget of its own: the widget turns Qt's events into messages for the
// window's current procedure and shows the window's retained surface.
class ZORV_PLATFORM_EXPORT TWindowWidget final : public QWidget, public TWindow {
 public:
  TWindowWidget(HWND Handle, TWindowClient* Client, WNDPROC Proc, QWidget* Parent);

  // Takes new styles; a top-level window takes the frame they give when it differs from the one
  // it has, which hides the window.
  void SetStyles(LONG_PTR Style, LONG_PTR ExStyle) override;

  QObject* GetEventTarget() override { return this; }
  QSize GetClientSize() const override { return size(); }
  double GetPixelRatio() const override { return devicePixelRatioF(); }
  bool IsTopLevel() const override { return isWindow(); }
  QPoint MapToScreen(const QPoint& Point) const override { return mapToGlobal(Point); }
  QPoint MapFromScreen(const QPoint& Point) const override { return mapFromGlobal(Point); }
  void SetShown(bool Shown) override { setVisible(Shown); }
  bool IsShown() const override { return isVisible(); }
  void SetInputEnabled(bool Enabled) override { setEnabled(Enabled); }
  bool IsInputEnabled() const override { return isEnabled(); }
  void Place(const QRect& Bounds) override;
  QRect GetPlace() const override { return {pos(), size()}; }
  void SetPointer(Qt::CursorShape Shape) override { setCursor(Shape); }
  void TakeFocus() override { setFocus(Qt::ShortcutFocusReason); }
  void StartSizing(Qt::Edges Edges) override;

 protected:
  void RequestUpdate(const QRect* Area) override;

  bool event(QEvent* Event) override;
  void paintEvent(QPaintEvent* Event) override;
  void resizeEvent(QResizeEvent* Event) override;
  void moveEvent(QMoveEvent* Event) override;
  void changeEvent(QEvent* Event) override;
  void closeEvent(QCloseEvent* Event) override;
  void mousePressEvent(QMouseEvent* Event) override { MouseEvent(Event); }
  void mouseReleaseEvent(QMouseEvent* Event) override { MouseEvent(Event); }
  void mouseDoubleClickEvent(QMouseEvent* Event) override { MouseEvent(Event); }
  void mouseMoveEvent(QMouseEvent* Event) override { MouseEvent(Event); }
  void keyPressEvent(QKeyEvent* Event) override { KeyEvent(Event); }
  void keyReleaseEvent(QKeyEvent* Event) override { KeyEvent(Event); }

 private:
  WPARAM SizeKind() const;

  // The frame the styles last gave; none before they were first set.
  std::optional<Qt::WindowFlags> FFrame;
};

// The widget of a live window that a widget shows; none for a dead handle, none at all or a
// window another backend shows.
ZORV_PLATFORM_EXPORT TWindowWidget* WindowWidgetOf(HWND Wnd);

}  // namespace zorv
