/*
 * Turns a live component tree into the text of a form definition. Write starts at the root,
 * WriteObject recurses into the components that belong in its block, and WriteProperties passes
 * stored properties to WriteProperty, which skips defaults and picks a text form by kind.
 * Sub-objects and collections lead back to WriteProperties with a new TScope, which carries
 * indent, nesting counts and name prefix downwards. Finished lines collect in FText, and an
 * EWriteError on the way discards them with the writer.
 */
#include "platform/core/FormWriter.h"

#include <optional>
#include <set>
#include <string_view>

#include "platform/core/Collection.h"
#include "platform/core/Component.h"
#include "platform/core/Exceptions.h"
#include "platform/core/SysUtils.h"
#include "platform/core/TypInfo.h"
#include "platform/core/private/FormParser.h"
#include "platform/core/private/Utf8.h"

namespace zorv {

namespace {

// Printable ASCII goes between quotes; everything else is written as #nnn by code point.
std::optional<std::string> QuoteString(std::string_view Value) {
  // Without this an empty value would yield no text at all, since the loop opens a quote only when
  // it meets a printable character.
  if (Value.empty())
    return "''";
  std::string Result;
  bool InQuotes = false;
  for (size_t Pos = 0; Pos < Value.size();) {
    const auto Code = DecodeUtf8(Value, Pos);
    if (!Code)
      return std::nullopt;
    const bool Printable = *Code >= 0x20 && *Code < 0x7F;
    // Quotes open and close only where printable and coded characters meet: It's followed by a
    // line feed becomes 'It''s'#10, with the quote closed before the code and the inner quote
    // doubled.
    if (Printable != InQuotes) {
      Result += '\'';
      InQuotes = Printable;
    }
    if (!Printable)
      Result += "#" + IntToStr(*Code);
    else if (*Code == '\'')
      Result += "''";
    else
      Result += static_cast<char>(*Code);
  }
  if (InQuotes)
    Result += '\'';
  return Result;
}

// Whether a property's value equals its declared default. Handlers have no default to match.
bool IsDefault(const TPropInfo& Prop, const TValue& Value) {
  // A default held as another variant alternative than the value never matches, which also lets
  // the std::get calls below read Prop.Default without throwing.
  if (!Prop.Default || Prop.Default->index() != Value.index())
    return false;
  if (const auto* Ordinal = std::get_if<int64_t>(&Value))
    return *Ordinal == std::get<int64_t>(*Prop.Default);
  if (const auto* Object = std::get_if<TPersistent*>(&Value))
    return *Object == std::get<TPersistent*>(*Prop.Default);
  // Strings and string lists end here too; WriteProperty and WriteStrings drop the empty ones
  // themselves.
  return false;
}

// Where a definition is being written: the indent of its lines, how deeply objects and
// collections nest, how many sub-objects the prefix of property names passes through and, for
// messages, the component it belongs to.
struct TScope {
  int Indent = 0;
  int Level = 1;
  int PathDepth = 0;
  // Either empty or ending in a dot, so it can be put straight before a property name: "Font." and
  // "Size" give "Font.Size".
  std::string Prefix;
  std::string Component;
};

class TFormWriter {
 public:
  explicit TFormWriter(const TComponent& Root) : FRoot(Root) {}
  std::string Write();

 private:
  // The component whose block holds Component's: its parent when that is another component of
  // the root, otherwise the root.
  const TComponent* BlockOf(const TComponent& Component) const;
  void WriteObject(const TComponent& Component, int Indent, int Level);
  void WriteProperties(const TPersistent& Instance, const TScope& Scope);
  void WriteProperty(const TPersistent& Instance, const TPropInfo& Prop, const TScope& Scope);
  void WriteSubObject(TPersistent* Object, const std::string& Name, const TScope& Scope);
  void WriteCollection(const TCollection& Collection, const std::string& Name, const TScope& Scope);
  void WriteStrings(const std::vector<std::string>& Strings, const std::string& Name,
                    const TScope& Scope);
  std::string OrdinalText(const TPropInfo& Prop, int64_t Value) const;
  std::string SetText(const TPropInfo& Prop, int64_t Bits, const std::string& Where) const;
  std::string StringText(std::string_view Value, const std::string& Where) const;
  std::string ReferenceText(const TPersistent* Object, const std::string& Where) const;
  void CheckLevel(int Level, const std::string& Where) const;
  void Line(int Indent, const std::string& Text);

