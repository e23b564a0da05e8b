#include "qmlhost/StatusBarItem.h"

#include <QtQml/qqmlinfo.h>
#include <QAccessible>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QPainter>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlProperty>
#include <QQuickWindow>

#include "component/StatusBar.h"
#include "component/private/HostedDefinition.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Types.h"
#include "platform/data/DataSource.h"
#include "platform/windows/qt/SurfaceWindow.h"
#include "qmlhost/private/MenuKey.h"
#include "qmlhost/private/QuickBarFont.h"
#include "qmlhost/private/QuickForm.h"
#include "qmlhost/private/QuickMenu.h"
#include "qmlhost/private/StatusBarAccessible.h"
#include "qthost/ItemModelDataSet.h"
#include "qthost/private/QtAdoption.h"

namespace zorv {

struct ZORV_STATUSBARQML_NO_EXPORT TStatusBarItem::TPrivate final : TSurfacePresenter {
  explicit TPrivate(TStatusBarItem* Owner) : Item(Owner) {}

  TSurfaceWindow* Window() const { return SurfaceWindowOf(Form->GetHandle()); }

  void SurfaceChanged(const QRect* Area) override {
    // The picture is taken on the GUI thread, where the framework lives, before the scene graph
    // renders, perhaps on a thread of its own; only what changed is taken anew.
    Waiting |= Area ? *Area : QRect(0, 0, Form->GetWidth(), Form->GetHeight());
    Item->polish();
    if (Area)
      Item->update(*Area);
    else
      Item->update();
    // The bar repaints what it changed by its own doing (a data panel's text, an auto-sized
    // panel's width): the properties follow once the change is done.
    if (!FollowPending) {
      FollowPending = true;
      QMetaObject::invokeMethod(Item, &TStatusBarItem::FollowBar, Qt::QueuedConnection);
    }
  }
  QPoint SurfaceToScreen(const QPoint& Point) const override {
    return Item->mapToGlobal(QPointF(Point)).toPoint();
  }
  QPoint SurfaceFromScreen(const QPoint& Point) const override {
    return Item->mapFromGlobal(QPointF(Point)).toPoint();
  }
  double SurfacePixelRatio() const override {
    const QQuickWindow* Shown = Item->window();
    return Shown ? Shown->effectiveDevicePixelRatio() : qGuiApp->devicePixelRatio();
  }
  void SetSurfacePointer(Qt::CursorShape Shape) override { Item->setCursor(Shape); }
  void StartSurfaceSizing(Qt::Edges Edges) override {
    if (QQuickWindow* Shown = Item->window(); Shown && Edges)
      Shown->startSystemResize(Edges);
  }
  // The hints show in a ToolTip of Qt Quick Controls, in the program's style.
  void ShowSurfaceHint(const QString& Text, const QPoint& At) override {
    if (!ToolTip)
      ToolTip = MakeToolTip();
    if (!ToolTip)
      return;
    ToolTip->setProperty("text", Text);
    ToolTip->setProperty("x", At.x());
    ToolTip->setProperty("y", At.y() - Item->height());
    ToolTip->setProperty("visible", true);
  }
  void HideSurfaceHint() override {
    if (ToolTip)
      ToolTip->setProperty("visible", false);
  }
  // The panels' popup menus show as Qt Quick Controls menus.
  void ShowSurfaceMenu(std::vector<TPopupEntry> Entries, const QPoint& At) override {
    Menu.Show(std::move(Entries), At);
  }
  // Readers read the bar's window as the item; the form around it is no element of its own.
  QAccessibleInterface* SurfaceAccessible(const TSurfaceWindow& Shown) const override {
    const TWindowClient* Client = Shown.GetClient();
    return Client && Client == static_cast<const TWindowClient*>(Bar)
               ? QAccessible::queryAccessibleInterface(Item)
               : nullptr;
  }
  QObject* MakeToolTip() const {
    QQmlEngine* Engine = qmlEngine(Item);
    if (!Engine)
      return nullptr;
    QQmlComponent Maker(Engine);
    Maker.setData("import QtQuick.Controls\nToolTip {}", QUrl());
    QObject* Made = Maker.createWithInitialProperties({{"parent", QVariant::fromValue(Item)}});
    if (Made)
      Made->setParent(Item);
    else
      qmlWarning(Item) << "StatusBar: hints need QtQuick.Controls: " << Maker.errorString();
    return Made;
  }

