#pragma once

// Private to the framework's data sources: names of fields and aliases compare without regard
// to the letter case of ASCII letters.

#include <algorithm>
#include <cctype>
#include <string_view>

namespace zorv {

inline bool SameText(std::string_view A, std::string_view B) {
  return std::ranges::equal(A, B, [](char X, char Y) {
    return std::toupper(static_cast<unsigned char>(X)) ==
           std::toupper(static_cast<unsigned char>(Y));
  });
}

}  // namespace zorv
