/*
 * Turns names and text into quoted SQL tokens, so that they can be joined into a statement's own
 * text.
 */
#include "platform/data/private/SqlText.h"

#include "platform/data/DatabaseError.h"

namespace zorv {

namespace {

// Text between two Quote characters, each inner Quote doubled.
std::string Quoted(std::string_view Text, char Quote) {
  if (Text.find('\0') != std::string_view::npos)
    throw EDatabaseError("A name of a table or column cannot hold a NUL character");
  std::string Result(1, Quote);
  for (char C : Text) {
    Result += C;
    // The name a"b becomes "a""b", which SQL reads back as one quote inside the name.
    if (C == Quote)
      Result += Quote;
  }
  return Result + Quote;
}

}  // namespace

std::string QuoteIdentifier(std::string_view Name) {
  return Quoted(Name, '"');
}

std::string QuoteLiteral(std::string_view Text) {
  return Quoted(Text, '\'');
}

}  // namespace zorv
