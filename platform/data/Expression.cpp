/*
 * Evaluates an expression in a single pass over its text, without building a tree. Advance keeps
 * one token of lookahead in FToken, and the methods from Or down to Primary test it, consume it
 * and hand values back up. NULL travels as the empty variant. Both operands of AND and OR are read
 * and checked even when the first one settles the result, so an unknown name on the right still
 * raises.
 */
#include "platform/data/Expression.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "platform/core/SysUtils.h"
#include "platform/data/DatabaseError.h"

namespace zorv {

namespace {

enum TTokenKind { tkEnd, tkNumber, tkText, tkName, tkSymbol };

struct TToken {
  TTokenKind Kind = tkEnd;
  std::string Text;
  size_t Position = 0;  // 1-based, for messages
};

bool SameWord(std::string_view A, std::string_view B) {
  return std::ranges::equal(A, B, [](char X, char Y) {
    return std::toupper(static_cast<unsigned char>(X)) ==
           std::toupper(static_cast<unsigned char>(Y));
  });
}

bool IsNameStart(char C) {
  return std::isalpha(static_cast<unsigned char>(C)) || C == '_';
}

bool IsNamePart(char C) {
  return IsNameStart(C) || std::isdigit(static_cast<unsigned char>(C));
}

bool IsDigit(char C) {
  return std::isdigit(static_cast<unsigned char>(C)) != 0;
}

// Callers must deal with NULL first, because it would be described here as a condition.
const char* KindName(const TExprValue& Value) {
  if (std::holds_alternative<std::string>(Value))
    return "a text";
  if (std::holds_alternative<double>(Value))
    return "a number";
  return "a condition";
}

// A recursive-descent parser that computes the value as it reads, one level per precedence:
// OR, AND, NOT, comparison, sign, primary.
class TEvaluator {
 public:
  // Only a view and a reference are kept, so the text and the resolver must outlive the evaluator.
  TEvaluator(std::string_view Text, const TExprNames& Names) : FText(Text), FNames(Names) {}

  TExprValue Run() {
    Advance();
    TExprValue Result = Or();
    // Anything left over is an error: "1 = 1 = 1" stops at the second "=", at position 7, because
    // Comparison takes one operator.
    if (FToken.Kind != tkEnd)
      Unexpected();
    return Result;
  }

 private:
  [[noreturn]] void Fail(const std::string& Reason) const {
    throw EDatabaseError(Format("Invalid expression '%s': %s", {std::string(FText), Reason}));
  }

  [[noreturn]] void Unexpected() const {
    if (FToken.Kind == tkEnd)
      Fail("the expression ends too soon");
    Fail(Format("unexpected '%s' at position %d",
                {FToken.Text, static_cast<int64_t>(FToken.Position)}));
  }

  void Advance() {
    while (FPos < FText.size() && std::isspace(static_cast<unsigned char>(FText[FPos])))
      ++FPos;
    // Starting from tkEnd lets the method simply return at the end of the text, with the position
    // already set for messages.
    FToken = TToken{tkEnd, {}, FPos + 1};
    if (FPos >= FText.size())
      return;
    const char C = FText[FPos];
    const size_t Start = FPos;
    // Digits and dots are gathered greedily, so "1.2.3" becomes one token, which Primary then
    // rejects. A dot without a digit after it is an unexpected character, and a sign is a separate
    // token left to Signed.
    if (IsDigit(C) || (C == '.' && FPos + 1 < FText.size() && IsDigit(FText[FPos + 1]))) {
      while (FPos < FText.size() && (IsDigit(FText[FPos]) || FText[FPos] == '.'))
        ++FPos;
      FToken.Kind = tkNumber;
    } else if (C == '\'') {
      // ReadText fills in the token itself, since its value differs from the source slice that is
      // copied at the end.
      ReadText();
      return;
    } else if (IsNameStart(C)) {
      while (FPos < FText.size() && IsNamePart(FText[FPos]))
        ++FPos;
      FToken.Kind = tkName;
    } else {
      const std::string_view Rest = FText.substr(FPos);
      // Looked for first, or "<=" would be read as "<" followed by "=".
      const bool TwoChars =
          Rest.starts_with("<=") || Rest.starts_with(">=") || Rest.starts_with("<>");
      if (!TwoChars && std::string_view("=<>()-").find(C) == std::string_view::npos)
        Fail(Format("unexpected character '%s' at position %d",
                    {std::string(1, C), static_cast<int64_t>(FPos + 1)}));
      FPos += TwoChars ? 2 : 1;
      FToken.Kind = tkSymbol;
    }
    FToken.Text = FText.substr(Start, FPos - Start);
  }

