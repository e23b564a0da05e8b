// The Qt Designer plugin of the status bar host.

#include <QIcon>
#include <QObject>
#include <QPainter>
#include <QPixmap>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>

#include "qthost/StatusBarHost.h"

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

namespace {

// The widget box's icon: a bar of three sunken panels and a grip, drawn at 32 x 32 so that it
// is sharp on screens of any ratio.
QIcon BarIcon() {
  QPixmap Picture(32, 32);
  Picture.fill(Qt::transparent);
  QPainter Painter(&Picture);
  Painter.fillRect(0, 18, 32, 12, QColor(0xD4, 0xD0, 0xC8));
  for (const int Left : {1, 12, 21}) {
    const QRect Panel(Left, 20, Left == 1 ? 10 : 8, 8);
    Painter.fillRect(Panel, QColor(0x80, 0x80, 0x80));
    Painter.fillRect(Panel.adjusted(1, 1, 0, 0), Qt::white);
    Painter.fillRect(Panel.adjusted(1, 1, -1, -1), QColor(0xD4, 0xD0, 0xC8));
  }
  Painter.fillRect(3, 23, 6, 2, QColor(0x00, 0x00, 0x80));
  Painter.setPen(QColor(0x80, 0x80, 0x80));
  for (const int Offset : {0, 3})
    Painter.drawLine(30 - Offset, 29, 31, 28 - Offset);
  return QIcon(Picture);
}

}  // namespace

TStatusBarHostPlugin::TStatusBarHostPlugin(QObject* Parent) : QObject(Parent) {}

QString TStatusBarHostPlugin::name() const {
  return QStringLiteral("zorv::TStatusBarHost");
}

QString TStatusBarHostPlugin::group() const {
  return QStringLiteral("Zorv");
}

QString TStatusBarHostPlugin::toolTip() const {
  return tr("A data-aware status bar of panels");
}

QString TStatusBarHostPlugin::whatsThis() const {
  return tr(
      "A status bar of panels that show text, the state and position of a dataset, a "
      "field's value, the lock keys, the date and time or a progress. Its panels are "
      "edited in the definition property.");
}

QString TStatusBarHostPlugin::includeFile() const {
  return QStringLiteral("qthost/StatusBarHost.h");
}

QIcon TStatusBarHostPlugin::icon() const {
  return BarIcon();
}

bool TStatusBarHostPlugin::isContainer() const {
  return false;
}

QWidget* TStatusBarHostPlugin::createWidget(QWidget* Parent) {
  return new TStatusBarHost(Parent);
}

QString TStatusBarHostPlugin::domXml() const {
  return QStringLiteral(R"(<ui language="c++">
 <widget class="zorv::TStatusBarHost" name="statusBarHost">
  <property name="definition">
   <string>object StatusBar: TStatusbarZorv
  Panels = &lt;
    item
      Name = 'Message'
      Text = 'Ready'
      Width = 200
    end
    item
      Name = 'Caps'
      Style = psCaps
      Width = 40
    end
    item
      Name = 'Time'
      Style = psTime
      Width = 70
    end&gt;
end
</string>
  </property>
 </widget>
</ui>
)");
}

bool TStatusBarHostPlugin::isInitialized() const {
  return FInitialized;
}

void TStatusBarHostPlugin::initialize(QDesignerFormEditorInterface*) {
  FInitialized = true;
}

}  // namespace zorv

#include "StatusBarHostPlugin.moc"
