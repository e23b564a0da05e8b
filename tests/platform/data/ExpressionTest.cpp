/*
 * Evaluates small SQL-like conditions, the kind used for field constraints, and compares either
 * the resulting value or the error message. Evaluate supplies one value for the names X and
 * Continent, and Show turns the result into text so that one table of cases can cover conditions,
 * texts, numbers and null.
 */
#include "platform/data/Expression.h"

#include <gtest/gtest.h>

#include "platform/data/private/SameText.h"
#include "tests/platform/data/DatabaseFixture.h"

namespace tests {

using namespace zorv;

namespace {

// The expression's value as a test reads it: True, False, NULL, a quoted text or a number.
std::string Show(const TExprValue& Value) {
  // Each get_if yields null unless the value holds exactly that type, so what is left at the end
  // is the null value. Numbers go through std::to_string, which prints six decimals: -12.5 becomes
  // "-12.500000".
  if (const auto* Condition = std::get_if<bool>(&Value))
    return *Condition ? "True" : "False";
  if (const auto* Text = std::get_if<std::string>(&Value))
    return "'" + *Text + "'";
  if (const auto* Number = std::get_if<double>(&Value))
    return std::to_string(*Number);
  return "NULL";
}

// Evaluates Text where X, or the field name Continent, holds Value.
TExprValue Evaluate(std::string_view Text, const TExprValue& Value) {
  // An empty optional means the name is unknown and makes the evaluation fail, as with Y below. A
  // known name that holds null returns a filled optional with a null value inside, which is a
  // valid operand.
  return EvaluateExpression(Text, [&](std::string_view Name) -> std::optional<TExprValue> {
    if (SameText(Name, "X") || SameText(Name, "Continent"))
      return Value;
    return std::nullopt;
  });
}

}  // namespace

TEST(ExpressionTest, EvaluatesComparisonsAndThreeValuedLogic) {
  const std::string American = "X = 'South America' OR X = 'North America'";
  struct TCase {
    std::string Text;
    TExprValue X;
    std::string Expected;
  };
  // A null operand makes a comparison null, but the other side can still decide the result. With X
  // null, "X = 1 AND 1 = 2" is null AND False, hence False, and "X > 0 OR X IS NULL" is null OR
  // True, hence True.
  const TCase Cases[] = {
      {American, "North America", "True"},
      {American, "Europe", "False"},
      {American, TExprValue(), "NULL"},
      {"x = 'it''s'", "it's", "True"},
      {"Continent <> 'Asia'", "Europe", "True"},
      {"X >= 10 AND X < 20.5", 20.5, "False"},
      {"NOT (X > -5)", -6.0, "True"},
      {"X IS NULL", TExprValue(), "True"},
      {"X is not null", TExprValue(), "False"},
      {"X > 0 OR X IS NULL", TExprValue(), "True"},
      {"X = 1 AND 1 = 2", TExprValue(), "False"},
      {"NOT X = 1", TExprValue(), "NULL"},
      {"NULL = NULL", TExprValue(), "NULL"},
      {"'b' > 'a'", TExprValue(), "True"},
      {"'South America'", TExprValue(), "'South America'"},
      {"-(12.5)", TExprValue(), std::to_string(-12.5)},
  };
  for (const TCase& Case : Cases)
    EXPECT_EQ(Show(Evaluate(Case.Text, Case.X)), Case.Expected) << Case.Text;
}

TEST(ExpressionTest, MalformedOrMistypedExpressionsNameThemselves) {
  struct TCase {
    const char* Text;
    const char* Reason;
  };
  // X holds the text 'abc' in all of these, which is what makes "X = 1" and "-X" type errors.
  // Positions count from 1: in "X = 'a' 'b'" the second text starts at the ninth character.
  const TCase Cases[] = {
      {"X = ", "the expression ends too soon"},
      {"(X = 'a'", "the expression ends too soon"},
      {"X = 'open", "the text starting at position 5 has no closing quote"},
      {"Y = 1", "unknown name 'Y' at position 1"},
      {"X = 'a' 'b'", "unexpected 'b' at position 9"},
      {"X ; 1", "unexpected character ';' at position 3"},
      {"X = 1", "'=' cannot compare a text with a number"},
      {"X = 'abc' AND 3", "AND needs conditions, not a number"},
      {"-X", "a minus sign needs a number, not a text"},
      {"X IS 'abc'", "unexpected 'abc' at position 6"},
  };
  for (const TCase& Case : Cases)
    EXPECT_EQ(DatabaseErrorOf([&] { Evaluate(Case.Text, "abc"); }),
              "Invalid expression '" + std::string(Case.Text) + "': " + Case.Reason);
}

}  // namespace tests
