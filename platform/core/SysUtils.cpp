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

}  // namespace

std::string Format(std::string_view Fmt, std::initializer_list<TFormatArg> Args) {
  std::string Result;
  Result.reserve(Fmt.size() + 16);
  auto Next = Args.begin();
  for (size_t I = 0; I < Fmt.size(); ++I) {
    const char C = Fmt[I];
    if (C != '%') {
      Result += C;
      continue;
    }
    if (++I >= Fmt.size())
      InvalidFormat(Fmt);
    const char Directive = Fmt[I];
    if (Directive == '%') {
      Result += '%';
      continue;
    }
    if (Next == Args.end())
      InvalidFormat(Fmt);
    if (Directive == 'd' && std::holds_alternative<int64_t>(*Next)) {
      Result += std::to_string(std::get<int64_t>(*Next));
    } else if (Directive == 's' && std::holds_alternative<std::string>(*Next)) {
      Result += std::get<std::string>(*Next);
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
  const std::string SA(A), SB(B);
  const int Collated = std::strcoll(SA.c_str(), SB.c_str());
  if (Collated != 0)
    return Collated < 0 ? -1 : 1;
  return A < B ? -1 : 1;
}

}  // namespace zorv