  // A text literal: two quotes in a row stand for one.
  void ReadText() {
    FToken.Kind = tkText;
    // Starts on the opening quote and steps over it. In 'it''s' the third quote is stored and the
    // fourth skipped, giving it's; the last one has no quote after it and ends the literal.
    for (++FPos;; ++FPos) {
      if (FPos >= FText.size())
        Fail(Format("the text starting at position %d has no closing quote",
                    {static_cast<int64_t>(FToken.Position)}));
      if (FText[FPos] != '\'') {
        FToken.Text += FText[FPos];
      } else if (FPos + 1 < FText.size() && FText[FPos + 1] == '\'') {
        FToken.Text += '\'';
        ++FPos;
      } else {
        ++FPos;
        return;
      }
    }
  }

  // A quoted text never matches, so 'AND' in quotes stays a value.
  bool Is(std::string_view Word) const {
    return (FToken.Kind == tkName || FToken.Kind == tkSymbol) && SameWord(FToken.Text, Word);
  }

  bool Accept(std::string_view Word) {
    if (!Is(Word))
      return false;
    Advance();
    return true;
  }

  bool IsKeyword() const { return Is("AND") || Is("OR") || Is("NOT") || Is("IS") || Is("NULL"); }

  // Gives nullopt for NULL; a text or a number raises, naming the operator.
  std::optional<bool> Truth(const TExprValue& Value, std::string_view Operator) const {
    if (std::holds_alternative<std::monostate>(Value))
      return std::nullopt;
    if (const bool* Condition = std::get_if<bool>(&Value))
      return *Condition;
    Fail(Format("%s needs conditions, not %s", {std::string(Operator), KindName(Value)}));
  }

  static TExprValue FromTruth(std::optional<bool> Value) {
    return Value ? TExprValue(*Value) : TExprValue();
  }

  TExprValue Or() {
    TExprValue Left = And();
    while (Accept("OR")) {
      // The right side has to be parsed whatever Left is, because that is what moves the tokens
      // on.
      const std::optional<bool> A = Truth(Left, "OR"), B = Truth(And(), "OR");
      // A && B asks whether both are known, not whether both are true: NULL OR False stays NULL,
      // while NULL OR True is already True.
      Left = (A == true || B == true) ? TExprValue(true)
                                      : FromTruth(A && B ? std::optional(false) : std::nullopt);
    }
    return Left;
  }

  TExprValue And() {
    TExprValue Left = Not();
    while (Accept("AND")) {
      const std::optional<bool> A = Truth(Left, "AND"), B = Truth(Not(), "AND");
      // The mirror of Or: NULL AND False is False, NULL AND True is NULL.
      Left = (A == false || B == false) ? TExprValue(false)
                                        : FromTruth(A && B ? std::optional(true) : std::nullopt);
    }
    return Left;
  }

  TExprValue Not() {
    if (!Accept("NOT"))
      return Comparison();
    // Calls itself, so NOT may be repeated. Its operand is a whole comparison: NOT X = 1 means NOT
    // (X = 1).
    const std::optional<bool> Value = Truth(Not(), "NOT");
    return FromTruth(Value ? std::optional(!*Value) : std::nullopt);
  }

