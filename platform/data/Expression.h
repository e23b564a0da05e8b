#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "platform/data/ZorvDataExport.h"

namespace zorv {

// A value in an expression: unknown (NULL), a text, a number or a truth value.
using TExprValue = std::variant<std::monostate, std::string, double, bool>;

// Resolves a name used in an expression to its value; nullopt for a name it does not know.
using TExprNames = std::function<std::optional<TExprValue>(std::string_view Name)>;

// Evaluates a field's constraint or default expression, written in the framework's own small
// language:
//   literals     numbers (12, 0.5), texts in single quotes ('it''s'), NULL;
//   names        resolved through Names (for a field: its value, as X or as its name);
//   comparisons  =, <>, <, >, <=, >= between two texts or two numbers, and IS [NOT] NULL;
//   logic        NOT, AND, OR (binding in that order), parentheses, a minus sign for numbers.
// Keywords are not case-sensitive. Texts compare as AnsiCompareStr does. The logic is SQL's
// three-valued one: a comparison with NULL is unknown (NULL), False AND unknown is False, True
// OR unknown is True, NOT unknown is unknown.
//
// The text is only ever evaluated here, never handed to a database. Raises EDatabaseError
// "Invalid expression '<Text>': <reason>" for a malformed text, an unknown name, or a comparison
// or a logical operator applied to values of the wrong kind.
ZORV_DATA_EXPORT TExprValue EvaluateExpression(std::string_view Text, const TExprNames& Names);

}  // namespace zorv
