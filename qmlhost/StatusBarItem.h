#pragma once

// The Qt Quick face of the status bar, for QML programs.

#include <QtQml/qqmlregistration.h>
#include <QAbstractItemModel>
#include <QFont>
#include <QPointF>
#include <QQmlListProperty>
#include <QQuickPaintedItem>
#include <memory>

#include "qmlhost/StatusPanel.h"

namespace zorv {

class TStatusbarZorv;

// The status bar as a Qt Quick item, for a window's footer:
//
//   ApplicationWindow {
//     footer: StatusBar {
//       model: countries
//       currentRow: table.currentRow
//       StatusPanel { style: StatusPanel.DataState; width: 80 }
//       StatusPanel { style: StatusPanel.FieldValue; fieldName: "Population" }
//     }
//   }
//
// It draws with the bar's own painting, the same as the widget host's classic look, in the
// application's palette and at its window's device pixel ratio; it needs no widget and no
// QApplication. Its implicit height is the bar's, and it takes the width it is given.
//
// Data-aware through a Qt item model: with model set, the data panels show the model as a
// dataset (its columns are the fields, by their header titles; a model of one column, as a
// QML ListModel is, has its roles as the fields) and follow its edits, inserts, removals, sorting
// and filtering; currentRow is the current record, both ways.
//
// It draws its text in font, the application's font unless it is given one of its own; the
// panels that follow the bar's font (ParentFont) take it too, and a panel with a font of its own
// keeps it. Resetting font follows the application's again. The bar grows with a larger font,
// so that its text is never cut.
//
// It lays itself out right to left where the application's direction is right to left or
// LayoutMirroring mirrors it, and follows both as they change.
//
// definition holds the whole bar, its panels with all their settings, as the text of a form
// definition; setting it replaces the panels, and a text that cannot be read leaves the bar as it
// was and is reported as a QML warning naming the line at fault.
class ZORV_STATUSBARQML_EXPORT TStatusBarItem : public QQuickPaintedItem {
  Q_OBJECT
  QML_NAMED_ELEMENT(StatusBar)
  Q_CLASSINFO("DefaultProperty", "panels")
  Q_PROPERTY(QQmlListProperty<zorv::TStatusPanel> panels READ panels NOTIFY panelsChanged)
  Q_PROPERTY(QString definition READ definition WRITE setDefinition NOTIFY definitionChanged)
  Q_PROPERTY(bool simplePanel READ simplePanel WRITE setSimplePanel NOTIFY simplePanelChanged)
  Q_PROPERTY(QString simpleText READ simpleText WRITE setSimpleText NOTIFY simpleTextChanged)
  Q_PROPERTY(bool sizeGrip READ sizeGrip WRITE setSizeGrip NOTIFY sizeGripChanged)
  Q_PROPERTY(QAbstractItemModel* model READ model WRITE setModel NOTIFY modelChanged)
  Q_PROPERTY(int currentRow READ currentRow WRITE setCurrentRow NOTIFY currentRowChanged)
  Q_PROPERTY(QFont font READ font WRITE setFont RESET resetFont NOTIFY fontChanged)

 public:
  explicit TStatusBarItem(QQuickItem* Parent = nullptr);
  ~TStatusBarItem() override;

  // The bar, for C++ code that sets it up further.
  TStatusbarZorv* GetStatusBar() const;

  QQmlListProperty<TStatusPanel> panels();
  // The first panel named Name, or none.
  Q_INVOKABLE zorv::TStatusPanel* findPanel(const QString& Name) const;

  QString definition() const;
  void setDefinition(const QString& Definition);
  bool simplePanel() const;
  void setSimplePanel(bool Visible);
  QString simpleText() const;
  void setSimpleText(const QString& Text);
  bool sizeGrip() const;
  void setSizeGrip(bool SizeGrip);
  QAbstractItemModel* model() const;
  void setModel(QAbstractItemModel* Model);
  // The model's row of the current record; -1 without a model or rows.
  int currentRow() const;
  void setCurrentRow(int Row);
  QFont font() const;
  void setFont(const QFont& Font);
  void resetFont();

  void paint(QPainter* Painter) override;
  void updatePolish() override;

 Q_SIGNALS:
  void panelsChanged();
  void definitionChanged();
  void simplePanelChanged();
  void simpleTextChanged();
  void sizeGripChanged();
  void modelChanged();
  void currentRowChanged();
  void fontChanged();
  // A click or a double click with the left button on an enabled panel: its index in the
  // panels and its name.
  void panelClicked(int index, const QString& name);
  void panelDoubleClicked(int index, const QString& name);
  // A context menu asked for on a panel with the right button, at position in the item.
  void panelContextMenuRequested(int index, const QString& name, QPointF position);

 protected:
  void componentComplete() override;
  bool eventFilter(QObject* Watched, QEvent* Event) override;
  void geometryChange(const QRectF& NewGeometry, const QRectF& OldGeometry) override;
  void itemChange(ItemChange Change, const ItemChangeData& Value) override;
  void mousePressEvent(QMouseEvent* Event) override;
  void mouseReleaseEvent(QMouseEvent* Event) override;
  void mouseDoubleClickEvent(QMouseEvent* Event) override;
  void mouseMoveEvent(QMouseEvent* Event) override;
  void keyPressEvent(QKeyEvent* Event) override;
  void hoverMoveEvent(QHoverEvent* Event) override;
  void hoverLeaveEvent(QHoverEvent* Event) override;

 private:
  struct TPrivate;
  std::unique_ptr<TPrivate> const d;

  static void AppendPanel(QQmlListProperty<TStatusPanel>* List, TStatusPanel* Panel);
  static qsizetype PanelCount(QQmlListProperty<TStatusPanel>* List);
  static TStatusPanel* PanelAt(QQmlListProperty<TStatusPanel>* List, qsizetype Index);
  static void ClearPanels(QQmlListProperty<TStatusPanel>* List);

  // The bar changed by its own doing or a setting's: its height and the panels' properties
  // follow, and the settings' signals tell of it.
  void FollowBar();
  void FollowWindow();
  // Shows the bar in the font it is to have now.
  void FollowFont();
  // Readers hear when the bar's children change as a whole: a panel added or removed, the
  // panels replaced, the simple panel shown or hidden.
  void FollowAccessibleText();

 private Q_SLOTS:
  void FollowLayoutDirection();
  // Turns a mouse event on the bar into the panel signals.
  void SignalPanelEvent(const QMouseEvent* Event);
};

}  // namespace zorv
