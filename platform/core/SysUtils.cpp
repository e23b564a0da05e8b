/*
 * Formats messages, converts integers and compares strings. Format walks its pattern once with the
 * index of the next argument, which an explicit position resets through ArgumentIndex; a bad
 * directive ends in InvalidFormat. SameText folds case byte by byte, while AnsiCompareStr asks the
 * C library's collation.
 */
#include "platform/core/SysUtils.h"

#include <algorithm>
#include <cctype>
#include <cstring>

#include "platform/core/Exceptions.h"

namespace zorv {

namespace {

[[noreturn]] void InvalidFormat(std::string_view Fmt) {
  throw EConvertError("Format '" + std::string(Fmt) + "' invalid or incompatible with argument");
}

// Reads the argument position of a directive such as %12:s, from the first digit at At to the
// colon, and leaves At on the directive's letter.
size_t ArgumentIndex(std::string_view Fmt, size_t& At) {
  size_t Index = 0;
  for (; At < Fmt.size() && std::isdigit(static_cast<unsigned char>(Fmt[At])); ++At) {
    Index = Index * 10 + static_cast<size_t>(Fmt[At] - '0');
    // Stopping at the length of the format keeps a long run of digits from overflowing Index.
    if (Index > Fmt.size())
      InvalidFormat(Fmt);
  }
  // A letter must follow the colon, since Format reads Fmt[I] straight after this returns.
  if (At + 1 >= Fmt.size() || Fmt[At] != ':')
    InvalidFormat(Fmt);
  ++At;
  return Index;
}

}  // namespace

std::string Format(std::string_view Fmt, std::initializer_list<TFormatArg> Args) {
  std::string Result;
  Result.reserve(Fmt.size() + 16);
  size_t Next = 0;
  for (size_t I = 0; I < Fmt.size(); ++I) {
    const char C = Fmt[I];
    if (C != '%') {
      Result += C;
      continue;
    }
    if (++I >= Fmt.size())
      InvalidFormat(Fmt);
    if (Fmt[I] == '%') {
      Result += '%';
      continue;
    }
    // A position moves the running index as well: in "%1:s %s" the first directive takes argument
    // 1 and the second argument 2.
    if (std::isdigit(static_cast<unsigned char>(Fmt[I])))
      Next = ArgumentIndex(Fmt, I);
    if (Next >= Args.size())
      InvalidFormat(Fmt);
    const TFormatArg& Arg = Args.begin()[Next];
    const char Directive = Fmt[I];
    if (Directive == 'd' && std::holds_alternative<int64_t>(Arg)) {
      Result += std::to_string(std::get<int64_t>(Arg));
    } else if (Directive == 's' && std::holds_alternative<std::string>(Arg)) {
      Result += std::get<std::string>(Arg);
    } else {
      InvalidFormat(Fmt);
    }
    ++Next;
  }
  return Result;
}

std::string IntToStr(int64_t Value) {
  return std::to_string(Value);
}

bool SameText(std::string_view A, std::string_view B) {
  return std::ranges::equal(A, B, [](char X, char Y) {
    return std::tolower(static_cast<unsigned char>(X)) ==
           std::tolower(static_cast<unsigned char>(Y));
  });
}

int AnsiCompareStr(std::string_view A, std::string_view B) {
  if (A == B)
    return 0;
  // strcoll needs terminated strings, which a view does not promise. It also stops at an embedded
  // null, so differences after one are left to the byte comparison below.
  const std::string SA(A), SB(B);
  const int Collated = std::strcoll(SA.c_str(), SB.c_str());
  if (Collated != 0)
    return Collated < 0 ? -1 : 1;
  return A < B ? -1 : 1;
}

}  // namespace zorv
