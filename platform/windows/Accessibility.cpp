#include "platform/windows/Accessibility.h"

namespace zorv {

std::string AccessibleCaption(const std::string& Caption) {
  std::string Text;
  Text.reserve(Caption.size());
  for (size_t Index = 0; Index < Caption.size(); ++Index) {
    // A '&' drops out and keeps the character after it, so "&&" leaves one '&'.
    if (Caption[Index] == '&' && ++Index == Caption.size())
      break;
    Text += Caption[Index];
  }
  return Text;
}

}  // namespace zorv
