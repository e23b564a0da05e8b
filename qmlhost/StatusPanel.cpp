#include "qmlhost/StatusPanel.h"

#include <QtQml/qqmlinfo.h>
#include <algorithm>
#include <utility>

#include "component/StatusBar.h"
#include "platform/core/Exceptions.h"
#include "platform/graphics/qt/FontCache.h"

namespace zorv {

namespace {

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

TStatusPanel::TStatusPanel(QObject* Parent) : QObject(Parent) {
  Park();
  FLast = std::make_unique<TSnapshot>(Snapshot());
}

TStatusPanel::TStatusPanel(TPanelItem* Item, QObject* Parent)
    : QObject(Parent), FItem(Item), FLast(std::make_unique<TSnapshot>(Snapshot())) {}

TStatusPanel::~TStatusPanel() {
  // A panel taken away from its bar takes its panel with it; the panels of a bar that went
  // first were forgotten.
  if (!FParking)
    delete FItem;
}

void TStatusPanel::MoveInto(TPanelItems* Panels) {
  std::unique_ptr<TStatusbarZorv> Parking;
  if (!Panels) {
    Parking = std::make_unique<TStatusbarZorv>(nullptr);
    Panels = Parking->GetPanels();
  }
  TPanelItem* Moved = Panels->Add();
  if (TPanelItem* Old = FItem) {
    Moved->Assign(Old);
    Moved->SetName(Old->GetName());
    // Assigning the font of the bar it came from made the panel's font its own: a panel that
    // followed that bar's font follows this bar's.
    Moved->SetParentFont(Old->GetParentFont());
    delete Old;
  }
  FItem = Moved;
  FParking = std::move(Parking);
}

void TStatusPanel::Park() {
  MoveInto(nullptr);
}

TStatusPanel::TSnapshot TStatusPanel::Snapshot() const {
  return {name(), style(),    text(),    width(),   autoSize(), alignment(), bevel(), fieldName(),
          hint(), progress(), minimum(), maximum(), visible(),  enabled(),   font()};
}

void TStatusPanel::Sync() {
  const TSnapshot Was = std::exchange(*FLast, Snapshot());
  const TSnapshot& Now = *FLast;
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
  return QString::fromStdString(FItem->GetName());
}

void TStatusPanel::setName(const QString& Name) {
  Change([&] { FItem->SetName(Name.toStdString()); });
}

TStatusPanel::Style TStatusPanel::style() const {
  return static_cast<Style>(FItem->GetStyle());
}

void TStatusPanel::setStyle(Style Value) {
  Change([&] { FItem->SetStyle(static_cast<TPanelStyle>(Value)); });
}

QString TStatusPanel::text() const {
  return QString::fromStdString(FItem->GetText());
}

void TStatusPanel::setText(const QString& Text) {
  Change([&] { FItem->SetText(Text.toStdString()); });
}

int TStatusPanel::width() const {
  return FItem->GetWidth();
}

void TStatusPanel::setWidth(int Width) {
  Change([&] { FItem->SetWidth(Width); });
}

bool TStatusPanel::autoSize() const {
  return FItem->GetAutoSize();
}

void TStatusPanel::setAutoSize(bool AutoSize) {
  Change([&] { FItem->SetAutoSize(AutoSize); });
}

Qt::Alignment TStatusPanel::alignment() const {
  switch (FItem->GetAlignment()) {
    case taRightJustify:
      return Qt::AlignRight;
    case taCenter:
      return Qt::AlignHCenter;
    default:
      return Qt::AlignLeft;
  }
}

void TStatusPanel::setAlignment(Qt::Alignment Alignment) {
  const Qt::Alignment Horizontal = Alignment & Qt::AlignHorizontal_Mask;
  const TAlignment Value = Horizontal & Qt::AlignRight     ? taRightJustify
                           : Horizontal & Qt::AlignHCenter ? taCenter
                                                           : taLeftJustify;
  Change([&] { FItem->SetAlignment(Value); });
}

TStatusPanel::Bevel TStatusPanel::bevel() const {
  return static_cast<Bevel>(FItem->GetBevel());
}

void TStatusPanel::setBevel(Bevel Value) {
  Change([&] { FItem->SetBevel(static_cast<TPanelBevel>(Value)); });
}

QString TStatusPanel::fieldName() const {
  return QString::fromStdString(FItem->GetFieldName());
}

void TStatusPanel::setFieldName(const QString& Name) {
  Change([&] { FItem->SetFieldName(Name.toStdString()); });
}

QString TStatusPanel::hint() const {
  return QString::fromStdString(FItem->GetHint());
}

void TStatusPanel::setHint(const QString& Hint) {
  Change([&] { FItem->SetHint(Hint.toStdString()); });
}

int TStatusPanel::progress() const {
  return static_cast<int>(FItem->GetPosition());
}

void TStatusPanel::setProgress(int Position) {
  Change([&] { FItem->SetPosition(Unsigned(Position)); });
}

int TStatusPanel::minimum() const {
  return static_cast<int>(FItem->GetMin());
}

void TStatusPanel::setMinimum(int Minimum) {
  Change([&] { FItem->SetMin(Unsigned(Minimum)); });
}

int TStatusPanel::maximum() const {
  return static_cast<int>(FItem->GetMax());
}

void TStatusPanel::setMaximum(int Maximum) {
  Change([&] { FItem->SetMax(Unsigned(Maximum)); });
}

bool TStatusPanel::visible() const {
  return FItem->GetVisible();
}

void TStatusPanel::setVisible(bool Visible) {
  Change([&] { FItem->SetVisible(Visible); });
}

bool TStatusPanel::enabled() const {
  return FItem->GetEnabled();
}

void TStatusPanel::setEnabled(bool Enabled) {
  Change([&] { FItem->SetEnabled(Enabled); });
}

QFont TStatusPanel::font() const {
  return CachedFont(*FItem->GetFont());
}

void TStatusPanel::setFont(const QFont& Font) {
  Change([&] { AssignQFont(*FItem->GetFont(), Font); });
}

}  // namespace zorv
