/*
 * Defines the tables that pair alignment and text direction values with their identifiers, and the
 * one SysLocale object that the program shares.
 */
#include "platform/core/Types.h"

namespace zorv {

// Entries is a vector, so static initialisers in other files cannot rely on it being filled.
const TIdentMap AlignmentIdents{
    "TAlignment",
    {{taLeftJustify, "taLeftJustify"}, {taRightJustify, "taRightJustify"}, {taCenter, "taCenter"}}};

const TIdentMap BiDiModeIdents{"TBiDiMode",
                               {{bdLeftToRight, "bdLeftToRight"},
                                {bdRightToLeft, "bdRightToLeft"},
                                {bdRightToLeftNoAlign, "bdRightToLeftNoAlign"},
                                {bdRightToLeftReadingOnly, "bdRightToLeftReadingOnly"}}};

TSysLocale SysLocale;

}  // namespace zorv
