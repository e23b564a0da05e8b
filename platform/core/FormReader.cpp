/*
 * Builds live components from a form definition by parsing the text to a tree and letting a
 * TFormReader apply it to a root component. Reading goes in passes: properties are set and
 * children created in the order of the text while component references are queued, then the
 * references are resolved, the root's published fields are pointed at the children, and Loaded is
 * called. References and fields wait because they may name components that come later in the text.
 * The reader keeps a list of what it created, so that a failure in any pass can delete it again.
 */
#include "platform/core/FormReader.h"

#include <algorithm>
#include <any>
#include <cctype>
#include <set>
#include <string>
#include <vector>

#include "platform/core/Collection.h"
#include "platform/core/Component.h"
#include "platform/core/Exceptions.h"
#include "platform/core/SysUtils.h"
#include "platform/core/TypInfo.h"
#include "platform/core/private/FormParser.h"

namespace zorv {

namespace {

// Joins the first Count parts, so that a message can name just the part of a path that failed: for
// Font.Color.X a Count of 2 gives Font.Color. Path needs at least one part, and Count must not
// exceed its size.
std::string JoinPath(const std::vector<std::string>& Path, size_t Count) {
  std::string Joined = Path.front();
  for (size_t I = 1; I < Count; ++I)
    Joined += "." + Path[I];
  return Joined;
}

// A component as messages name it: by its name, or by its class when it has none.
std::string Label(const TComponent& Component) {
  return Component.GetName().empty() ? std::string(Component.ClassName()) : Component.GetName();
}

std::string Quoted(std::string_view Name) {
  return "'" + std::string(Name) + "'";
}

// Runs Action and turns any error it raises, other than a reading error already carrying its
// line, into a reading error on Line that keeps the original message after Context.
template <class F>
void Guard(int Line, const std::string& Context, F&& Action) {
  try {
    Action();
  } catch (const EReadError&) {
    // Guards nest, as when a property of a collection item is read inside the guard of the
    // collection property. The innermost one therefore decides the line and the context, and the
    // outer ones add nothing.
    throw;
  } catch (const std::exception& E) {
    ThrowReadError(Line, Context + E.what());
  }
}

const TClassInfo& RegisteredClass(const std::string& Name, int Line) {
  const TClassInfo* Class = FindClass(Name);
  if (!Class)
    ThrowReadError(Line, "Class " + Name + " not found");
  return *Class;
}

// Once this returns, the caller must see to it that the component is deleted if a later step
// fails: ReadChild records it in FCreated, and ReadComponentDefinition deletes its root itself.
TComponent* CreateComponent(const TClassInfo& Class, TComponent* Owner, int Line) {
  const std::string Name(Class.Name);
  // The class is checked before it is created: a creator casts its owner to what it expects.
  if (!Class.InheritsFrom(TComponent::StaticClassInfo()))
    ThrowReadError(Line, "Class " + Name + " is not a component");
  if (!Class.Create)
    ThrowReadError(Line, "Class " + Name + " cannot be created");
  TPersistent* Created = nullptr;
  Guard(Line, "Error creating " + Name + ": ", [&] { Created = Class.Create(Owner); });
  // A creator that returns null is treated like a class without one, so callers can use the result
  // without a test.
  if (!Created)
    ThrowReadError(Line, "Class " + Name + " cannot be created");
  // The cast is valid because the InheritsFrom test above has shown that the class is a component.
  return static_cast<TComponent*>(Created);
}

// Gives nothing both for a property without a table of identifiers and for a name that the table
// lacks, so callers that need to tell these apart must look at Prop.Idents.
std::optional<int64_t> IdentValue(const TPropInfo& Prop, const std::string& Name) {
  return Prop.Idents ? Prop.Idents->ValueOf(Name) : std::nullopt;
}

std::string IdentTypeName(const TPropInfo& Prop) {
  return Prop.Idents ? std::string(Prop.Idents->TypeName) : std::string("the type");
}

std::string ExpectedValue(const TPropInfo& Prop) {
  switch (Prop.Kind) {
    case tkInteger:
      return "an integer";
    case tkEnumeration:
      return "a value of " + IdentTypeName(Prop);
    case tkSet:
      return "a set";
    case tkString:
      return "a string";
    case tkStrings:
      return "a string list";
    case tkClass:
      return Prop.IsReference ? "a component name" : "a collection";
    case tkMethod:
      return "an event handler name";
  }
  return {};
}

}  // namespace

// Applies a parsed definition to a root and the components it creates. A friend of
// TComponent: it marks what it reads with csLoading and csReading.
class TFormReader {
 public:
  explicit TFormReader(TComponent& Root) : FRoot(Root) {}
  // Reads Definition into the root; on failure deletes what it created before rethrowing.
  void Read(const TFormObject& Definition);

