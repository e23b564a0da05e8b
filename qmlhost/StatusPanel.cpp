/*
 * Presents one panel of a status bar to QML as an object with properties and change signals. The
 * getters read the underlying item directly, while the setters go through Change, which turns a
 * framework exception into a QML warning and then lets Sync signal what differs from the last
 * snapshot. The item sits in some bar's collection: the program's, or a private parking bar while
 * the panel belongs to none. MoveInto carries the settings between the two by copying them into a
 * new item, so a pointer from GetItem does not outlast a move.
 */
#include "qmlhost/StatusPanel.h"

#include <QtQml/qqmlinfo.h>
#include <algorithm>
#include <utility>

#include "component/StatusBar.h"
#include "platform/core/Exceptions.h"
#include "platform/graphics/qt/FontCache.h"

namespace zorv {

namespace {

// Negative numbers from QML become 0, since a plain cast would wrap: -1 would turn into
// 4294967295.
uint32_t Unsigned(int Value) {
  return static_cast<uint32_t>(std::max(Value, 0));
}

}  // namespace

// What the properties read, to tell which of them changed.
struct TStatusPanel::TSnapshot {
  QString Name;
  Style PanelStyle;
  QString Text;
  int Width;
  bool AutoSize;
  Qt::Alignment Alignment;
  Bevel PanelBevel;
  QString FieldName;
  QString Hint;
  int Progress;
  int Minimum;
  int Maximum;
  bool Visible;
  bool Enabled;
  QFont Font;
};

struct TStatusPanel::TPrivate {
  // Held by the collection of the bar it is in; null once Forget was called.
  TPanelItem* FItem = nullptr;
  // The bar that holds the panel while it is in none of the program's.
  std::unique_ptr<TStatusbarZorv> FParking;
  // The values the signals last told of; Sync compares against them and replaces them.
  std::unique_ptr<TSnapshot> FLast;
};

// Parking comes first because Snapshot reads through the item. The defaults thus count as already
// told and raise no signals.
TStatusPanel::TStatusPanel(QObject* Parent) : QObject(Parent), d(std::make_unique<TPrivate>()) {
  Park();
  d->FLast = std::make_unique<TSnapshot>(Snapshot());
}

// Wraps an item that is already in a bar, as when a definition was read. Nothing is parked, so the
// destructor deletes the item.
TStatusPanel::TStatusPanel(TPanelItem* Item, QObject* Parent)
    : QObject(Parent), d(std::make_unique<TPrivate>()) {
  d->FItem = Item;
  d->FLast = std::make_unique<TSnapshot>(Snapshot());
}

TStatusPanel::~TStatusPanel() {
  // A panel taken away from its bar takes its panel with it; the panels of a bar that went
  // first were forgotten.
  if (!d->FParking)
    delete d->FItem;
}

TPanelItem* TStatusPanel::GetItem() const {
  return d->FItem;
}

// Called while the bar is being destroyed, so that the destructor's delete later meets null
// instead of an item the bar took with it.
void TStatusPanel::Forget() {
  d->FItem = nullptr;
}

// A null Panels means a new parking bar. Without an earlier item, the added one keeps its
// defaults.
void TStatusPanel::MoveInto(TPanelItems* Panels) {
  std::unique_ptr<TStatusbarZorv> Parking;
  if (!Panels) {
    Parking = std::make_unique<TStatusbarZorv>(nullptr);
    Panels = Parking->GetPanels();
  }
  TPanelItem* Moved = Panels->Add();
  if (TPanelItem* Old = d->FItem) {
    Moved->Assign(Old);
    Moved->SetName(Old->GetName());
    // Assigning the font of the bar it came from made the panel's font its own: a panel that
    // followed that bar's font follows this bar's.
    Moved->SetParentFont(Old->GetParentFont());
    delete Old;
  }
  d->FItem = Moved;
  // Last, because this destroys the previous parking bar, and the old item had to be read and
  // deleted before that. After a move into a program's bar it leaves FParking null, which the
  // destructor takes as its sign to delete the item.
  d->FParking = std::move(Parking);
}

void TStatusPanel::Park() {
  MoveInto(nullptr);
}

TStatusPanel::TSnapshot TStatusPanel::Snapshot() const {
  // The values go in by position, so their order must match the fields of TSnapshot; two swapped
  // integers would still compile.
  return {name(), style(),    text(),    width(),   autoSize(), alignment(), bevel(), fieldName(),
          hint(), progress(), minimum(), maximum(), visible(),  enabled(),   font()};
}

void TStatusPanel::Sync() {
  // The new snapshot is stored before any signal goes out, so a handler that sets a property and
  // gets here again compares with current values.
  const TSnapshot Was = std::exchange(*d->FLast, Snapshot());
  const TSnapshot& Now = *d->FLast;
  const auto Tell = [this](bool Changed, void (TStatusPanel::*Signal)()) {
    if (Changed)
      (this->*Signal)();
  };
  Tell(Was.Name != Now.Name, &TStatusPanel::nameChanged);
  Tell(Was.PanelStyle != Now.PanelStyle, &TStatusPanel::styleChanged);
  Tell(Was.Text != Now.Text, &TStatusPanel::textChanged);
  Tell(Was.Width != Now.Width, &TStatusPanel::widthChanged);
  Tell(Was.AutoSize != Now.AutoSize, &TStatusPanel::autoSizeChanged);
  Tell(Was.Alignment != Now.Alignment, &TStatusPanel::alignmentChanged);
  Tell(Was.PanelBevel != Now.PanelBevel, &TStatusPanel::bevelChanged);
  Tell(Was.FieldName != Now.FieldName, &TStatusPanel::fieldNameChanged);
  Tell(Was.Hint != Now.Hint, &TStatusPanel::hintChanged);
  Tell(Was.Progress != Now.Progress, &TStatusPanel::progressChanged);
  Tell(Was.Minimum != Now.Minimum, &TStatusPanel::minimumChanged);
  Tell(Was.Maximum != Now.Maximum, &TStatusPanel::maximumChanged);
  Tell(Was.Visible != Now.Visible, &TStatusPanel::visibleChanged);
  Tell(Was.Enabled != Now.Enabled, &TStatusPanel::enabledChanged);
  Tell(Was.Font != Now.Font, &TStatusPanel::fontChanged);
}

// Sync runs after a failure too, so the signals follow whatever the item reads afterwards. Setting
// a value that leaves the item reading the same raises no signal.
template <class F>
void TStatusPanel::Change(F Make) {
  try {
    Make();
  } catch (const Exception& E) {
    qmlWarning(this) << "StatusPanel " << name() << ": " << E.what();
  }
  Sync();
}

QString TStatusPanel::name() const {
  return QString::fromStdString(d->FItem->GetName());
}

void TStatusPanel::setName(const QString& Name) {
  Change([&] { d->FItem->SetName(Name.toStdString()); });
}

TStatusPanel::Style TStatusPanel::style() const {
  // Converted by number, here and in the setter, so the values of Style must stay equal to those
  // of TPanelStyle.
  return static_cast<Style>(d->FItem->GetStyle());
}

void TStatusPanel::setStyle(Style Value) {
  Change([&] { d->FItem->SetStyle(static_cast<TPanelStyle>(Value)); });
}

QString TStatusPanel::text() const {
  return QString::fromStdString(d->FItem->GetText());
}

void TStatusPanel::setText(const QString& Text) {
  Change([&] { d->FItem->SetText(Text.toStdString()); });
}

int TStatusPanel::width() const {
  return d->FItem->GetWidth();
}

void TStatusPanel::setWidth(int Width) {
  Change([&] { d->FItem->SetWidth(Width); });
}

bool TStatusPanel::autoSize() const {
  return d->FItem->GetAutoSize();
}

void TStatusPanel::setAutoSize(bool AutoSize) {
  Change([&] { d->FItem->SetAutoSize(AutoSize); });
}

Qt::Alignment TStatusPanel::alignment() const {
  switch (d->FItem->GetAlignment()) {
    case taRightJustify:
      return Qt::AlignRight;
    case taCenter:
      return Qt::AlignHCenter;
    default:
      return Qt::AlignLeft;
  }
}

void TStatusPanel::setAlignment(Qt::Alignment Alignment) {
  // Vertical flags are dropped: AlignRight with AlignVCenter becomes taRightJustify and reads back
  // as AlignRight alone. Right is tested before centre, and no horizontal flag or AlignJustify
  // gives left.
  const Qt::Alignment Horizontal = Alignment & Qt::AlignHorizontal_Mask;
  const TAlignment Value = Horizontal & Qt::AlignRight     ? taRightJustify
                           : Horizontal & Qt::AlignHCenter ? taCenter
                                                           : taLeftJustify;
  Change([&] { d->FItem->SetAlignment(Value); });
}

TStatusPanel::Bevel TStatusPanel::bevel() const {
  // Bevel and TPanelBevel must agree in their numbers in the same way.
  return static_cast<Bevel>(d->FItem->GetBevel());
}

void TStatusPanel::setBevel(Bevel Value) {
  Change([&] { d->FItem->SetBevel(static_cast<TPanelBevel>(Value)); });
}

QString TStatusPanel::fieldName() const {
  return QString::fromStdString(d->FItem->GetFieldName());
}

void TStatusPanel::setFieldName(const QString& Name) {
  Change([&] { d->FItem->SetFieldName(Name.toStdString()); });
}

QString TStatusPanel::hint() const {
  return QString::fromStdString(d->FItem->GetHint());
}

void TStatusPanel::setHint(const QString& Hint) {
  Change([&] { d->FItem->SetHint(Hint.toStdString()); });
}

int TStatusPanel::progress() const {
  return static_cast<int>(d->FItem->GetPosition());
}

void TStatusPanel::setProgress(int Position) {
  // A progress of -5 is passed on as 0; if the position already read 0, progressChanged stays
  // silent.
  Change([&] { d->FItem->SetPosition(Unsigned(Position)); });
}

int TStatusPanel::minimum() const {
  return static_cast<int>(d->FItem->GetMin());
}

void TStatusPanel::setMinimum(int Minimum) {
  Change([&] { d->FItem->SetMin(Unsigned(Minimum)); });
}

int TStatusPanel::maximum() const {
  return static_cast<int>(d->FItem->GetMax());
}

void TStatusPanel::setMaximum(int Maximum) {
  Change([&] { d->FItem->SetMax(Unsigned(Maximum)); });
}

bool TStatusPanel::visible() const {
  return d->FItem->GetVisible();
}

void TStatusPanel::setVisible(bool Visible) {
  Change([&] { d->FItem->SetVisible(Visible); });
}

bool TStatusPanel::enabled() const {
  return d->FItem->GetEnabled();
}

void TStatusPanel::setEnabled(bool Enabled) {
  Change([&] { d->FItem->SetEnabled(Enabled); });
}

QFont TStatusPanel::font() const {
  return CachedFont(*d->FItem->GetFont());
}

void TStatusPanel::setFont(const QFont& Font) {
  // Writes into the font object the item already has, instead of handing it another.
  Change([&] { AssignQFont(*d->FItem->GetFont(), Font); });
}

}  // namespace zorv
