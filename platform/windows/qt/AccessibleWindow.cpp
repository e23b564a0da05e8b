/*
 * Turns a framework window into the element that Qt hands to screen readers. Qt reaches it through
 * the installed factory, and each question is then answered from the window's client as it is at
 * that moment, falling back to what Qt knows of the widget. Children form one sequence of painted
 * items, child windows and the news element, so childCount, child and indexOfChild must agree on
 * that order. Native widgets that cover a window are not asked this way; DescribeNative pushes
 * name and description onto them instead.
 */
#include "platform/windows/qt/AccessibleWindow.h"

#include <QAbstractButton>
#include <algorithm>

#include "platform/windows/qt/AccessibleItem.h"
#include "platform/windows/qt/BusyState.h"
#include "platform/windows/qt/NativeWidget.h"
#include "platform/windows/qt/WindowWidget.h"

namespace zorv {

namespace {

using TRelations = QList<QPair<QAccessibleInterface*, QAccessible::Relation>>;

const TAccessibleSource* SourceOf(const TWindowWidget* Window) {
  // The cast yields null both for a missing client and for one that is no source, so callers test
  // only the result.
  return Window ? dynamic_cast<const TAccessibleSource*>(Window->GetClient()) : nullptr;
}

// What a window shows to readers: the native widget that covers it, or the window itself.
QWidget* ShownWidgetOf(TWindowWidget* Window) {
  QWidget* Native = NativeOf<QWidget>(Window);
  return Native ? Native : Window;
}

// The window that labels Window, as its client tells; none when nothing labels it.
TWindowWidget* LabelWindowOf(const TWindowWidget* Window) {
  const TWindowClient* Client = Window->GetClient();
  return Client ? WindowWidgetOf(Client->GetWindowLabel()) : nullptr;
}

QString LabelNameOf(const TWindowWidget* Window) {
  const TAccessibleSource* Label = SourceOf(LabelWindowOf(Window));
  return Label ? QString::fromStdString(Label->GetAccessibleSelf().Name) : QString();
}

// A button captioned with symbols alone ("|<", "+") says nothing to a reader.
bool CaptionedWithSymbols(const QWidget* Native) {
  const auto* Button = qobject_cast<const QAbstractButton*>(Native);
  if (!Button || Button->text().isEmpty())
    return false;
  // "|<" and "+" hold no letter or digit and give true; "&Save" gives false. An empty caption was
  // already turned away, since none_of would be true for it.
  const QString Caption = Button->text();
  return std::none_of(Caption.begin(), Caption.end(), [](QChar C) { return C.isLetterOrNumber(); });
}

// Null for other objects lets Qt go on to its remaining factories and its own widget descriptions.
QAccessibleInterface* DescribeWindow(const QString&, QObject* Object) {
  auto* Window = dynamic_cast<TWindowWidget*>(Object);
  return Window ? new TAccessibleWindow(Window) : nullptr;
}

}  // namespace

TAccessibleWindow::TAccessibleWindow(TWindowWidget* Window)
    : QAccessibleWidget(Window, Window->isWindow() ? QAccessible::Window : QAccessible::Client) {}

TWindowWidget* TAccessibleWindow::Window() const {
  return static_cast<TWindowWidget*>(widget());
}

// A reader may hold the element after its widget is gone; the validity test keeps Window() from
// being followed then, and callers see no source.
const TAccessibleSource* TAccessibleWindow::Source() const {
  return isValid() ? SourceOf(Window()) : nullptr;
}

std::vector<TAccessibleItem> TAccessibleWindow::Items() const {
  const TAccessibleSource* Source = this->Source();
  return Source ? Source->GetAccessibleItems() : std::vector<TAccessibleItem>();
}

QPoint TAccessibleWindow::ItemToScreen(const QPoint& Point) const {
  return Window()->mapToGlobal(Point);
}

QAccessible::Role TAccessibleWindow::role() const {
  const TAccessibleSource* Source = this->Source();
  return Source ? QtRoleOf(Source->GetAccessibleSelf().Role) : QAccessibleWidget::role();
}

// A source's name wins even when it is empty; the label is consulted only for a window without a
// source, and Qt's own text comes last.
QString TAccessibleWindow::text(QAccessible::Text Kind) const {
  const TAccessibleSource* Source = this->Source();
  if (Source && Kind == QAccessible::Name)
    return QString::fromStdString(Source->GetAccessibleSelf().Name);
  if (Source && Kind == QAccessible::Description)
    return QString::fromStdString(Source->GetAccessibleSelf().Description);
  if (Kind == QAccessible::Name && isValid())
    if (const QString Label = LabelNameOf(Window()); !Label.isEmpty())
      return Label;
  return QAccessibleWidget::text(Kind);
}

QAccessible::State TAccessibleWindow::state() const {
  QAccessible::State State = QAccessibleWidget::state();
  if (const TAccessibleSource* Source = this->Source())
    State.disabled = State.disabled || Source->GetAccessibleSelf().Disabled;
  // Pairs with the state change that SetShowingBusy announces: the notice says only that busy
  // changed, and readers get the new value here.
  State.busy = ShowingBusy();
  return State;
}

int TAccessibleWindow::childCount() const {
  const int Notifications = NotificationInterface() ? 1 : 0;
  return static_cast<int>(Items().size()) + QAccessibleWidget::childCount() + Notifications;
}

// With 3 items, 2 child windows and news, indexes 0 to 2 are items, 3 and 4 windows, and 5 the
// news (5 - 3 equals the window count). Index 6 goes to Qt as 3, which is beyond its children and
// gives null.
QAccessibleInterface* TAccessibleWindow::child(int Index) const {
  const int ItemCount = static_cast<int>(Items().size());
  if (Index < 0)
    return nullptr;
  if (Index < ItemCount)
    return ItemInterface(Index);
  const int WindowCount = QAccessibleWidget::childCount();
  if (Index - ItemCount == WindowCount && NotificationInterface())
    return NotificationInterface();
  return QAccessibleWidget::child(Index - ItemCount);
}

int TAccessibleWindow::indexOfChild(const QAccessibleInterface* Child) const {
  if (const int Item = IndexOfItem(Child); Item >= 0)
    return Item;
  // The inverse of child(): window indexes are shifted by the item count, and Qt's -1 must stay -1
  // instead of becoming a valid item index.
  const int ItemCount = static_cast<int>(Items().size());
  if (NotificationInterface() && NotificationInterface() == Child)
    return ItemCount + QAccessibleWidget::childCount();
  const int WindowIndex = QAccessibleWidget::indexOfChild(Child);
  return WindowIndex < 0 ? -1 : ItemCount + WindowIndex;
}

// Items come first because they are painted by the window itself, so Qt's search through child
// widgets cannot find them.
QAccessibleInterface* TAccessibleWindow::childAt(int X, int Y) const {
  if (QAccessibleInterface* Item = ItemAt(X, Y))
    return Item;
  return QAccessibleWidget::childAt(X, Y);
}

TRelations TAccessibleWindow::relations(QAccessible::Relation Match) const {
  TRelations Relations = QAccessibleWidget::relations(Match);
  if (!isValid())
    return Relations;
  // Qt relates the other element to this one: Labelled marks what this labels, Label what
  // labels this.
  const auto Add = [&](TWindowWidget* Other, QAccessible::Relation Relation) {
    // Match is a set of flags, so a caller asking for one kind of relation gets no other.
    if (!Other || !(Relation & Match))
      return;
    if (QAccessibleInterface* Interface =
            QAccessible::queryAccessibleInterface(ShownWidgetOf(Other)))
      Relations.append({Interface, Relation});
  };
  if (const TAccessibleSource* Source = this->Source())
    Add(WindowWidgetOf(Source->GetAccessibleLabelFor()), QAccessible::Labelled);
  Add(LabelWindowOf(Window()), QAccessible::Label);
  return Relations;
}

void DescribeNative(TWindowWidget* Window) {
  QWidget* Native = NativeOf<QWidget>(Window);
  if (!Native)
    return;
  const TWindowClient* Client = Window->GetClient();
  const QString Hint = Client ? QString::fromStdString(Client->GetWindowHint()) : QString();
  const QString Name = LabelNameOf(Window);
  // A button of symbols is named by its hint, which then describes nothing more.
  const bool HintNames = Name.isEmpty() && CaptionedWithSymbols(Native);
  // With no label, caption "+" and hint "Add row", the name becomes "Add row" and the description
  // is empty. With caption "OK" the name stays empty, which leaves Qt to use the caption, and the
  // hint is the description.
  Native->setAccessibleName(HintNames ? Hint : Name);
  Native->setAccessibleDescription(HintNames ? QString() : Hint);
}

void InstallAccessibleWindows() {
  // installFactory returns nothing, so the comma expression supplies the value for the static,
  // whose initialization runs once.
  [[maybe_unused]] static const bool Installed =
      (QAccessible::installFactory(&DescribeWindow), true);
}

}  // namespace zorv
