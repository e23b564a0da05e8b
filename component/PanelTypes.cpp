/*
 * Pairs the bevel and hint style values with their identifiers, for use by name.
 */
#include "component/PanelTypes.h"

namespace zorv {

const TIdentMap PanelBevelIdents{
    "TPanelBevel", {{pbNone, "pbNone"}, {pbLowered, "pbLowered"}, {pbRaised, "pbRaised"}}};

const TIdentMap PanelHintStyleIdents{
    "TPanelHintStyle", {{phsDefault, "phsDefault"}, {phsText, "phsText"}, {phsSmart, "phsSmart"}}};

}  // namespace zorv
