/*
 * Looks up names, values and published members in class and enumeration descriptions, and keeps
 * the shared map from class names to descriptions. Member searches start at the class asked and
 * climb the Parent chain. Registrations made by static objects only queue functions; FindClass
 * runs the queued functions, fills the map and then searches it.
 */
#include "platform/core/TypInfo.h"

#include <algorithm>
#include <map>

namespace zorv {

const TIdentMap BooleanIdents{"Boolean", {{0, "False"}, {1, "True"}}};

// Scans in table order, so when two names share a value the first entry wins.
std::optional<std::string_view> TIdentMap::NameOf(int64_t Value) const {
  for (const auto& [EntryValue, EntryName] : Entries)
    if (EntryValue == Value)
      return EntryName;
  return std::nullopt;
}

std::optional<int64_t> TIdentMap::ValueOf(std::string_view Name) const {
  for (const auto& [EntryValue, EntryName] : Entries)
    if (EntryName == Name)
      return EntryValue;
  return std::nullopt;
}

// Starts from the first entry, not from 0, so a table holding 5 and 9 gives 5; an empty table
// gives 0.
int64_t TIdentMap::MinValue() const {
  int64_t Result = Entries.empty() ? 0 : Entries.front().first;
  for (const auto& Entry : Entries)
    Result = std::min(Result, Entry.first);
  return Result;
}

int64_t TIdentMap::MaxValue() const {
  int64_t Result = Entries.empty() ? 0 : Entries.front().first;
  for (const auto& Entry : Entries)
    Result = std::max(Result, Entry.first);
  return Result;
}

// A class counts as inheriting from itself. Descriptions are compared by address, so two objects
// describing the same class would not match.
bool TClassInfo::InheritsFrom(const TClassInfo& Other) const {
  for (const TClassInfo* Class = this; Class; Class = Class->Parent)
    if (Class == &Other)
      return true;
  return false;
}

// The pointers lead into the Properties vectors, so changing one of those vectors can leave them
// dangling. A name redeclared in a derived class appears twice here, while FindProperty returns
// the derived one.
std::vector<const TPropInfo*> TClassInfo::AllProperties() const {
  std::vector<const TPropInfo*> Result;
  if (Parent)
    Result = Parent->AllProperties();
  for (const TPropInfo& Prop : Properties)
    Result.push_back(&Prop);
  return Result;
}

const TPropInfo* TClassInfo::FindProperty(std::string_view PropName) const {
  for (const TClassInfo* Class = this; Class; Class = Class->Parent)
    for (const TPropInfo& Prop : Class->Properties)
      if (Prop.Name == PropName)
        return &Prop;
  return nullptr;
}

const TPublishedMethod* TClassInfo::FindMethod(std::string_view MethodName) const {
  for (const TClassInfo* Class = this; Class; Class = Class->Parent)
    for (const TPublishedMethod& Method : Class->Methods)
      if (Method.Name == MethodName)
        return &Method;
  return nullptr;
}

const TPublishedField* TClassInfo::FindField(std::string_view FieldName) const {
  for (const TClassInfo* Class = this; Class; Class = Class->Parent)
    for (const TPublishedField& Field : Class->Fields)
      if (Field.Name == FieldName)
        return &Field;
  return nullptr;
}

namespace {

std::map<std::string, const TClassInfo*, std::less<>>& ClassRegistry() {
  // Built on first call, so it is ready even during another file's static initialisation.
  static std::map<std::string, const TClassInfo*, std::less<>> Registry;
  return Registry;
}

// The classes registered while the program starts, whose descriptions are not yet asked for.
std::vector<const TClassInfo& (*)()>& PendingRegistrations() {
  static std::vector<const TClassInfo& (*)()> Pending;
  return Pending;
}

}  // namespace

// Keeps the address of Class, which must outlive its use through the map; a later class of the
// same name replaces it.
void RegisterClass(const TClassInfo& Class) {
  ClassRegistry()[std::string(Class.Name)] = &Class;
}

TClassRegistration::TClassRegistration(
    std::initializer_list<const TClassInfo& (*)()> StaticClassInfos) {
  PendingRegistrations().insert(PendingRegistrations().end(), StaticClassInfos);
}

const TClassInfo* FindClass(std::string_view Name) {
  auto& Pending = PendingRegistrations();
  for (const auto StaticClassInfo : Pending)
    RegisterClass(StaticClassInfo());
  // Each function runs once; registrations queued later are picked up by the next FindClass.
  Pending.clear();
  auto& Registry = ClassRegistry();
  auto It = Registry.find(Name);
  return It == Registry.end() ? nullptr : It->second;
}

}  // namespace zorv
