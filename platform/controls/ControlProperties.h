#pragma once

// What the class descriptions of the standard controls share: how a form definition creates
// one, and the published properties of every control. The base control classes publish only
// their bounds, so each standard control's table lists its own properties followed by these.

#include <functional>
#include <optional>
#include <vector>

#include "platform/ZorvPlatformExport.h"
#include "platform/core/Component.h"
#include "platform/core/TypInfo.h"
#include "platform/graphics/Colors.h"

namespace zorv {

// Creates a component of class C owned by the component Owner.
template <class C>
std::function<TPersistent*(TPersistent*)> ComponentCreator() {
  return [](TPersistent* Owner) -> TPersistent* { return new C(static_cast<TComponent*>(Owner)); };
}

// Own, followed by Color, Enabled, Font, Hint, ParentColor, ParentFont, ParentShowHint, ShowHint
// and Visible. Color, Font and ShowHint are stored only while they do not follow the parent. A
// class with a colour of its own (OwnColor) does not follow its parent's by default, and stores
// its colour only when it is another.
ZORV_PLATFORM_EXPORT std::vector<TPropInfo> WithControlProperties(
    std::vector<TPropInfo> Own, std::optional<TColor> OwnColor = std::nullopt);

}  // namespace zorv
