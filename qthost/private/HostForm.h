#pragma once

// Private to the Qt host.

#include "platform/controls/Forms.h"

class QWidget;

namespace zorv {

// The framework form a host widget shows the bar on. Its window is a child widget of the host
// rather than a window of its own, so the bar docks in it as on any form, and the grip's
// request to size the form sizes the host's top-level window. The form is sizeable exactly
// while that window can be sized, which is what shows or hides the grip.
class THostForm final : public TCustomForm {
 public:
  explicit THostForm(QWidget* Host);

  // Shows the grip while the host's top-level window can be sized by the user.
  void FollowWindowState();

 protected:
  void CreateWnd() override;

 private:
  QWidget* const FHost;
};

}  // namespace zorv
