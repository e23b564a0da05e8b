#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zorv {

// UTF-8 as form definitions carry it: the reader accepts only well-formed text in strings and
// the writer turns every character outside printable ASCII into #nnn by its code point.

constexpr char32_t MaxCodePoint = 0x10FFFF;

// Whether Code is a character UTF-8 can carry: at most MaxCodePoint and not a surrogate.
bool IsEncodable(char32_t Code);

// Decodes the UTF-8 character at Pos and moves past it; nothing, with Pos unchanged, for a
// malformed, truncated, overlong or surrogate sequence, which no #nnn could give back.
std::optional<char32_t> DecodeUtf8(std::string_view Text, size_t& Pos);

// Appends Code, which must be encodable, as UTF-8.
void AppendUtf8(std::string& Out, char32_t Code);

}  // namespace zorv
