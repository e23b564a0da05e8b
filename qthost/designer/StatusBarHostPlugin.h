#pragma once

// Private to the Designer plugin.

#include <QObject>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>

namespace zorv {

// Puts the status bar host in Qt Designer's widget box, in a group of its own, and makes it
// for the forms Designer edits and for QUiLoader. A new bar starts with three panels: a
// message, the Caps Lock key and the time.
class TStatusBarHostPlugin : public QObject, public QDesignerCustomWidgetInterface {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID "org.qt-project.Qt.QDesignerCustomWidgetInterface")
  Q_INTERFACES(QDesignerCustomWidgetInterface)

 public:
  explicit TStatusBarHostPlugin(QObject* Parent = nullptr);

  QString name() const override;
  QString group() const override;
  QString toolTip() const override;
  QString whatsThis() const override;
  QString includeFile() const override;
  QIcon icon() const override;
  bool isContainer() const override;
  QWidget* createWidget(QWidget* Parent) override;
  QString domXml() const override;
  bool isInitialized() const override;
  void initialize(QDesignerFormEditorInterface* Core) override;

 private:
  bool FInitialized = false;
};

}  // namespace zorv
