#pragma once

#include <string_view>

#include "platform/core/Translations.h"

namespace zorv {

// The fixed words the bar adds to what its panels show when screen readers read them. They are
// kept together here so that they are translated together, in a context of their own (a key's
// spoken name is not the dataset state of the same English word); %s marks where the panel's
// own words go, numbered from 0 (%0:s, %1:s) where there are two, so that a translation may put
// them in its own order.
// The context of the phrases below, which lupdate reads as the literal each of them repeats.
inline constexpr std::string_view SpokenContext = "StatusbarSpoken";

struct TSpokenPhrases {
  // A panel read with its label (its hint, or the field it shows): label, then what it shows.
  std::string_view Labelled;
  // The lock keys by name, and a key's state after it.
  std::string_view NumLock;
  std::string_view CapsLock;
  std::string_view Insert;
  std::string_view KeyOn;
  std::string_view KeyOff;
  // The label of a progress panel that has no hint.
  std::string_view Progress;
  // Between the panels told as one piece of news.
  std::string_view NewsJoiner;
};

// clang-format off
inline constexpr TSpokenPhrases SpokenPhrases{
  .Labelled   = TranslatableText("StatusbarSpoken", "%0:s: %1:s"),
  .NumLock    = TranslatableText("StatusbarSpoken", "Num Lock"),
  .CapsLock   = TranslatableText("StatusbarSpoken", "Caps Lock"),
  .Insert     = TranslatableText("StatusbarSpoken", "Insert"),
  .KeyOn      = TranslatableText("StatusbarSpoken", "%s on"),
  .KeyOff     = TranslatableText("StatusbarSpoken", "%s off"),
  .Progress   = TranslatableText("StatusbarSpoken", "Progress"),
  .NewsJoiner = TranslatableText("StatusbarSpoken", ". "),
};
// clang-format on

}  // namespace zorv