 private:
  struct TCreated {
    TComponent* Component;
    // The line where the object begins, used to report an error that its Loaded raises long after
    // the text was read.
    int Line;
  };
  // A property set once every component exists, since a reference may name a later one.
  struct TReference {
    // Held as a plain pointer until ResolveReferences runs, so the object must not be deleted in
    // between.
    TPersistent* Instance;
    const TPropInfo* Prop;
    std::string Where;
    std::string Name;
    int Line;
  };
  // A property being read: the object that has it, its description and its name for messages.
  struct TTarget {
    TPersistent* Instance;
    const TPropInfo* Prop;
    std::string Where;
  };

  void SetReading(TComponent& Component, bool Value);
  void ReadBody(TComponent& Instance, const TFormObject& Definition);
  void ReadChild(TComponent& Parent, const TFormObject& Definition);
  void ReadProperty(TPersistent& Instance, const TFormProperty& Property);
  TTarget FindTarget(TPersistent& Instance, const TFormProperty& Property) const;
  void ReadValue(const TTarget& Target, const TFormProperty& Property);
  int64_t OrdinalValue(const TTarget& Target, const TFormProperty& Property) const;
  int64_t SetValue(const TTarget& Target, const TFormProperty& Property) const;
  std::any HandlerValue(const TTarget& Target, const TFormProperty& Property) const;
  void ReadCollection(TCollection& Collection, const TTarget& Target,
                      const TFormProperty& Property);
  [[noreturn]] void WrongType(const TTarget& Target, const TFormProperty& Property) const;
  void ResolveReferences();
  // Points the root's published fields at the created components of the same name, or back
  // at nothing when the read is abandoned.
  void PointFields(bool Clear);
  // Ends reading and calls Loaded on the created components in creation order, then the root.
  void Finish(int RootLine);
  void Abandon() noexcept;

