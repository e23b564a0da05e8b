#pragma once

#include <string_view>

namespace zorv {

// The fixed words the bar adds to what its panels show when screen readers read them. They are
// kept together here so that they are translated together; %s marks where the panel's own words
// go, so a translation may put them in its own order.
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
  .Labelled   = "%s: %s",
  .NumLock    = "Num Lock",
  .CapsLock   = "Caps Lock",
  .Insert     = "Insert",
  .KeyOn      = "%s on",
  .KeyOff     = "%s off",
  .Progress   = "Progress",
  .NewsJoiner = ". ",
};
// clang-format on

}  // namespace zorv
