#pragma once

#include "platform/core/Component.h"

// A menu shown at a point of the screen, for example on a right click.
class TPopupMenu : public TComponent {
  DECLARE_CLASS_INFO()

 public:
  explicit TPopupMenu(TComponent* AOwner);
  ~TPopupMenu() override;

  // Whether a control shows the menu by itself on a right click.
  bool GetAutoPopup() const { return FAutoPopup; }
  void SetAutoPopup(bool Value) { FAutoPopup = Value; }

 private:
  bool FAutoPopup = true;
};