  TComponent& FRoot;
  std::vector<TCreated> FCreated;
  std::vector<TReference> FReferences;
  // Collections already read: reading one twice would delete items that pending references
  // still point at.
  std::set<const TCollection*> FCollectionsRead;
  // Tells Abandon whether the root's fields may point at components that are about to be deleted.
  bool FFieldsAssigned = false;
};

void TFormReader::Read(const TFormObject& Definition) {
  SetReading(FRoot, true);
  try {
    // The name is set before anything else, so that ResolveReferences can match references to the
    // root by it. A definition without a name leaves the root's own name alone.
    if (!Definition.Name.empty())
      Guard(Definition.Line, "", [&] { FRoot.SetName(Definition.Name); });
    ReadBody(FRoot, Definition);
    ResolveReferences();
    // Raised before PointFields starts, so that a failure partway through it, or later in Finish,
    // still gets the fields cleared.
    FFieldsAssigned = true;
    PointFields(false);
    Finish(Definition.Line);
  } catch (...) {
    // Catches everything, including errors that Guard does not convert because they are not
    // derived from std::exception.
    Abandon();
    throw;
  }
}

void TFormReader::SetReading(TComponent& Component, bool Value) {
  Component.SetComponentStateFlag(csLoading, Value);
  Component.SetComponentStateFlag(csReading, Value);
}

// Works depth first: an object has all its own properties, apart from references, before its first
// child is created, and a child is read to its end before the next one begins.
void TFormReader::ReadBody(TComponent& Instance, const TFormObject& Definition) {
  for (const TFormProperty& Property : Definition.Properties)
    ReadProperty(Instance, Property);
  for (const TFormObject& Child : Definition.Children)
    ReadChild(Instance, Child);
}

void TFormReader::ReadChild(TComponent& Parent, const TFormObject& Definition) {
  const TClassInfo& Class = RegisteredClass(Definition.ClassName, Definition.Line);
  // The root owns every child however deep it is nested, while Parent is only its container.
  // ResolveReferences depends on this, since it asks the root alone for a component by name.
  TComponent* Child = CreateComponent(Class, &FRoot, Definition.Line);
  // Recorded at once, so that a failure in naming, placing or reading the child deletes it along
  // with the others.
  FCreated.push_back({Child, Definition.Line});
  SetReading(*Child, true);
  if (!Definition.Name.empty())
    Guard(Definition.Line, "", [&] { Child->SetName(Definition.Name); });
  // Every child is placed in the object whose block holds it, the root included.
  Guard(Definition.Line, "Error placing " + Label(*Child) + ": ",
        [&] { Child->SetParentComponent(&Parent); });
  // Comes last, so that property setters run on a child that already has its name and its parent.
  ReadBody(*Child, Definition);
}

void TFormReader::ReadProperty(TPersistent& Instance, const TFormProperty& Property) {
  const std::string Where = "property " + JoinPath(Property.Path, Property.Path.size()) +
                            " of class " + std::string(Instance.ClassName());
  // FindTarget runs inside the guard too, because it calls property getters, and an error raised
  // there needs a line as well.
  Guard(Property.Line, "Error setting " + Where + ": ",
        [&] { ReadValue(FindTarget(Instance, Property), Property); });
}

TFormReader::TTarget TFormReader::FindTarget(TPersistent& Instance,
                                             const TFormProperty& Property) const {
  const auto& Path = Property.Path;
  const std::string ClassName(Instance.ClassName());
  TPersistent* Owner = &Instance;
  // Walks the path one object at a time. For Font.Color the first round finds Font on Instance and
  // steps into its object, and the second finds Color there and returns it with Font's object as
  // the owner. Where always names the class of the starting instance, not of the sub-object.
  for (size_t I = 0;; ++I) {
    const TPropInfo* Prop = Owner->ClassInfo().FindProperty(Path[I]);
    const std::string Where = "property " + JoinPath(Path, I + 1) + " of class " + ClassName;
    if (!Prop)
      ThrowReadError(Property.Line, "Unknown " + Where);
    if (I + 1 == Path.size())
      return {Owner, Prop, Where};
    // A reference is not stepped into: it leads to another component rather than to a part of this
    // one, and those given in this definition are not set before ResolveReferences.
    if (Prop->Kind != tkClass || Prop->IsReference)
      ThrowReadError(Property.Line, "The " + Where + " has no sub-properties");
    Owner = std::get<TPersistent*>(Prop->Get(*Owner));
    if (!Owner)
      ThrowReadError(Property.Line, "The " + Where + " has no object");
  }
}

void TFormReader::ReadValue(const TTarget& Target, const TFormProperty& Property) {
  const TPropInfo& Prop = *Target.Prop;
  const TFormValue& Value = Property.Value;
  // Handled before the test for a setter, because such an object is filled in place and never
  // replaced, so the property needs no setter.
  if (Prop.Kind == tkClass && !Prop.IsReference) {
    auto* Collection =
        dynamic_cast<TCollection*>(std::get<TPersistent*>(Prop.Get(*Target.Instance)));
    if (!Collection)
      ThrowReadError(Property.Line, "Cannot assign " + Value.Token + " to the " + Target.Where +
                                        ": it is an object, whose properties are set with '.'");
    if (Value.Kind != TFormValue::fvCollection)
      WrongType(Target, Property);
    ReadCollection(*Collection, Target, Property);
    return;
  }
  if (!Prop.Set)
    ThrowReadError(Property.Line, "The " + Target.Where + " cannot be written");
  TPersistent& Instance = *Target.Instance;
  switch (Prop.Kind) {
    case tkInteger:
    case tkEnumeration:
      Prop.Set(Instance, OrdinalValue(Target, Property));
      return;
    case tkSet:
      Prop.Set(Instance, SetValue(Target, Property));
      return;
    case tkString:
      if (Value.Kind != TFormValue::fvString)
        WrongType(Target, Property);
      Prop.Set(Instance, Value.Text);
      return;
    case tkStrings:
      if (Value.Kind != TFormValue::fvStrings)
        WrongType(Target, Property);
      Prop.Set(Instance, Value.Elements);
      return;
    case tkClass:
      if (Value.Kind != TFormValue::fvIdent)
        WrongType(Target, Property);
      // Only queued here. Whether the component exists and fits is checked in ResolveReferences,
      // using the line and description saved with it.
      FReferences.push_back({&Instance, &Prop, Target.Where, Value.Text, Property.Line});
      return;
    case tkMethod:
      // The setter casts the binding to the event's own type, which fails for a handler of
      // another signature.
      try {
        Prop.Set(Instance, TMethodValue{Value.Text, HandlerValue(Target, Property)});
      } catch (const std::bad_any_cast&) {
        ThrowReadError(Property.Line, "Handler " + Value.Token + " does not fit the " +
                                          Target.Where + ": its parameters differ");
      }
      return;
  }
}

int64_t TFormReader::OrdinalValue(const TTarget& Target, const TFormProperty& Property) const {
  const TPropInfo& Prop = *Target.Prop;
  const TFormValue& Value = Property.Value;
  int64_t Result = Value.Integer;
  // Names and numbers are both accepted wherever the property has identifiers, whether it is an
  // integer or an enumeration. Without a table an identifier ends in the type error below.
  if (Value.Kind == TFormValue::fvIdent && Prop.Idents) {
    const auto Found = IdentValue(Prop, Value.Text);
    if (!Found)
      ThrowReadError(Property.Line, Value.Token + " is not a value of " + IdentTypeName(Prop) +
                                        " (" + Target.Where + ")");
    Result = *Found;
  } else if (Value.Kind != TFormValue::fvInteger) {
    WrongType(Target, Property);
  }
  // Applies to values found by name as well as to numbers, so the setter only ever receives a
  // value from MinValue to MaxValue.
  if (Result < Prop.MinValue || Result > Prop.MaxValue)
    ThrowReadError(Property.Line, Format("Value %d is out of range for the %s (%d..%d)",
                                         {Result, Target.Where, Prop.MinValue, Prop.MaxValue}));
  return Result;
}

int64_t TFormReader::SetValue(const TTarget& Target, const TFormProperty& Property) const {
  const TFormValue& Value = Property.Value;
  if (Value.Kind != TFormValue::fvSet)
    WrongType(Target, Property);
  // Each element sets the bit of its ordinal, so ordinals 0 and 2 give 1 + 4 = 5. A repeated
  // element changes nothing, and an empty set gives 0.
  uint64_t Bits = 0;
  for (const std::string& Element : Value.Elements) {
    const auto Ordinal = IdentValue(*Target.Prop, Element);
    // Ordinals outside 0 to 63 have no bit in the 64-bit value, and shifting by them would be
    // undefined.
    if (!Ordinal || *Ordinal < 0 || *Ordinal > 63)
      ThrowReadError(Property.Line, Quoted(Element) + " is not an element of " +
                                        IdentTypeName(*Target.Prop) + " (" + Target.Where + ")");
    Bits |= uint64_t{1} << *Ordinal;
  }
  return static_cast<int64_t>(Bits);
}

std::any TFormReader::HandlerValue(const TTarget& Target, const TFormProperty& Property) const {
  const TFormValue& Value = Property.Value;
  if (Value.Kind != TFormValue::fvIdent)
    WrongType(Target, Property);
  // Handlers are looked up in the class of the root and bound to the root, even when the event
  // belongs to a child or to a collection item.
  const TPublishedMethod* Method = FRoot.ClassInfo().FindMethod(Value.Text);
  if (!Method)
    ThrowReadError(Property.Line, "Unknown handler " + Value.Token + " for the " + Target.Where +
                                      ": class " + std::string(FRoot.ClassName()) +
                                      " publishes no such method");
  return Method->Bind(FRoot);
}

void TFormReader::ReadCollection(TCollection& Collection, const TTarget& Target,
                                 const TFormProperty& Property) {
  // Collections are told apart by address, so one that is reached by two different property paths
  // is refused as well.
  if (!FCollectionsRead.insert(&Collection).second)
    ThrowReadError(Property.Line, "The " + Target.Where + " is given twice");
  Collection.BeginUpdate();
  try {
    // Items that the collection already had, such as ones added by a constructor, are replaced and
    // not appended to.
    Collection.Clear();
    for (const TFormItem& Item : Property.Value.Items) {
      TCollectionItem* Created = Collection.Add();
      // Going through ReadProperty lets an item hold whatever a component can, including
      // references, handlers and collections of its own.
      for (const TFormProperty& ItemProperty : Item.Properties)
        ReadProperty(*Created, ItemProperty);
    }
  } catch (...) {
    // Balances BeginUpdate on the failure path, so that the collection is not left in its updating
    // state.
    Collection.EndUpdate();
    throw;
  }
  Collection.EndUpdate();
}

void TFormReader::WrongType(const TTarget& Target, const TFormProperty& Property) const {
  ThrowReadError(Property.Line, "Wrong value type for the " + Target.Where + ": expected " +
                                    ExpectedValue(*Target.Prop) + ", found " +
                                    Property.Value.Token);
}

void TFormReader::ResolveReferences() {
  for (const TReference& Reference : FReferences) {
    // The root is compared first, so that a component can refer to the root itself by name.
    TComponent* Component =
        SameText(Reference.Name, FRoot.GetName()) ? &FRoot : FRoot.FindComponent(Reference.Name);
    if (!Component)
      ThrowReadError(Reference.Line, "Unresolved reference " + Quoted(Reference.Name) + " in the " +
                                         Reference.Where);
    // Checked before the setter runs, because the setter is given a plain TPersistent pointer that
    // says nothing of the class expected. A property without this check takes any component.
    if (Reference.Prop->AcceptsReference && !Reference.Prop->AcceptsReference(Component))
      ThrowReadError(Reference.Line, "Component " + Quoted(Reference.Name) + " of class " +
                                         std::string(Component->ClassName()) +
                                         " does not fit the " + Reference.Where);
    Guard(Reference.Line, "Error setting the " + Reference.Where + ": ", [&] {
      Reference.Prop->Set(*Reference.Instance, TValue(static_cast<TPersistent*>(Component)));
    });
  }
}

void TFormReader::PointFields(bool Clear) {
  for (const TCreated& Created : FCreated) {
    // A component without a name, or with a name for which the root publishes no field, is skipped
    // without an error.
    const std::string& Name = Created.Component->GetName();
    if (const TPublishedField* Field = Name.empty() ? nullptr : FRoot.ClassInfo().FindField(Name))
      Field->Assign(FRoot, Clear ? nullptr : Created.Component);
  }
}

void TFormReader::Finish(int RootLine) {
  // csReading is cleared on the root and on every created component before the first Loaded call,
  // so that a Loaded that touches another component does not find it still being read. csLoading
  // is not cleared here.
  FRoot.SetComponentStateFlag(csReading, false);
  for (const TCreated& Created : FCreated)
    Created.Component->SetComponentStateFlag(csReading, false);
  for (const TCreated& Created : FCreated)
    Guard(Created.Line, "Error loading " + Label(*Created.Component) + ": ",
          [&] { Created.Component->Loaded(); });
  Guard(RootLine, "Error loading " + Label(FRoot) + ": ", [&] { FRoot.Loaded(); });
}

void TFormReader::Abandon() noexcept {
  // Done before the deletions, because PointFields reads the name of each created component and so
  // needs them all alive.
  if (FFieldsAssigned)
    PointFields(true);
  // Deletes the newest first. A child is always created after the object that holds it, so it goes
  // before its container does.
  while (!FCreated.empty()) {
    delete FCreated.back().Component;
    FCreated.pop_back();
  }
  // The root itself is left to the caller, and properties already set on it keep their new values.
  SetReading(FRoot, false);
}

void ReadComponentDefinitionInto(TComponent& Root, std::string_view Text) {
  // The whole text is parsed before the root is touched, so a syntax error leaves the root as it
  // was.
  const TFormObject Definition = ParseFormDefinition(Text);
  // The class names must be equal, so a definition written for an ancestor or a descendant of the
  // root's class is refused.
  if (Definition.ClassName != Root.ClassName())
    ThrowReadError(Definition.Line, "Class " + Definition.ClassName +
                                        " does not match the root's class " +
                                        std::string(Root.ClassName()));
  TFormReader(Root).Read(Definition);
}

TComponent* ReadComponentDefinition(std::string_view Text, TComponent* Owner) {
  const TFormObject Definition = ParseFormDefinition(Text);
  TComponent* Root = CreateComponent(RegisteredClass(Definition.ClassName, Definition.Line), Owner,
                                     Definition.Line);
  try {
    TFormReader(*Root).Read(Definition);
  } catch (...) {
    // Read has already deleted the children it created, so only the root remains to be deleted
    // here.
    delete Root;
    throw;
  }
  return Root;
}

}  // namespace zorv
