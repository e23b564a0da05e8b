#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zorv {

// How deeply objects, collections and sub-objects may nest in a form definition. Deeper text
// is rejected, so that neither reading nor writing ever recurses without a bound.
constexpr int MaxFormNesting = 64;

struct TFormItem;

// A property value as written, before it is checked against the type of a property.
struct TFormValue {
  enum TKind { fvInteger, fvIdent, fvString, fvSet, fvStrings, fvCollection };
  TKind Kind = fvInteger;
  // The value's first token as written (quoted, shortened), for error messages.
  std::string Token;
  int64_t Integer = 0;
  // An identifier, or a string with its pieces joined and its #nnn characters encoded as UTF-8.
  std::string Text;
  // The element names of a set, or the strings of a string list.
  std::vector<std::string> Elements;
  std::vector<TFormItem> Items;
};

// One `Name = Value` line; a dotted name such as Font.Color has one path element per part.
struct TFormProperty {
  int Line = 0;
  std::vector<std::string> Path;
  TFormValue Value;
};

// One `item ... end` block of a collection.
struct TFormItem {
  int Line = 0;
  std::vector<TFormProperty> Properties;
};

// One `object Name: TClass ... end` block; Name is empty for `object TClass`.
struct TFormObject {
  int Line = 0;
  std::string Name;
  std::string ClassName;
  std::vector<TFormProperty> Properties;
  std::vector<TFormObject> Children;
};

// Parses a whole definition without consulting any class. Text that is not well formed raises
// EReadError "Line N: ...".
TFormObject ParseFormDefinition(std::string_view Text);

// Raises EReadError with the "Line N: " prefix every reading error carries.
[[noreturn]] void ThrowReadError(int Line, const std::string& Message);

}  // namespace zorv