  TStatusBarItem* const Item;
  std::unique_ptr<TQuickForm> Form;
  // Owned by the form.
  TStatusbarZorv* Bar = nullptr;
  std::unique_ptr<TItemModelDataSet> DataSet;
  std::unique_ptr<TDataSource> Source;
  QPointer<QAbstractItemModel> Model;
  std::unique_ptr<QItemSelectionModel> Selection;
  QList<QPointer<TStatusPanel>> Panels;
  QPointer<QQuickWindow> Shown;
  // Made on the first hint.
  QPointer<QObject> ToolTip;
  TQuickMenu Menu{Item};
  QQmlProperty Mirroring;
  // The bar's picture as the scene graph shows it next, and the area of it that waits to be
  // taken anew from the bar's window.
  QImage Picture;
  QRect Waiting;
  // The font the bar is shown in.
  TQuickBarFont Font;
  // The panel the left button went down on, which a release on the same panel clicks.
  int PressedPanel = -1;
  bool FollowPending = false;
  // What the settings' signals last told.
  bool SimplePanel = false;
  QString SimpleText;
  bool SizeGrip = true;
  // How many children readers were last told the bar has.
  int ToldChildCount = -1;
};

TStatusBarItem::TStatusBarItem(QQuickItem* Parent)
    : QQuickPaintedItem(Parent), d(std::make_unique<TPrivate>(this)) {
  AdoptQtApplication();
  InstallStatusBarAccessible();
  setOpaquePainting(true);
  setAcceptedMouseButtons(Qt::LeftButton | Qt::RightButton);
  setAcceptHoverEvents(true);
  d->Form = std::make_unique<TQuickForm>(d.get());
  d->Bar = new TStatusbarZorv(d->Form.get());
  d->Bar->SetParent(d->Form.get());
  // An idle program is not woken by the bar: its live panels follow events.
  d->Bar->SetRefreshByEvents(true);
  d->DataSet = std::make_unique<TItemModelDataSet>(nullptr);
  d->Source = std::make_unique<TDataSource>(nullptr);
  d->Source->SetDataSet(d->DataSet.get());
  d->Bar->SetDataSource(d->Source.get());
  d->Font.ShowOn(*d->Form, *d->Bar);
  FollowLayoutDirection();
  connect(qGuiApp, &QGuiApplication::layoutDirectionChanged, this,
          &TStatusBarItem::FollowLayoutDirection);
  d->Form->SetBounds(0, 0, 0, d->Bar->GetHeight());
  d->Form->SetVisible(true);
  d->SizeGrip = d->Bar->GetSizeGrip();
  setImplicitHeight(d->Bar->GetHeight());
}

TStatusBarItem::~TStatusBarItem() {
  for (TStatusPanel* Panel : d->Panels)
    if (Panel)
      Panel->Forget();
  // The bar lets go of the data source before either goes.
  d->Bar->SetDataSource(nullptr);
}

TStatusbarZorv* TStatusBarItem::GetStatusBar() const {
  return d->Bar;
}

QQmlListProperty<TStatusPanel> TStatusBarItem::panels() {
  return {this, nullptr, &AppendPanel, &PanelCount, &PanelAt, &ClearPanels};
}

void TStatusBarItem::AppendPanel(QQmlListProperty<TStatusPanel>* List, TStatusPanel* Panel) {
  auto* Item = static_cast<TStatusBarItem*>(List->object);
  if (!Panel || Item->d->Panels.contains(Panel))
    return;
  Panel->MoveInto(Item->d->Bar->GetPanels());
  Item->d->Panels.append(Panel);
  Item->FollowBar();
  Q_EMIT Item->panelsChanged();
}

qsizetype TStatusBarItem::PanelCount(QQmlListProperty<TStatusPanel>* List) {
  return static_cast<TStatusBarItem*>(List->object)->d->Panels.size();
}

TStatusPanel* TStatusBarItem::PanelAt(QQmlListProperty<TStatusPanel>* List, qsizetype Index) {
  return static_cast<TStatusBarItem*>(List->object)->d->Panels.value(Index);
}

void TStatusBarItem::ClearPanels(QQmlListProperty<TStatusPanel>* List) {
  auto* Item = static_cast<TStatusBarItem*>(List->object);
  for (TStatusPanel* Panel : std::exchange(Item->d->Panels, {}))
    if (Panel)
      Panel->Park();
  Item->FollowBar();
  Q_EMIT Item->panelsChanged();
}

TStatusPanel* TStatusBarItem::findPanel(const QString& Name) const {
  for (TStatusPanel* Panel : d->Panels)
    if (Panel && Panel->name() == Name)
      return Panel;
  return nullptr;
}

QString TStatusBarItem::definition() const {
  // The data source of the model belongs to the item, not to the bar: the text leaves it out.
  d->Bar->SetDataSource(nullptr);
  QString Text;
  try {
    Text = QString::fromStdString(WriteHostedDefinition(*d->Bar));
  } catch (const Exception& E) {
    qmlWarning(this) << "StatusBar: the definition cannot be written: " << E.what();
  }
  d->Bar->SetDataSource(d->Source.get());
  return Text;
}

void TStatusBarItem::setDefinition(const QString& Definition) {
  // The panels declared so far step out of the bar while the text replaces them, and come back
  // when it cannot be read.
  const QList<QPointer<TStatusPanel>> Declared = std::exchange(d->Panels, {});
  for (TStatusPanel* Panel : Declared)
    if (Panel)
      Panel->Park();
  try {
    ReadHostedDefinition(*d->Bar, Definition.toStdString());
  } catch (const Exception& E) {
    qmlWarning(this) << "StatusBar: the definition cannot be read: " << E.what();
    for (TStatusPanel* Panel : Declared)
      if (Panel) {
        Panel->MoveInto(d->Bar->GetPanels());
        d->Panels.append(Panel);
      }
    return;
  }
  for (int Index = 0; Index < d->Bar->GetPanels()->GetCount(); ++Index)
    d->Panels.append(new TStatusPanel(d->Bar->GetPanels()->GetItem(Index), this));
  d->Bar->SetDataSource(d->Source.get());
  FollowBar();
  Q_EMIT panelsChanged();
  Q_EMIT definitionChanged();
}

bool TStatusBarItem::simplePanel() const {
  return d->Bar->GetSimplePanel()->GetVisible();
}

void TStatusBarItem::setSimplePanel(bool Visible) {
  d->Bar->GetSimplePanel()->SetVisible(Visible);
  FollowBar();
}

QString TStatusBarItem::simpleText() const {
  return QString::fromStdString(d->Bar->GetSimplePanel()->GetText());
}

void TStatusBarItem::setSimpleText(const QString& Text) {
  d->Bar->GetSimplePanel()->SetText(Text.toStdString());
  FollowBar();
}

bool TStatusBarItem::sizeGrip() const {
  return d->Bar->GetSizeGrip();
}

void TStatusBarItem::setSizeGrip(bool SizeGrip) {
  d->Bar->SetSizeGrip(SizeGrip);
  FollowBar();
}

QAbstractItemModel* TStatusBarItem::model() const {
  return d->Model;
}

void TStatusBarItem::setModel(QAbstractItemModel* Model) {
  if (Model == d->Model)
    return;
  d->DataSet->SetSelectionModel(nullptr);
  d->DataSet->SetModel(Model);
  if (d->Model)
    disconnect(d->Model, &QObject::destroyed, this, nullptr);
  // Not a child of the model, so that it goes with the item or the model, whichever is first.
  d->Selection.reset(Model ? new QItemSelectionModel(Model, nullptr) : nullptr);
  d->Model = Model;
  if (Model) {
    // The dataset closes itself with a model that goes.
    connect(Model, &QObject::destroyed, this, [this] {
      d->Selection.reset();
      Q_EMIT modelChanged();
      Q_EMIT currentRowChanged();
    });
    d->DataSet->SetSelectionModel(d->Selection.get());
    connect(d->Selection.get(), &QItemSelectionModel::currentRowChanged, this,
            &TStatusBarItem::currentRowChanged);
    try {
      d->DataSet->Open();
    } catch (const Exception& E) {
      qmlWarning(this) << "StatusBar: the model cannot be shown: " << E.what();
    }
  }
  Q_EMIT modelChanged();
  Q_EMIT currentRowChanged();
}

int TStatusBarItem::currentRow() const {
  return d->Selection ? d->Selection->currentIndex().row() : -1;
}

void TStatusBarItem::setCurrentRow(int Row) {
  if (!d->Selection || Row == currentRow())
    return;
  d->Selection->setCurrentIndex(d->Model->index(Row, 0), QItemSelectionModel::NoUpdate);
}

QFont TStatusBarItem::font() const {
  return d->Font.Font();
}

void TStatusBarItem::setFont(const QFont& Font) {
  if (d->Font.SetOwn(Font))
    FollowFont();
}

void TStatusBarItem::resetFont() {
  if (d->Font.SetOwn(std::nullopt))
    FollowFont();
}

void TStatusBarItem::FollowFont() {
  d->Font.ShowOn(*d->Form, *d->Bar);
  FollowBar();
  Q_EMIT fontChanged();
}

void TStatusBarItem::updatePolish() {
  const QRect Whole(0, 0, d->Form->GetWidth(), d->Form->GetHeight());
  const double Ratio = d->SurfacePixelRatio();
  if (d->Picture.size() != Whole.size() * Ratio || d->Picture.devicePixelRatio() != Ratio) {
    d->Picture = QImage(Whole.size() * Ratio, QImage::Format_RGB32);
    d->Picture.setDevicePixelRatio(Ratio);
    d->Waiting = Whole;
  }
  const QRect Area = std::exchange(d->Waiting, {}) & Whole;
  if (d->Picture.isNull() || Area.isEmpty())
    return;
  QPainter Painter(&d->Picture);
  d->Window()->PaintInto(Painter, Area);
}

// On the scene graph's thread, while the GUI thread waits: only the picture taken is drawn.
void TStatusBarItem::paint(QPainter* Painter) {
  Painter->drawImage(QPointF(0, 0), d->Picture);
}

void TStatusBarItem::componentComplete() {
  QQuickPaintedItem::componentComplete();
  // LayoutMirroring's effective value, inherited from the items around too.
  d->Mirroring = QQmlProperty(this, QStringLiteral("LayoutMirroring.enabled"), qmlContext(this));
  d->Mirroring.connectNotifySignal(this, SLOT(FollowLayoutDirection()));
  FollowLayoutDirection();
  // The item's Accessible properties make it an element that the items and the window around
  // it list among their children; what readers read of it is TStatusBarAccessible's.
  QQmlProperty(this, QStringLiteral("Accessible.role"), qmlContext(this))
      .write(static_cast<int>(QAccessible::StatusBar));
  FollowBar();
}

void TStatusBarItem::geometryChange(const QRectF& NewGeometry, const QRectF& OldGeometry) {
  QQuickPaintedItem::geometryChange(NewGeometry, OldGeometry);
  d->Form->SetBounds(0, 0, qRound(NewGeometry.width()), qRound(NewGeometry.height()));
}

void TStatusBarItem::itemChange(ItemChange Change, const ItemChangeData& Value) {
  QQuickPaintedItem::itemChange(Change, Value);
  if (Change == ItemSceneChange)
    FollowWindow();
  else if (Change == ItemDevicePixelRatioHasChanged)
    d->Window()->PresentationChanged();
}

void TStatusBarItem::mousePressEvent(QMouseEvent* Event) {
  d->Window()->DeliverMouse(Event);
  SignalPanelEvent(Event);
}

void TStatusBarItem::mouseReleaseEvent(QMouseEvent* Event) {
  d->Window()->DeliverMouse(Event);
  SignalPanelEvent(Event);
}

void TStatusBarItem::mouseDoubleClickEvent(QMouseEvent* Event) {
  d->Window()->DeliverMouse(Event);
  SignalPanelEvent(Event);
}

void TStatusBarItem::mouseMoveEvent(QMouseEvent* Event) {
  d->Window()->DeliverMouse(Event);
}

// The menu key acts as a right click in the middle of the panel whose menu it opens.
void TStatusBarItem::keyPressEvent(QKeyEvent* Event) {
  const int Index = IsMenuKey(*Event) ? PanelOfMenuKey(*d->Bar) : -1;
  if (Index < 0) {
    QQuickPaintedItem::keyPressEvent(Event);
    return;
  }
  const TPanelItem* Panel = d->Bar->GetPanels()->GetItem(Index);
  const TRect R = Panel->GetRect();
  const QPointF Middle((R.Left + R.Right) / 2, (R.Top + R.Bottom) / 2);
  Q_EMIT panelContextMenuRequested(Index, QString::fromStdString(Panel->GetName()), Middle);
  const QMouseEvent Release(QEvent::MouseButtonRelease, Middle, mapToScene(Middle),
                            mapToGlobal(Middle), Qt::RightButton, Qt::NoButton, Qt::NoModifier);
  d->Window()->DeliverMouse(&Release);
}

void TStatusBarItem::hoverMoveEvent(QHoverEvent* Event) {
  const QMouseEvent Move(QEvent::MouseMove, Event->position(), Event->scenePosition(),
                         Event->globalPosition(), Qt::NoButton, Qt::NoButton, Event->modifiers());
  d->Window()->DeliverMouse(&Move);
}

void TStatusBarItem::hoverLeaveEvent(QHoverEvent*) {
  d->Window()->DeliverMouseLeave();
}

void TStatusBarItem::SignalPanelEvent(const QMouseEvent* Event) {
  const QPoint Position = Event->position().toPoint();
  const int Index = d->Bar->PanelAtPos({Position.x(), Position.y()});
  const bool Enabled = Index >= 0 && d->Bar->GetPanels()->GetItem(Index)->GetEnabled();
  const QString Name =
      Index >= 0 ? QString::fromStdString(d->Bar->GetPanels()->GetItem(Index)->GetName()) : "";
  if (Event->button() == Qt::RightButton) {
    if (Event->type() == QEvent::MouseButtonPress && Index >= 0)
      Q_EMIT panelContextMenuRequested(Index, Name, Event->position());
    return;
  }
  switch (Event->type()) {
    case QEvent::MouseButtonPress:
      d->PressedPanel = Index;
      break;
    case QEvent::MouseButtonDblClick:
      if (Enabled)
        Q_EMIT panelDoubleClicked(Index, Name);
      break;
    default:
      if (std::exchange(d->PressedPanel, -1) == Index && Enabled)
        Q_EMIT panelClicked(Index, Name);
      break;
  }
}

void TStatusBarItem::FollowBar() {
  d->FollowPending = false;
  setImplicitHeight(d->Bar->GetHeight());
  for (TStatusPanel* Panel : d->Panels)
    if (Panel)
      Panel->Sync();
  const auto Tell = [this](auto& Told, auto Now, void (TStatusBarItem::*Signal)()) {
    if (Told != Now) {
      Told = Now;
      Q_EMIT(this->*Signal)();
    }
  };
  Tell(d->SimplePanel, simplePanel(), &TStatusBarItem::simplePanelChanged);
  Tell(d->SimpleText, simpleText(), &TStatusBarItem::simpleTextChanged);
  Tell(d->SizeGrip, sizeGrip(), &TStatusBarItem::sizeGripChanged);
  FollowAccessibleText();
}

void TStatusBarItem::FollowAccessibleText() {
  if (!QAccessible::isActive())
    return;
  const auto Count = static_cast<int>(d->Bar->GetAccessibleItems().size());
  if (std::exchange(d->ToldChildCount, Count) == Count)
    return;
  QAccessibleEvent Reordered(this, QAccessible::ObjectReorder);
  QAccessible::updateAccessibility(&Reordered);
}

void TStatusBarItem::FollowLayoutDirection() {
  const bool RightToLeft = QGuiApplication::layoutDirection() == Qt::RightToLeft ||
                           (d->Mirroring.isValid() && d->Mirroring.read().toBool());
  // The flag lets reading directions count at all; each bar still follows its own.
  if (RightToLeft)
    SysLocale.MiddleEast = true;
  d->Form->SetBiDiMode(RightToLeft ? bdRightToLeft : bdLeftToRight);
}

bool TStatusBarItem::eventFilter(QObject* Watched, QEvent* Event) {
  // The system colours and the font come from the application, whose changes its windows hear.
  if (Watched == d->Shown && Event->type() == QEvent::ApplicationPaletteChange) {
    d->Window()->PresentationChanged();
  } else if (Watched == d->Shown && Event->type() == QEvent::ApplicationFontChange) {
    if (!d->Font.IsOwn())
      FollowFont();
  }
  return QQuickPaintedItem::eventFilter(Watched, Event);
}

void TStatusBarItem::FollowWindow() {
  if (d->Shown) {
    disconnect(d->Shown, nullptr, this, nullptr);
    d->Shown->removeEventFilter(this);
  }
  d->Shown = window();
  if (d->Shown)
    d->Shown->installEventFilter(this);
  const auto FollowSizeable = [this] {
    const QQuickWindow* Shown = d->Shown;
    const bool Sizeable = Shown && Shown->visibility() != QWindow::Maximized &&
                          Shown->visibility() != QWindow::FullScreen &&
                          Shown->minimumSize() != Shown->maximumSize();
    d->Form->FollowWindowSizeable(Sizeable);
    d->Bar->Invalidate();
  };
  if (d->Shown) {
    // The window is sizeable while it is neither maximized nor of a fixed size.
    connect(d->Shown, &QWindow::visibilityChanged, this, FollowSizeable);
    for (const auto Changed : {&QWindow::minimumWidthChanged, &QWindow::minimumHeightChanged,
                               &QWindow::maximumWidthChanged, &QWindow::maximumHeightChanged})
      connect(d->Shown, Changed, this, FollowSizeable);
  }
  FollowSizeable();
}

}  // namespace zorv