  TExprValue Comparison() {
    TExprValue Left = Signed();
    if (Accept("IS")) {
      const bool Negated = Accept("NOT");
      if (!Accept("NULL"))
        Unexpected();
      // Gives True or False even for NULL. With X NULL, X IS NOT NULL compares true with true and
      // yields False.
      return std::holds_alternative<std::monostate>(Left) != Negated;
    }
    static constexpr std::string_view Operators[] = {"=", "<>", "<", ">", "<=", ">="};
    // Is matches the whole token, so "<" cannot match "<=" and the order of the list does not
    // matter.
    const auto Operator = std::ranges::find_if(Operators, [&](auto Op) { return Is(Op); });
    if (Operator == std::end(Operators))
      return Left;
    Advance();
    const TExprValue Right = Signed();
    // Checked before Compare, so NULL against any kind is NULL instead of an error. X = NULL is
    // therefore not a test for NULL; IS NULL is.
    if (std::holds_alternative<std::monostate>(Left) ||
        std::holds_alternative<std::monostate>(Right))
      return {};
    const int Order = Compare(Left, Right, *Operator);
    if (*Operator == "=")
      return Order == 0;
    if (*Operator == "<>")
      return Order != 0;
    if (*Operator == "<")
      return Order < 0;
    if (*Operator == ">")
      return Order > 0;
    if (*Operator == "<=")
      return Order <= 0;
    return Order >= 0;
  }

  // Returns a negative number, zero or a positive number. Kinds are not converted: 1 = '1' raises,
  // and so does comparing two conditions.
  int Compare(const TExprValue& Left, const TExprValue& Right, std::string_view Operator) const {
    const auto* A = std::get_if<double>(&Left);
    const auto* B = std::get_if<double>(&Right);
    if (A && B)
      return *A < *B ? -1 : (*A > *B ? 1 : 0);
    const auto* X = std::get_if<std::string>(&Left);
    const auto* Y = std::get_if<std::string>(&Right);
    if (X && Y)
      return AnsiCompareStr(*X, *Y);
    Fail(Format("'%s' cannot compare %s with %s",
                {std::string(Operator), KindName(Left), KindName(Right)}));
  }

  TExprValue Signed() {
    if (!Accept("-"))
      return Primary();
    // Calls itself, so - -5 is 5. There is no subtraction: in "1 - 2" the minus is left over and
    // Run rejects it.
    const TExprValue Value = Signed();
    if (std::holds_alternative<std::monostate>(Value))
      return Value;
    if (const double* Number = std::get_if<double>(&Value))
      return -*Number;
    Fail(Format("a minus sign needs a number, not %s", {KindName(Value)}));
  }

  TExprValue Primary() {
    // A copy, because Advance overwrites FToken while the text and position are still needed.
    const TToken Token = FToken;
    if (Token.Kind == tkNumber) {
      double Number = 0;
      const char* End = Token.Text.data() + Token.Text.size();
      if (std::from_chars(Token.Text.data(), End, Number).ptr != End)
        Unexpected();
      Advance();
      return Number;
    }
    if (Token.Kind == tkText) {
      Advance();
      return Token.Text;
    }
    if (Accept("NULL"))
      return {};
    if (Accept("(")) {
      // Starts again at the lowest precedence, so parentheses can hold a full condition or a plain
      // value.
      TExprValue Inner = Or();
      if (!Accept(")"))
        Unexpected();
      return Inner;
    }
    // NULL was accepted above; the other keywords are refused here before the resolver could see
    // them as names.
    if (Token.Kind != tkName || IsKeyword())
      Unexpected();
    // An empty optional means the name is unknown and raises, whereas a known name without a value
    // comes back as NULL.
    std::optional<TExprValue> Value = FNames(Token.Text);
    if (!Value)
      Fail(Format("unknown name '%s' at position %d",
                  {Token.Text, static_cast<int64_t>(Token.Position)}));
    Advance();
    return *std::move(Value);
  }

  std::string_view FText;
  const TExprNames& FNames;
  size_t FPos = 0;
  TToken FToken;
};

}  // namespace

// An empty or blank text raises too, since Primary finds the end where it needs a value.
TExprValue EvaluateExpression(std::string_view Text, const TExprNames& Names) {
  return TEvaluator(Text, Names).Run();
}

}  // namespace zorv
