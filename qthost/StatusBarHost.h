#pragma once

// The Qt face of the status bar, for Qt programs: this header and ItemModelDataSet.h are the
// library's only public headers that show Qt types.

#include <QStatusBar>
#include <memory>

#include "qthost/ZorvStatusbarQtExport.h"

namespace zorv {

class TPanelItem;
class TStatusbarZorv;

// A Qt widget that shows a TStatusbarZorv. It is a QStatusBar so that
// QMainWindow::setStatusBar takes it, and works in any layout as well: it stretches to the
// width it is given and asks for the bar's height. It follows the font, palette, style, layout
// direction and device pixel ratio of its surroundings, also when they change. The bar's own
// size grip sizes the top-level window and hides while that window cannot be sized (maximized
// or of fixed size); Qt's own grip is switched off, so there is one grip only. Hints show as
// tooltips, popup menus open and clicks reach the panels' events, and the host signals them too.
//
// By default the bar draws in the application's style (its panel frames, progress and grip as
// the style draws a status bar's items, a progress bar and a size grip, in the window's
// palette); classicLook brings back the look the bar has on the framework's own forms.
//
// The properties are what Qt Designer edits and a .ui file stores: definition holds the whole
// bar (its panels with all their settings) in the text of a form definition, as the library
// reads and writes them; the others are its most used settings on their own.
//
// It takes QStatusBar's calls as a QStatusBar does. A message (showMessage, and the status tips
// a QMainWindow shows) reads across the bar in place of the panels, or of the simple panel,
// until it is cleared or times out; screen readers hear it as news. Widgets added with
// addWidget or insertWidget sit at the bar's leading edge and those added with
// addPermanentWidget or insertPermanentWidget at its trailing edge, before the grip, where a
// QStatusBar puts them; the panels take the space between. The live key, date and time panels
// follow the keyboard's notices and the clock rather than a timer, so an idle program with the
// bar is not woken by it.
//
// The widget owns the bar and everything the bar owns; deleting the widget frees them all. Any
// number of hosts may live in one process, inside the program's own QApplication.
class ZORV_STATUSBARQT_EXPORT TStatusBarHost : public QStatusBar {
  Q_OBJECT
  Q_PROPERTY(QString definition READ definition WRITE setDefinition DESIGNABLE true)
  Q_PROPERTY(bool simplePanel READ simplePanel WRITE setSimplePanel)
  Q_PROPERTY(QString simpleText READ simpleText WRITE setSimpleText)
  Q_PROPERTY(bool sizeGrip READ sizeGrip WRITE setSizeGrip)
  Q_PROPERTY(bool classicLook READ classicLook WRITE setClassicLook)
  Q_PROPERTY(QString accessibleName READ accessibleName WRITE setAccessibleName)
  // Process-wide (every bar speaks it), so it is not stored in a form.
  Q_PROPERTY(QString language READ language WRITE setLanguage DESIGNABLE false STORED false)

 public:
  explicit TStatusBarHost(QWidget* Parent = nullptr);
  ~TStatusBarHost() override;

  // The bar, to add panels to and to connect to a data source.
  TStatusbarZorv* GetStatusBar() const;
  // The first panel named Name, or none.
  TPanelItem* FindPanel(const QString& Name) const;
  // Sets the text of the panel named Name; false, with nothing changed, when there is none.
  bool SetPanelText(const QString& Name, const QString& Text);

  // The bar as the text of a form definition: "object <name>: TStatusbarZorv ... end", the
  // same text a form definition holds for the bar, less its place and width, which follow the
  // host. Setting it replaces the bar's panels and settings by those the text gives; a text
  // that cannot be read leaves the bar as it was and reports the line at fault as a warning.
  QString definition() const;
  void setDefinition(const QString& Definition);
  // The simple panel, shown instead of the panels, and its text.
  bool simplePanel() const;
  void setSimplePanel(bool Visible);
  QString simpleText() const;
  void setSimpleText(const QString& Text);
  bool sizeGrip() const;
  void setSizeGrip(bool SizeGrip);
  // Whether the bar keeps its classic look rather than following the application's style.
  bool classicLook() const;
  void setClassicLook(bool Classic);
  // The name screen readers give the widget and the bar in it.
  void setAccessibleName(const QString& Name);
  // The language of the bar's texts ("de", "fr_CA", ...): every bar of the process speaks it
  // from now on. Without one, or after an empty one, the bars follow the program's installed
  // translators, or else the system's language (LANGUAGE, LC_MESSAGES, LANG).
  void setLanguage(const QString& Language);
  // The language the bars speak: a shipped language such as "de", or "en".
  QString language() const;

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 Q_SIGNALS:
  // A click or a double click with the left button on an enabled panel: its index in the
  // panels and its name.
  void panelClicked(int Index, const QString& Name);
  void panelDoubleClicked(int Index, const QString& Name);
  // A context menu asked for on a panel, by the right button or the keyboard, at GlobalPos.
  // The panel's own popup menu, if it has one, opens as well.
  void panelContextMenuRequested(int Index, const QString& Name, const QPoint& GlobalPos);

 protected:
  bool event(QEvent* Event) override;
  bool eventFilter(QObject* Watched, QEvent* Event) override;
  void resizeEvent(QResizeEvent* Event) override;

 private:
  struct TPrivate;
  std::unique_ptr<TPrivate> const d;
};

}  // namespace zorv
