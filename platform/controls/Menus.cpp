#include "platform/controls/Menus.h"

#include "platform/core/TypInfo.h"

const TClassInfo& TPopupMenu::StaticClassInfo() {
  static const TClassInfo Info{
      .Name = "TPopupMenu",
      .Parent = &TComponent::StaticClassInfo(),
      .Create = [](TPersistent* Owner) -> TPersistent* {
        return new TPopupMenu(static_cast<TComponent*>(Owner));
      },
      .Properties = {BoolProp<TPopupMenu>("AutoPopup", &TPopupMenu::GetAutoPopup,
                                          &TPopupMenu::SetAutoPopup, true)}};
  return Info;
}

TPopupMenu::TPopupMenu(TComponent* AOwner) : TComponent(AOwner) {}

TPopupMenu::~TPopupMenu() = default;
