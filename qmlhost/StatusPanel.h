#pragma once

// The Qt Quick face of a panel of the status bar.

#include <QtQml/qqmlregistration.h>
#include <QFont>
#include <QObject>
#include <QString>
#include <memory>

#include "qmlhost/ZorvStatusbarQmlExport.h"

#include "component/PanelTypes.h"

namespace zorv {

class TPanelItem;
class TPanelItems;
class TStatusbarZorv;

// A panel of a StatusBar, declared inside it in QML. Its properties are the panel's settings;
// each tells of its changes, also of those the bar makes itself (the text of a data panel, the
// width of an auto-sized one). A setting the panel's style refuses (a text for a style that
// makes its own) is reported as a QML warning that names it, and changes nothing. A panel
// outside a bar keeps its settings until it is put in one.
class ZORV_STATUSBARQML_EXPORT TStatusPanel : public QObject {
  Q_OBJECT
  QML_NAMED_ELEMENT(StatusPanel)
  Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
  Q_PROPERTY(Style style READ style WRITE setStyle NOTIFY styleChanged)
  Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
  Q_PROPERTY(int width READ width WRITE setWidth NOTIFY widthChanged)
  Q_PROPERTY(bool autoSize READ autoSize WRITE setAutoSize NOTIFY autoSizeChanged)
  Q_PROPERTY(Qt::Alignment alignment READ alignment WRITE setAlignment NOTIFY alignmentChanged)
  Q_PROPERTY(Bevel bevel READ bevel WRITE setBevel NOTIFY bevelChanged)
  Q_PROPERTY(QString fieldName READ fieldName WRITE setFieldName NOTIFY fieldNameChanged)
  Q_PROPERTY(QString hint READ hint WRITE setHint NOTIFY hintChanged)
  Q_PROPERTY(int progress READ progress WRITE setProgress NOTIFY progressChanged)
  Q_PROPERTY(int minimum READ minimum WRITE setMinimum NOTIFY minimumChanged)
  Q_PROPERTY(int maximum READ maximum WRITE setMaximum NOTIFY maximumChanged)
  Q_PROPERTY(bool visible READ visible WRITE setVisible NOTIFY visibleChanged)
  Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged)
  Q_PROPERTY(QFont font READ font WRITE setFont NOTIFY fontChanged)

 public:
  // What the panel shows; the same styles, in the same order, as the bar's panels have.
  enum Style {
    Text = psText,
    Progress = psProgress,
    DataState = psDataState,
    FieldValue = psFieldValue,
    RecCount = psRecCount,
    NumLock = psNumLock,
    Caps = psCaps,
    Insert = psInsert,
    Date = psDate,
    Time = psTime,
    OwnerDraw = psOwnerDraw
  };
  Q_ENUM(Style)
  enum Bevel { NoBevel = pbNone, Lowered = pbLowered, Raised = pbRaised };
  Q_ENUM(Bevel)

  explicit TStatusPanel(QObject* Parent = nullptr);
  // A panel that shows Item, a panel of a bar, which must outlive it or be let go by Park.
  TStatusPanel(TPanelItem* Item, QObject* Parent);
  ~TStatusPanel() override;

  // The bar's panel behind this one.
  TPanelItem* GetItem() const;
  // Moves the panel to the end of Panels, with its settings.
  void MoveInto(TPanelItems* Panels);
  // Takes the panel out of its bar, with its settings, before the bar lets it go.
  void Park();
  // The bar and its panels are going: the panel shows none from now on, and is freed next.
  void Forget();
  // Tells of what changed since the last call, also by the bar's own doing.
  void Sync();

  QString name() const;
  void setName(const QString& Name);
  Style style() const;
  void setStyle(Style Value);
  QString text() const;
  void setText(const QString& Text);
  int width() const;
  void setWidth(int Width);
  bool autoSize() const;
  void setAutoSize(bool AutoSize);
  Qt::Alignment alignment() const;
  void setAlignment(Qt::Alignment Alignment);
  Bevel bevel() const;
  void setBevel(Bevel Value);
  QString fieldName() const;
  void setFieldName(const QString& Name);
  QString hint() const;
  void setHint(const QString& Hint);
  int progress() const;
  void setProgress(int Position);
  int minimum() const;
  void setMinimum(int Minimum);
  int maximum() const;
  void setMaximum(int Maximum);
  bool visible() const;
  void setVisible(bool Visible);
  bool enabled() const;
  void setEnabled(bool Enabled);
  QFont font() const;
  void setFont(const QFont& Font);

 Q_SIGNALS:
  void nameChanged();
  void styleChanged();
  void textChanged();
  void widthChanged();
  void autoSizeChanged();
  void alignmentChanged();
  void bevelChanged();
  void fieldNameChanged();
  void hintChanged();
  void progressChanged();
  void minimumChanged();
  void maximumChanged();
  void visibleChanged();
  void enabledChanged();
  void fontChanged();

 private:
  struct TSnapshot;
  TSnapshot Snapshot() const;
  // Makes a change to the panel; what the panel refuses becomes a QML warning.
  template <class F>
  void Change(F Make);

  // What the item keeps, behind one pointer, so that it can change without changing the size
  // of the class.
  struct TPrivate;
  std::unique_ptr<TPrivate> const d;
};

}  // namespace zorv
