/*
 * Turns the text of a form definition into a tree of objects, properties, values and items,
 * without looking up any class or component. ParseFormDefinition runs a TParser, which pulls
 * tokens one at a time from its TTokenizer and descends through Parse methods that call each other
 * as the text nests. Each Parse method expects the current token to be the first of its construct
 * and leaves the token after it as the current one. Names are stored as written, so whether they
 * exist is for the consumer of the tree to decide. The first error found in the text ends the
 * parse with an EReadError that carries a line number.
 */
#include "platform/core/private/FormParser.h"

#include <limits>

#include "platform/core/Exceptions.h"
#include "platform/core/SysUtils.h"
#include "platform/core/private/Utf8.h"

namespace zorv {

void ThrowReadError(int Line, const std::string& Message) {
  throw EReadError(Format("Line %d: %s", {int64_t{Line}, Message}));
}

namespace {

// Tokens quoted in messages are cut to this length, so that a huge string stays readable.
constexpr size_t MaxShownToken = 40;

// Character classes are ASCII whatever the locale, so that a definition reads the same
// everywhere.
bool IsDigit(char C) {
  return C >= '0' && C <= '9';
}

bool IsIdentStart(char C) {
  return (C >= 'a' && C <= 'z') || (C >= 'A' && C <= 'Z') || C == '_';
}

bool IsIdentChar(char C) {
  return IsIdentStart(C) || IsDigit(C);
}

bool IsBlank(char C) {
  return C == ' ' || C == '\t' || C == '\n' || C == '\r' || C == '\f' || C == '\v';
}

// A token as it appears in a message: quoted and shortened; a string token keeps its own quotes.
std::string ShowToken(std::string_view Source) {
  std::string Shown(Source.substr(0, MaxShownToken));
  if (Source.size() > MaxShownToken)
    Shown += "...";
  // Source must not be empty here, since its first character is read. The end token, whose Source
  // is empty, is answered by TToken::Shown instead.
  if (Source.front() == '\'' || Source.front() == '#')
    return Shown;
  return "'" + Shown + "'";
}

// Printable ASCII is shown in quotes. A blank, control or non-ASCII byte is shown by its number,
// so byte 0xE9 appears as #233.
std::string ShowChar(char C) {
  const auto Byte = static_cast<unsigned char>(C);
  if (Byte > 0x20 && Byte < 0x7F)
    return std::string("'") + C + "'";
  return "#" + IntToStr(Byte);
}

enum TTokenKind { ttEnd, ttIdent, ttInteger, ttString, ttSymbol };

// Source is a view into the parsed text, so a token must not outlive that text. Text holds the
// name of an identifier or the decoded content of a string, and Integer has a meaning only for
// ttInteger.
struct TToken {
  TTokenKind Kind = ttEnd;
  int Line = 1;
  std::string_view Source;
  std::string Text;
  int64_t Integer = 0;

  // Kind is tested first because the end token has an empty Source, which has no front character.
  bool Is(char Symbol) const { return Kind == ttSymbol && Source.front() == Symbol; }
  // The comparison is exact, so END is an ordinary identifier, and a quoted 'end' is a string and
  // no keyword.
  bool IsKeyword(std::string_view Word) const { return Kind == ttIdent && Source == Word; }
  std::string Shown() const { return Kind == ttEnd ? "end of file" : ShowToken(Source); }
};

// Splits the text into identifiers, integers, strings (adjacent quoted pieces and #nnn
// characters already joined) and one-character symbols, counting lines as it goes.
class TTokenizer {
 public:
  explicit TTokenizer(std::string_view Text) : FText(Text) {}
  TToken Next();

 private:
  bool AtEnd() const { return FPos >= FText.size(); }
  // Past the end this gives a null character, which belongs to no character class, so the scanning
  // loops stop there without a bounds test of their own.
  char Peek(size_t Ahead = 0) const {
    return FPos + Ahead < FText.size() ? FText[FPos + Ahead] : '\0';
  }
  void SkipBlanks();
  void ReadInteger(TToken& Token);
  void ReadString(TToken& Token);
  void ReadQuoted(TToken& Token);
  void ReadCharCode(TToken& Token);

