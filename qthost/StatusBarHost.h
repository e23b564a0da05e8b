#pragma once

// The Qt face of the status bar, for Qt programs: this header and ItemModelDataSet.h are the
// library's only public headers that show Qt types.

#include <QStatusBar>
#include <memory>

namespace zorv {

class TStatusbarZorv;

// A Qt widget that shows a TStatusbarZorv. It is a QStatusBar so that
// QMainWindow::setStatusBar takes it, and works in any layout as well: it stretches to the
// width it is given and asks for the bar's height. It follows the font, palette, layout
// direction and device pixel ratio of its surroundings, also when they change. The bar's own
// size grip sizes the top-level window and hides while that window cannot be sized (maximized
// or of fixed size); Qt's own grip is switched off, so there is one grip only. Hints show as
// tooltips, popup menus open and clicks reach the panels' events.
//
// The widget owns the bar and everything the bar owns; deleting the widget frees them all. Any
// number of hosts may live in one process, inside the program's own QApplication.
class TStatusBarHost : public QStatusBar {
 public:
  explicit TStatusBarHost(QWidget* Parent = nullptr);
  ~TStatusBarHost() override;

  // The bar, to add panels to and to connect to a data source.
  TStatusbarZorv* GetStatusBar() const;
  // The language of the bar's texts ("de", "fr_CA", ...): every bar of the process speaks it
  // from now on. Without one, or after an empty one, the bars follow the program's installed
  // translators, or else the system's language (LANGUAGE, LC_MESSAGES, LANG).
  void SetLanguage(const QString& Language);
  // The language the bars speak: a shipped language such as "de", or "en".
  QString GetLanguage() const;

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  bool event(QEvent* Event) override;
  bool eventFilter(QObject* Watched, QEvent* Event) override;
  void resizeEvent(QResizeEvent* Event) override;

 private:
  void FollowBarHeight();
  void FollowFont();
  void FollowLayoutDirection();
  // Watches the top-level window the host is in now, for its state.
  void WatchTopLevel();
  void FollowWindowState();

  struct TPrivate;
  std::unique_ptr<TPrivate> const d;
};

}  // namespace zorv
