#pragma once

// Private to the framework's sources: the news a window tells assistive technologies without
// being asked.

#include <QAccessibleInterface>

namespace zorv {

class TAccessibleWindow;

// The latest news of a window, as a reader meets it: an element with the notification role whose
// name is the news, made known by showing it. A reader that sees a notification of a status bar
// show speaks its name wherever the user's focus is. It has no extent, so that a reader going
// over what the window shows passes it by.
class TAccessibleNotification final : public QAccessibleInterface {
 public:
  explicit TAccessibleNotification(TAccessibleWindow* Window);

  void SetNews(const QString& Value) { FNews = Value; }

  bool isValid() const override;
  QObject* object() const override { return nullptr; }
  QWindow* window() const override;
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* parent() const override;
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QString text(QAccessible::Text Kind) const override;
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override { return {}; }
  QAccessible::Role role() const override { return QAccessible::Notification; }
  QAccessible::State state() const override;

 private:
  TAccessibleWindow* const FWindow;
  QString FNews;
};

}  // namespace zorv
