#include "component/private/HostedDefinition.h"

#include <sstream>

#include "component/StatusBar.h"
#include "platform/core/FormReader.h"
#include "platform/core/FormWriter.h"

namespace zorv {

namespace {

// The lines of the root object that set Left, Top or Width.
bool IsHostGeometry(const std::string& Line) {
  return Line.starts_with("  Left = ") || Line.starts_with("  Top = ") ||
         Line.starts_with("  Width = ");
}

}  // namespace

std::string WriteHostedDefinition(const TStatusbarZorv& Bar) {
  std::string Result;
  std::istringstream Lines(WriteComponentDefinition(Bar));
  for (std::string Line; std::getline(Lines, Line);)
    if (!IsHostGeometry(Line))
      Result += Line + '\n';
  return Result;
}

void ReadHostedDefinition(TStatusbarZorv& Bar, const std::string& Definition) {
  // Read once into a bar of its own first, so that a text that fails half-way leaves the bar
  // untouched.
  TStatusbarZorv Trial(nullptr);
  ReadComponentDefinitionInto(Trial, Definition);
  Bar.GetPanels()->Clear();
  ReadComponentDefinitionInto(Bar, Definition);
}

}  // namespace zorv
