/*
 * Extends a class's own property table with the entries shared by controls, in a fixed order
 * behind whatever the caller passed in. Own is taken by value, so the caller's table stays
 * untouched.
 */
#include "platform/controls/ControlProperties.h"

#include "platform/controls/Control.h"

namespace zorv {

std::vector<TPropInfo> WithControlProperties(std::vector<TPropInfo> Own,
                                             std::optional<TColor> OwnColor) {
  // Every instance is a control, so the accessors of TControl serve all of them.
  using C = TControl;
  // OwnColor sets two defaults together. With a colour passed, it becomes the default of Color and
  // ParentColor defaults to False; with none, Color has no default value and ParentColor defaults
  // to True.
  Own.push_back(IntegerProp<C, TColor>("Color", &C::GetColor, &C::SetColor, OwnColor,
                                       &C::IsColorStored, &ColorIdents));
  Own.push_back(BoolProp<C>("Enabled", &C::GetEnabled, &C::SetEnabled, true));
  Own.push_back(ObjectProp<C>("Font", &C::GetFont, &C::IsFontStored));
  Own.push_back(StringProp<C>("Hint", &C::GetHint, &C::SetHint));
  Own.push_back(
      BoolProp<C>("ParentColor", &C::GetParentColor, &C::SetParentColor, !OwnColor.has_value()));
  Own.push_back(BoolProp<C>("ParentFont", &C::GetParentFont, &C::SetParentFont, true));
  Own.push_back(BoolProp<C>("ParentShowHint", &C::GetParentShowHint, &C::SetParentShowHint, true));
  Own.push_back(
      BoolProp<C>("ShowHint", &C::GetShowHint, &C::SetShowHint, false, &C::IsShowHintStored));
  Own.push_back(BoolProp<C>("Visible", &C::GetVisible, &C::SetVisible, true));
  return Own;
}

}  // namespace zorv