  std::string_view FText;
  size_t FPos = 0;
  int FLine = 1;
};

void TTokenizer::SkipBlanks() {
  while (!AtEnd() && IsBlank(Peek())) {
    if (Peek() == '\n')
      ++FLine;
    ++FPos;
  }
}

TToken TTokenizer::Next() {
  // The end of the text is reported on the line of the last token, not on a trailing blank line.
  const int LastLine = FLine;
  SkipBlanks();
  TToken Token;
  Token.Line = FLine;
  if (AtEnd()) {
    Token.Line = LastLine;
    return Token;
  }
  const size_t Start = FPos;
  const char C = Peek();
  if (IsIdentStart(C)) {
    Token.Kind = ttIdent;
    while (IsIdentChar(Peek()))
      ++FPos;
  } else if (IsDigit(C) || (C == '-' && IsDigit(Peek(1)))) {
    // A minus sign belongs to a number only when a digit follows at once. Otherwise it is refused
    // as an invalid character, since it is not among the symbols.
    ReadInteger(Token);
  } else if (C == '\'' || C == '#') {
    ReadString(Token);
  } else if (std::string_view("=:.<>[](),+").find(C) != std::string_view::npos) {
    Token.Kind = ttSymbol;
    ++FPos;
  } else {
    ThrowReadError(FLine, "Invalid character " + ShowChar(C));
  }
  Token.Source = FText.substr(Start, FPos - Start);
  if (Token.Kind == ttIdent)
    Token.Text = Token.Source;
  return Token;
}

void TTokenizer::ReadInteger(TToken& Token) {
  const size_t Start = FPos;
  const bool Negative = Peek() == '-';
  if (Negative)
    ++FPos;
  // The magnitude of the most negative value is one more than that of the most positive.
  const uint64_t Limit = uint64_t{std::numeric_limits<int64_t>::max()} + (Negative ? 1 : 0);
  uint64_t Magnitude = 0;
  bool Overflow = false;
  while (IsDigit(Peek())) {
    const auto Digit = static_cast<uint64_t>(Peek() - '0');
    // Tested before multiplying, so that Magnitude never wraps. After 922337203685477580 a further
    // 7 is accepted and an 8 is refused, because the positive limit ends in 5807; after a minus
    // sign the limit ends in 5808 and the 8 fits too.
    if (Magnitude > (Limit - Digit) / 10)
      Overflow = true;
    else
      Magnitude = Magnitude * 10 + Digit;
    // Scanning goes on after an overflow, so that the message quotes the number and not just its
    // accepted digits.
    ++FPos;
  }
  if (Overflow)
    ThrowReadError(FLine, "Integer " + ShowToken(FText.substr(Start, FPos - Start)) +
                              " is out of range of 64 bits");
  Token.Kind = ttInteger;
  // The negation is done on the unsigned value: for the most negative number the magnitude is
  // 2^63, which int64_t could not hold before the sign is applied.
  Token.Integer = static_cast<int64_t>(Negative ? 0 - Magnitude : Magnitude);
}

void TTokenizer::ReadString(TToken& Token) {
  Token.Kind = ttString;
  // Pieces join only when they touch: 'a'#10'b' is one token, while 'a' 'b' is two, which a string
  // list takes as two elements.
  while (Peek() == '\'' || Peek() == '#') {
    if (Peek() == '\'')
      ReadQuoted(Token);
    else
      ReadCharCode(Token);
  }
}

void TTokenizer::ReadQuoted(TToken& Token) {
  ++FPos;
  for (;;) {
    // A quoted piece must close on the line where it opens. A line break inside the text has to be
    // given as a code such as #10.
    if (AtEnd() || Peek() == '\n' || Peek() == '\r')
      ThrowReadError(FLine, "Unterminated string");
    // A quote closes the piece unless another follows directly. Then the first is skipped and the
    // second is copied below as text, so 'It''s' yields It's.
    if (Peek() == '\'') {
      if (Peek(1) != '\'') {
        ++FPos;
        return;
      }
      ++FPos;
    }
    // Strings hold UTF-8 only: anything else could be neither shown nor written back.
    const size_t Start = FPos;
    if (!DecodeUtf8(FText, FPos))
      ThrowReadError(FLine, "Invalid UTF-8 byte " + ShowChar(Peek()) + " in a string");
    Token.Text += FText.substr(Start, FPos - Start);
  }
}

void TTokenizer::ReadCharCode(TToken& Token) {
  const size_t Start = FPos++;
  if (!IsDigit(Peek()))
    ThrowReadError(FLine, "Expected a character code after '#'");
  char32_t Code = 0;
  while (IsDigit(Peek())) {
    // Past the largest code point the exact value no longer matters, only that it is too large.
    if (Code <= MaxCodePoint)
      Code = Code * 10 + static_cast<char32_t>(Peek() - '0');
    ++FPos;
  }
  // Code stops growing once it has passed the largest code point, so a very long number is still
  // too large here and cannot wrap round to a valid code.
  if (!IsEncodable(Code))
    ThrowReadError(FLine, "Invalid character code " + ShowToken(FText.substr(Start, FPos - Start)));
  // The character is added as UTF-8 like the quoted pieces, so #233 adds the two bytes C3 A9.
  AppendUtf8(Token.Text, Code);
}

// A recursive-descent parser over the tokens with one token of look-ahead. Every construct
// that nests takes its level, so that deep text fails before the stack does.
class TParser {
 public:
  // Loads the first token, so that the Parse methods can examine FToken from the start.
  explicit TParser(std::string_view Text) : FTokenizer(Text) { Advance(); }
  TFormObject ParseDefinition();

