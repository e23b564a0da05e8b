/*
 * Converts between code points and UTF-8 bytes, one character at a time. Decoding checks
 * everything before it moves the position, so a caller can handle the bad byte itself; encoding
 * checks nothing and relies on its caller.
 */
#include "platform/core/private/Utf8.h"

namespace zorv {

bool IsEncodable(char32_t Code) {
  return Code <= MaxCodePoint && (Code < 0xD800 || Code > 0xDFFF);
}

// Pos must be below Text.size(), as the lead byte is read unchecked.
std::optional<char32_t> DecodeUtf8(std::string_view Text, size_t& Pos) {
  const auto Lead = static_cast<unsigned char>(Text[Pos]);
  int Length = 0;
  char32_t Code = 0;
  char32_t Least = 0;
  if (Lead < 0x80) {
    ++Pos;
    return Lead;
  }
  if ((Lead & 0xE0) == 0xC0) {
    Length = 2;
    Code = Lead & 0x1F;
    Least = 0x80;
  } else if ((Lead & 0xF0) == 0xE0) {
    Length = 3;
    Code = Lead & 0x0F;
    Least = 0x800;
  } else if ((Lead & 0xF8) == 0xF0) {
    Length = 4;
    Code = Lead & 0x07;
    Least = 0x10000;
  } else {
    return std::nullopt;
  }
  if (Pos + Length > Text.size())
    return std::nullopt;
  for (int I = 1; I < Length; ++I) {
    const auto Next = static_cast<unsigned char>(Text[Pos + I]);
    if ((Next & 0xC0) != 0x80)
      return std::nullopt;
    // Each continuation byte adds six bits: E2 82 AC gives 0x2, 0x82, then 0x20AC.
    Code = (Code << 6) | (Next & 0x3F);
  }
  // Least catches overlong forms: C0 AF decodes to 0x2F, below the 0x80 that two bytes must reach.
  if (Code < Least || !IsEncodable(Code))
    return std::nullopt;
  Pos += Length;
  return Code;
}

void AppendUtf8(std::string& Out, char32_t Code) {
  if (Code < 0x80) {
    Out += static_cast<char>(Code);
  } else if (Code < 0x800) {
    Out += static_cast<char>(0xC0 | (Code >> 6));
    Out += static_cast<char>(0x80 | (Code & 0x3F));
  } else if (Code < 0x10000) {
    Out += static_cast<char>(0xE0 | (Code >> 12));
    Out += static_cast<char>(0x80 | ((Code >> 6) & 0x3F));
    Out += static_cast<char>(0x80 | (Code & 0x3F));
  } else {
    Out += static_cast<char>(0xF0 | (Code >> 18));
    Out += static_cast<char>(0x80 | ((Code >> 12) & 0x3F));
    Out += static_cast<char>(0x80 | ((Code >> 6) & 0x3F));
    Out += static_cast<char>(0x80 | (Code & 0x3F));
  }
}

}  // namespace zorv
