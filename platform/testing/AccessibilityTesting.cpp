/*
 * Records the accessibility events Qt raises as lines of text, so that a test can compare them.
 * While a TAccessibilityRecorder lives, Qt passes events to the static Record, which formats them
 * with TargetOf and DetailOf and appends them to the recorder that Current points to. Take hands
 * the lines over.
 */
#include "platform/testing/qt/AccessibilityTesting.h"

#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <QMetaEnum>
#include <cassert>

#include "platform/graphics/qt/QtRuntime.h"
#include "platform/windows/qt/WindowWidget.h"

namespace zorv {

namespace {

void SetActive(bool Active) {
  // The platform integration exists only once the GUI application does, so the runtime has to come
  // first.
  EnsureQtRuntime();
  QPlatformAccessibility* Platform = QGuiApplicationPrivate::platformIntegration()->accessibility();
  assert(Platform && "the platform plugin supports accessibility");
  Platform->setActive(Active);
}

// A window by its role; an item painted in one by its role and place among the window's children.
QString TargetOf(QAccessibleInterface* Target) {
  const QString Role = QMetaEnum::fromType<QAccessible::Role>().valueToKey(Target->role());
  if (Target->object())
    return Role;
  return Role + " " + QString::number(Target->parent()->indexOfChild(Target));
}

QString DetailOf(QAccessibleEvent* Event, QAccessibleInterface* Target) {
  switch (Event->type()) {
    case QAccessible::ValueChanged:
      return static_cast<QAccessibleValueChangeEvent*>(Event)->value().toString();
    case QAccessible::StateChanged:
      // The event tells only which states changed, so the new value is read from the target
      // itself.
      if (static_cast<QAccessibleStateChangeEvent*>(Event)->changedStates().disabled)
        return Target->state().disabled ? "disabled" : "enabled";
      return "other state";
    default:
      return Target->text(QAccessible::Name);
  }
}

}  // namespace

TAccessibilityRecorder::TAccessibilityRecorder() {
  assert(!Current && "one recorder at a time");
  Current = this;
  QAccessible::installUpdateHandler(&Record);
  SetActive(true);
}

TAccessibilityRecorder::~TAccessibilityRecorder() {
  // Record uses Current without a check, so the handler has to be gone before Current is cleared.
  SetActive(false);
  QAccessible::installUpdateHandler(nullptr);
  Current = nullptr;
}

std::vector<std::string> TAccessibilityRecorder::Take() {
  // Leaves FEvents empty, so the next call returns only later events.
  return std::exchange(FEvents, {});
}

void TAccessibilityRecorder::Record(QAccessibleEvent* Event) {
  QAccessibleInterface* Target = Event->accessibleInterface();
  if (!Target || !Target->isValid())
    return;
  const QString Kind = QMetaEnum::fromType<QAccessible::Event>().valueToKey(Event->type());
  // A name change of a static text now called Total reads "NameChanged StaticText: Total".
  Current->FEvents.push_back(
      (Kind + " " + TargetOf(Target) + ": " + DetailOf(Event, Target)).toStdString());
}

QAccessibleInterface* AccessibleOf(HWND Wnd) {
  TWindowWidget* Window = WindowWidgetOf(Wnd);
  return Window ? QAccessible::queryAccessibleInterface(Window) : nullptr;
}

}  // namespace zorv