 private:
  void Advance() { FToken = FTokenizer.Next(); }
  [[noreturn]] void Unexpected(const std::string& Expected) const {
    ThrowReadError(FToken.Line, "Expected " + Expected + " but found " + FToken.Shown());
  }
  std::string ExpectIdent(const std::string& What);
  void CheckLevel(int Level) const;
  TFormObject ParseObject(int Level);
  TFormProperty ParseProperty(int Level);
  TFormValue ParseValue(int Level);
  std::string ParseString();
  void ParseSet(TFormValue& Value);
  void ParseStrings(TFormValue& Value);
  void ParseCollection(TFormValue& Value, int Level);
  TFormItem ParseItem(int Level);

  TTokenizer FTokenizer;
  TToken FToken;
};

// Keywords pass as identifiers here, so a caller that must treat 'end' or 'object' differently has
// to test for it first.
std::string TParser::ExpectIdent(const std::string& What) {
  if (FToken.Kind != ttIdent)
    Unexpected(What);
  std::string Ident = FToken.Text;
  Advance();
  return Ident;
}

// The root object is level 1. Each child object and each collection adds one, while properties and
// items stay on the level of what holds them.
void TParser::CheckLevel(int Level) const {
  if (Level > MaxFormNesting)
    ThrowReadError(FToken.Line, Format("Nesting deeper than %d levels at %s",
                                       {int64_t{MaxFormNesting}, FToken.Shown()}));
}

TFormObject TParser::ParseDefinition() {
  if (!FToken.IsKeyword("object"))
    Unexpected("'object'");
  TFormObject Root = ParseObject(1);
  if (FToken.Kind != ttEnd)
    ThrowReadError(FToken.Line, "Unexpected " + FToken.Shown() + " after the final 'end'");
  return Root;
}

TFormObject TParser::ParseObject(int Level) {
  CheckLevel(Level);
  TFormObject Object;
  Object.Line = FToken.Line;
  Advance();
  // The first identifier is taken for the class until a colon shows that it was the name. "object
  // Button1: TButton" gives both, and "object TButton" leaves Name empty.
  Object.ClassName = ExpectIdent("a component name");
  if (FToken.Is(':')) {
    Advance();
    Object.Name = std::move(Object.ClassName);
    Object.ClassName = ExpectIdent("a class name");
  }
  for (;;) {
    // Reported on the line where the object opened, since the end of the text would not tell which
    // block lacks its 'end'.
    if (FToken.Kind == ttEnd)
      ThrowReadError(Object.Line, "Unterminated object " +
                                      (Object.Name.empty() ? Object.ClassName : Object.Name));
    if (FToken.IsKeyword("end")) {
      Advance();
      return Object;
    }
    // 'object' is tested before other identifiers, or it would be read as a property name.
    // Properties must all precede the first child: once Children has an entry, any other
    // identifier is refused.
    if (FToken.IsKeyword("object"))
      Object.Children.push_back(ParseObject(Level + 1));
    else if (FToken.Kind == ttIdent && Object.Children.empty())
      Object.Properties.push_back(ParseProperty(Level));
    else
      Unexpected(Object.Children.empty() ? "a property name, 'object' or 'end'"
                                         : "'object' or 'end'");
  }
}

TFormProperty TParser::ParseProperty(int Level) {
  TFormProperty Property;
  Property.Line = FToken.Line;
  // A dotted name becomes a path: "Font.Size = 8" gives the parts Font and Size.
  Property.Path.push_back(ExpectIdent("a property name"));
  while (FToken.Is('.')) {
    Advance();
    Property.Path.push_back(ExpectIdent("a property name after '.'"));
  }
  if (!FToken.Is('='))
    Unexpected("'='");
  Advance();
  Property.Value = ParseValue(Level);
  return Property;
}

TFormValue TParser::ParseValue(int Level) {
  TFormValue Value;
  if (FToken.Kind == ttEnd)
    Unexpected("a value");
  // Kept for messages and taken before the value is parsed, because parsing moves FToken on. For a
  // set or a list it is just the opening bracket.
  Value.Token = FToken.Shown();
  switch (FToken.Kind) {
    case ttInteger:
      Value.Kind = TFormValue::fvInteger;
      Value.Integer = FToken.Integer;
      Advance();
      break;
    case ttIdent:
      // A keyword here means that the value was left out. Taken as an identifier, 'end' would be
      // swallowed and the error would surface at some later block.
      if (FToken.IsKeyword("object") || FToken.IsKeyword("end") || FToken.IsKeyword("item"))
        Unexpected("a value");
      Value.Kind = TFormValue::fvIdent;
      Value.Text = ExpectIdent("a value");
      break;
    case ttString:
      Value.Kind = TFormValue::fvString;
      Value.Text = ParseString();
      break;
    default:
      if (FToken.Is('['))
        ParseSet(Value);
      else if (FToken.Is('('))
        ParseStrings(Value);
      else if (FToken.Is('<'))
        ParseCollection(Value, Level + 1);
      else
        Unexpected("a value");
  }
  return Value;
}

std::string TParser::ParseString() {
  std::string Text = std::move(FToken.Text);
  Advance();
  // Joining with '+' works across line breaks, which is how a long string is spread over several
  // lines.
  while (FToken.Is('+')) {
    Advance();
    if (FToken.Kind != ttString)
      Unexpected("a string after '+'");
    Text += FToken.Text;
    Advance();
  }
  return Text;
}

void TParser::ParseSet(TFormValue& Value) {
  Value.Kind = TFormValue::fvSet;
  const int Line = FToken.Line;
  Advance();
  // The empty set is handled before the loop, so that inside it an element must follow each comma
  // and "[a, ]" is an error.
  if (FToken.Is(']')) {
    Advance();
    return;
  }
  for (;;) {
    if (FToken.Kind == ttEnd)
      ThrowReadError(Line, "Unterminated set");
    Value.Elements.push_back(ExpectIdent("a set element"));
    if (FToken.Is(']')) {
      Advance();
      return;
    }
    if (FToken.Kind == ttEnd)
      ThrowReadError(Line, "Unterminated set");
    if (!FToken.Is(','))
      Unexpected("',' or ']'");
    Advance();
  }
}

void TParser::ParseStrings(TFormValue& Value) {
  Value.Kind = TFormValue::fvStrings;
  const int Line = FToken.Line;
  Advance();
  for (;;) {
    if (FToken.Kind == ttEnd)
      ThrowReadError(Line, "Unterminated string list");
    if (FToken.Is(')')) {
      Advance();
      return;
    }
    if (FToken.Kind != ttString)
      Unexpected("a string or ')'");
    // Elements are separated by blanks alone, and '+' binds tighter: ('a' + 'b' 'c') gives the two
    // elements ab and c.
    Value.Elements.push_back(ParseString());
  }
}

void TParser::ParseCollection(TFormValue& Value, int Level) {
  // A collection takes a level of its own because its items can hold further collections, which
  // recurse through ParseProperty.
  CheckLevel(Level);
  Value.Kind = TFormValue::fvCollection;
  const int Line = FToken.Line;
  Advance();
  for (;;) {
    if (FToken.Kind == ttEnd)
      ThrowReadError(Line, "Unterminated collection");
    if (FToken.Is('>')) {
      Advance();
      return;
    }
    if (!FToken.IsKeyword("item"))
      Unexpected("'item' or '>'");
    Value.Items.push_back(ParseItem(Level));
  }
}

TFormItem TParser::ParseItem(int Level) {
  TFormItem Item;
  Item.Line = FToken.Line;
  Advance();
  for (;;) {
    if (FToken.Kind == ttEnd)
      ThrowReadError(Item.Line, "Unterminated item");
    if (FToken.IsKeyword("end")) {
      Advance();
      return Item;
    }
    if (FToken.Kind != ttIdent)
      Unexpected("a property name or 'end'");
    Item.Properties.push_back(ParseProperty(Level));
  }
}

}  // namespace

// The tokens are views into Text, so it must stay alive and unchanged during the call.
TFormObject ParseFormDefinition(std::string_view Text) {
  return TParser(Text).ParseDefinition();
}

}  // namespace zorv