  const TComponent& FRoot;
  std::set<const TComponent*> FWritten;
  std::string FText;
};

std::string TFormWriter::Write() {
  WriteObject(FRoot, 0, 1);
  for (int I = 0; I < FRoot.GetComponentCount(); ++I) {
    const TComponent* Component = FRoot.GetComponents(I);
    // With A the parent of B and B the parent of A, each belongs to the other's block, so the walk
    // from the root meets neither and they would vanish from the text without an error.
    if (!FWritten.contains(Component))
      throw EWriteError("Component " + Component->GetName() +
                        " cannot be written: its parent components form a cycle");
  }
  return FText;
}

const TComponent* TFormWriter::BlockOf(const TComponent& Component) const {
  // A parent owned by something other than the root gets no block in this text, so its child falls
  // back to the root's block instead of being lost.
  const TComponent* Parent = Component.GetParentComponent();
  if (Parent && Parent != &FRoot && Parent->GetOwner() == &FRoot)
    return Parent;
  return &FRoot;
}

void TFormWriter::WriteObject(const TComponent& Component, int Indent, int Level) {
  const std::string& Name = Component.GetName();
  const std::string ClassName(Component.ClassName());
  CheckLevel(Level, "object " + Name);
  FWritten.insert(&Component);
  Line(Indent, "object " + (Name.empty() ? ClassName : Name + ": " + ClassName));
  WriteProperties(Component, {Indent + 1, Level, 0, "", Name.empty() ? ClassName : Name});
  // Scans the root's whole flat list for each object, which keeps siblings in list order. A
  // component has a single block, so the recursion ends even when parents form a cycle.
  for (int I = 0; I < FRoot.GetComponentCount(); ++I) {
    const TComponent* Child = FRoot.GetComponents(I);
    if (BlockOf(*Child) == &Component)
      WriteObject(*Child, Indent + 1, Level + 1);
  }
  Line(Indent, "end");
}

void TFormWriter::WriteProperties(const TPersistent& Instance, const TScope& Scope) {
  for (const TPropInfo* Prop : Instance.ClassInfo().AllProperties())
    if (Prop->IsStored(Instance))
      WriteProperty(Instance, *Prop, Scope);
}

void TFormWriter::WriteProperty(const TPersistent& Instance, const TPropInfo& Prop,
                                const TScope& Scope) {
  const TValue Value = Prop.Get(Instance);
  if (IsDefault(Prop, Value))
    return;
  const std::string Name = Scope.Prefix + std::string(Prop.Name);
  const std::string Where = "property " + Name + " of " + Scope.Component;
  std::string Text;
  switch (Prop.Kind) {
    case tkInteger:
    case tkEnumeration:
      Text = OrdinalText(Prop, std::get<int64_t>(Value));
      break;
    case tkSet:
      Text = SetText(Prop, std::get<int64_t>(Value), Where);
      break;
    case tkString:
      if (std::get<std::string>(Value).empty())
        return;
      Text = StringText(std::get<std::string>(Value), Where);
      break;
    case tkStrings:
      WriteStrings(std::get<std::vector<std::string>>(Value), Name, Scope);
      return;
    case tkClass:
      if (!Prop.IsReference) {
        WriteSubObject(std::get<TPersistent*>(Value), Name, Scope);
        return;
      }
      if (!std::get<TPersistent*>(Value))
        return;
      Text = ReferenceText(std::get<TPersistent*>(Value), Where);
      break;
    case tkMethod:
      // A handler bound only in code has no name under which the reader could find it.
      if (!std::holds_alternative<TMethodValue>(Value) ||
          std::get<TMethodValue>(Value).Name.empty())
        return;
      Text = std::get<TMethodValue>(Value).Name;
      break;
  }
  // Reached only by kinds whose value fits on one line; string lists, collections and sub-objects
  // have written their own lines and returned.
  Line(Scope.Indent, Name + " = " + Text);
}

void TFormWriter::WriteSubObject(TPersistent* Object, const std::string& Name,
                                 const TScope& Scope) {
  if (!Object)
    return;
  const std::string Where = "property " + Name + " of " + Scope.Component;
  if (const auto* Collection = dynamic_cast<const TCollection*>(Object)) {
    if (Collection->GetCount() > 0) {
      CheckLevel(Scope.Level + 1, Where);
      WriteCollection(*Collection, Name, Scope);
    }
    return;
  }
  // The reader walks a dotted name without recursing, but a sub-object that leads back to
  // one already on the path would make the writer recurse forever.
  CheckLevel(Scope.PathDepth + 1, Where);
  // Indent and Level stay as they are because the dotted names are lines of the same block. Name
  // already holds the outer prefix, so paths grow as A.B.C.
  WriteProperties(*Object,
                  {Scope.Indent, Scope.Level, Scope.PathDepth + 1, Name + ".", Scope.Component});
}

void TFormWriter::WriteCollection(const TCollection& Collection, const std::string& Name,
                                  const TScope& Scope) {
  // Needs at least one item, which WriteSubObject ensures: the closing bracket is part of the last
  // item's end line, so an empty collection would be left open.
  Line(Scope.Indent, Name + " = <");
  for (int I = 0; I < Collection.GetCount(); ++I) {
    Line(Scope.Indent + 1, "item");
    // Names inside an item are relative to it, hence the empty prefix. The label for messages
    // extends the outer one: item 0 of Columns in Grid1 is Grid1.Columns[0].
    WriteProperties(*Collection.GetItem(I),
                    {Scope.Indent + 2, Scope.Level + 1, 0, "",
                     Format("%s.%s[%d]", {Scope.Component, Name, int64_t{I}})});
    Line(Scope.Indent + 1, I + 1 == Collection.GetCount() ? "end>" : "end");
  }
}

void TFormWriter::WriteStrings(const std::vector<std::string>& Strings, const std::string& Name,
                               const TScope& Scope) {
  // The closing parenthesis shares the line of the last string, so an empty list has nowhere to
  // put one and is left out.
  if (Strings.empty())
    return;
  Line(Scope.Indent, Name + " = (");
  const std::string Where = "property " + Name + " of " + Scope.Component;
  for (size_t I = 0; I < Strings.size(); ++I)
    Line(Scope.Indent + 1, StringText(Strings[I], Where) + (I + 1 == Strings.size() ? ")" : ""));
}

std::string TFormWriter::OrdinalText(const TPropInfo& Prop, int64_t Value) const {
  if (Prop.Idents)
    if (const auto Name = Prop.Idents->NameOf(Value))
      return std::string(*Name);
  return IntToStr(Value);
}

std::string TFormWriter::SetText(const TPropInfo& Prop, int64_t Bits,
                                 const std::string& Where) const {
  std::string Text;
  // Bit n stands for ordinal n, so names come out in ascending order: 5 has bits 0 and 2 set and
  // gives the names of elements 0 and 2. With no bits set the result is [].
  for (int Ordinal = 0; Ordinal < 64; ++Ordinal) {
    if (!((static_cast<uint64_t>(Bits) >> Ordinal) & 1))
      continue;
    const auto Name = Prop.Idents ? Prop.Idents->NameOf(Ordinal) : std::nullopt;
    if (!Name)
      throw EWriteError(
          Format("The %s holds element %d, which has no name", {Where, int64_t{Ordinal}}));
    Text += (Text.empty() ? "" : ", ") + std::string(*Name);
  }
  return "[" + Text + "]";
}

std::string TFormWriter::StringText(std::string_view Value, const std::string& Where) const {
  const auto Quoted = QuoteString(Value);
  if (!Quoted)
    throw EWriteError("The " + Where + " is not valid UTF-8");
  return *Quoted;
}

std::string TFormWriter::ReferenceText(const TPersistent* Object, const std::string& Where) const {
  const auto* Component = dynamic_cast<const TComponent*>(Object);
  // What passes is the root or owned by it, so Component is not null from here on; an object that
  // is no component fails the cast and is refused.
  if (Component != &FRoot && (!Component || Component->GetOwner() != &FRoot))
    throw EWriteError("The " + Where + " refers to " +
                      (Component ? Component->GetName() : std::string("an object")) +
                      ", which is neither the root nor owned by it");
  if (Component->GetName().empty())
    throw EWriteError("The " + Where + " refers to a component without a name");
  return Component->GetName();
}

void TFormWriter::CheckLevel(int Level, const std::string& Where) const {
  // Equality passes, so MaxFormNesting is the deepest level still written. The same bound serves
  // Level and PathDepth, which callers count separately.
  if (Level > MaxFormNesting)
    throw EWriteError(
        Format("Nesting deeper than %d levels at %s", {int64_t{MaxFormNesting}, Where}));
}

void TFormWriter::Line(int Indent, const std::string& Text) {
  FText.append(2 * static_cast<size_t>(Indent), ' ');
  FText += Text;
  FText += '\n';
}

}  // namespace

std::string WriteComponentDefinition(const TComponent& Root) {
  return TFormWriter(Root).Write();
}

}  // namespace zorv
