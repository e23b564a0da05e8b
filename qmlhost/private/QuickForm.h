#pragma once

// Private to the Qt Quick host.

#include "platform/controls/Forms.h"

namespace zorv {

class TSurfacePresenter;

// The framework form a Qt Quick item shows the bar on. Its window is a surface window that the
// item presents, so that the bar docks in it as on any form without a widget or a QApplication;
// the grip's request to size the form sizes the item's Qt Quick window. The form is sizeable
// exactly while that window can be sized, which is what shows or hides the grip.
class TQuickForm final : public TCustomForm {
 public:
  explicit TQuickForm(TSurfacePresenter* Presenter);
  ~TQuickForm() override;

  // Shows the grip while the window the item is in can be sized by the user.
  void FollowWindowSizeable(bool Sizeable);

 protected:
  void CreateWnd() override;

 private:
  TSurfacePresenter* const FPresenter;
};

}  // namespace zorv
