#pragma once

// Private to the framework's sources: the news a window tells assistive technologies without
// being asked.

#include "platform/windows/qt/AccessibleItem.h"

namespace zorv {

// The latest news of a window, as a reader meets it: an element with the notification role whose
// name is the news, made known by showing it. A reader that sees a notification of a status bar
// show speaks its name wherever the user's focus is. It has no extent, so that a reader going
// over what the window shows passes it by.
class TAccessibleNotification final : public TAccessibleLeaf {
 public:
  explicit TAccessibleNotification(TAccessibleItemHolder* Holder) : TAccessibleLeaf(Holder) {}

  void SetNews(const QString& Value) { FNews = Value; }

  bool isValid() const override;
  QString text(QAccessible::Text Kind) const override;
  QRect rect() const override { return {}; }
  QAccessible::Role role() const override { return QAccessible::Notification; }
  QAccessible::State state() const override;

 private:
  QString FNews;
};

}  // namespace zorv
