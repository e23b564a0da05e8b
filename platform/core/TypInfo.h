#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "platform/ZorvPlatformExport.h"
#include "platform/core/Events.h"
#include "platform/core/Object.h"

namespace zorv {

class TPersistent;
class TComponent;

// Names of the values of an enumeration, or of the well-known values of an integer type such
// as colours. Each entry pairs a value with its identifier.
struct ZORV_PLATFORM_EXPORT TIdentMap {
  std::string_view TypeName;
  std::vector<std::pair<int64_t, std::string_view>> Entries;

  std::optional<std::string_view> NameOf(int64_t Value) const;
  std::optional<int64_t> ValueOf(std::string_view Name) const;
  int64_t MinValue() const;
  int64_t MaxValue() const;
};

extern ZORV_PLATFORM_EXPORT const TIdentMap BooleanIdents;

enum TTypeKind { tkInteger, tkEnumeration, tkSet, tkString, tkStrings, tkClass, tkMethod };

// A handler as a property value: its name and, once resolved against the root's published
// handlers, the bound event (a TEvent of the property's own signature) in Binding.
struct ZORV_PLATFORM_EXPORT TMethodValue {
  std::string Name;
  std::any Binding;
};

// The value of a published property: integers, enumerations, booleans and sets (as bits) are
// int64_t; strings std::string; string lists a vector; objects and references a pointer.
using TValue = std::variant<std::monostate, int64_t, std::string, std::vector<std::string>,
                            TPersistent*, TMethodValue>;

// One published property: its kind, its range, how to read and write it, when it is stored
// and its declared default.
struct ZORV_PLATFORM_EXPORT TPropInfo {
  std::string_view Name;
  TTypeKind Kind = tkInteger;
  int64_t MinValue = 0;
  int64_t MaxValue = 0;
  // Enumeration names, set element names, or identifiers of an integer type (may be null).
  const TIdentMap* Idents = nullptr;
  // For tkClass: true for a reference to another component, false for an owned sub-object
  // (a font, a collection) whose own properties are stored under this one.
  bool IsReference = false;
  // For references: accepts only components of the property's class.
  std::function<bool(TComponent*)> AcceptsReference;
  std::optional<TValue> Default;
  std::function<TValue(const TPersistent&)> Get;
  std::function<void(TPersistent&, const TValue&)> Set;  // empty for sub-objects
  std::function<bool(const TPersistent&)> Stored;        // empty: always stored

  bool IsStored(const TPersistent& Instance) const { return !Stored || Stored(Instance); }
};

// A handler of a root class that form definitions may name.
struct ZORV_PLATFORM_EXPORT TPublishedMethod {
  std::string_view Name;
  std::function<std::any(TPersistent& Root)> Bind;
};

// A field of a root class that the reader points at the component of the same name.
struct ZORV_PLATFORM_EXPORT TPublishedField {
  std::string_view Name;
  std::function<void(TPersistent& Root, TComponent* Component)> Assign;
};

// The description of a class: its name, base, how to create one, and what it publishes.
class ZORV_PLATFORM_EXPORT TClassInfo {
 public:
  std::string_view Name;
  const TClassInfo* Parent = nullptr;
  // Creates an instance owned by Owner (a component's owner, a collection item's collection);
  // empty for classes that are never created by name.
  std::function<TPersistent*(TPersistent* Owner)> Create = {};
  std::vector<TPropInfo> Properties = {};  // this class's own, in declaration order
  std::vector<TPublishedMethod> Methods = {};
  std::vector<TPublishedField> Fields = {};

  bool InheritsFrom(const TClassInfo& Other) const;
  // Every published property, the bases' first, in declaration order.
  std::vector<const TPropInfo*> AllProperties() const;
  const TPropInfo* FindProperty(std::string_view PropName) const;
  const TPublishedMethod* FindMethod(std::string_view MethodName) const;
  const TPublishedField* FindField(std::string_view FieldName) const;
};

// Classes that form definitions may create by name.
ZORV_PLATFORM_EXPORT void RegisterClass(const TClassInfo& Class);
ZORV_PLATFORM_EXPORT const TClassInfo* FindClass(std::string_view Name);

// How the classes that form definitions may name become known to FindClass. Each library lists
// all of its own in one table, in one file of its own,
//   extern "C" const zorv::TClassRegistration ZorvDataClasses{&TTable::StaticClassInfo, ...};
// whose name its CMake target hands to the linker as undefined (zorv_register_classes), so that
// every program linked with the library takes that file from the static archive and has the
// classes registered, even when its code never names them and only a definition it reads does.
// A program registers a class of its own with
//   REGISTER_CLASS(TStatusbarDemoWnd);
// The descriptions are asked for only at the first FindClass, never while statics of other
// files may still be unmade.
class ZORV_PLATFORM_EXPORT TClassRegistration {
 public:
  TClassRegistration(std::initializer_list<const TClassInfo& (*)()> StaticClassInfos);
};

#define REGISTER_CLASS(Class)                            \
  const ::zorv::TClassRegistration Class##Registration { \
    &Class::StaticClassInfo                              \
  }

namespace typinfo_detail {

template <class C, class Accessor>
decltype(auto) Read(Accessor A, const TPersistent& Instance) {
  const C& Object = static_cast<const C&>(Instance);
  if constexpr (std::is_member_object_pointer_v<Accessor>) {
    return (Object.*A);
  } else {
    return (Object.*A)();
  }
}

template <class C, class Accessor, class V>
void Write(Accessor A, TPersistent& Instance, V&& Value) {
  C& Object = static_cast<C&>(Instance);
  if constexpr (std::is_member_object_pointer_v<Accessor>) {
    Object.*A = std::forward<V>(Value);
  } else {
    (Object.*A)(std::forward<V>(Value));
  }
}

template <class C>
std::function<bool(const TPersistent&)> StoredBy(bool (C::*Predicate)() const) {
  if (!Predicate)
    return {};
  return [Predicate](const TPersistent& Instance) {
    return (static_cast<const C&>(Instance).*Predicate)();
  };
}

template <class C, class V, class Getter, class Setter>
TPropInfo Ordinal(std::string_view Name, TTypeKind Kind, Getter Get, Setter Set, int64_t Min,
                  int64_t Max, const TIdentMap* Idents, std::optional<V> Default,
                  bool (C::*Stored)() const) {
  TPropInfo P;
  P.Name = Name;
  P.Kind = Kind;
  P.MinValue = Min;
  P.MaxValue = Max;
  P.Idents = Idents;
  if (Default)
    P.Default = TValue(static_cast<int64_t>(*Default));
  P.Get = [Get](const TPersistent& I) { return TValue(static_cast<int64_t>(Read<C>(Get, I))); };
  P.Set = [Set](TPersistent& I, const TValue& V_) {
    Write<C>(Set, I, static_cast<V>(std::get<int64_t>(V_)));
  };
  P.Stored = StoredBy(Stored);
  return P;
}

}  // namespace typinfo_detail

// Property builders. Getter is a const member function or a data member; Setter a member
// function taking the value or a data member (for properties written straight to their field).

template <class C, class V, class Getter, class Setter>
TPropInfo IntegerProp(std::string_view Name, Getter Get, Setter Set, std::optional<V> Default,
                      bool (C::*Stored)() const = nullptr, const TIdentMap* Idents = nullptr) {
  return typinfo_detail::Ordinal<C, V>(Name, tkInteger, Get, Set, std::numeric_limits<V>::min(),
                                       std::numeric_limits<V>::max(), Idents, Default, Stored);
}

template <class C, class E, class Getter, class Setter>
TPropInfo EnumProp(std::string_view Name, Getter Get, Setter Set, const TIdentMap& Type,
                   std::optional<E> Default, bool (C::*Stored)() const = nullptr) {
  return typinfo_detail::Ordinal<C, E>(Name, tkEnumeration, Get, Set, Type.MinValue(),
                                       Type.MaxValue(), &Type, Default, Stored);
}

template <class C, class Getter, class Setter>
TPropInfo BoolProp(std::string_view Name, Getter Get, Setter Set, std::optional<bool> Default,
                   bool (C::*Stored)() const = nullptr) {
  return typinfo_detail::Ordinal<C, bool>(Name, tkEnumeration, Get, Set, 0, 1, &BooleanIdents,
                                          Default, Stored);
}

// A set property; S is a TSet whose bits are read and written through ToBits/FromBits.
template <class C, class S, class Getter, class Setter>
TPropInfo SetProp(std::string_view Name, Getter Get, Setter Set, const TIdentMap& ElementType,
                  std::optional<S> Default, bool (C::*Stored)() const = nullptr) {
  TPropInfo P;
  P.Name = Name;
  P.Kind = tkSet;
  P.Idents = &ElementType;
  P.MinValue = ElementType.MinValue();
  P.MaxValue = ElementType.MaxValue();
  if (Default)
    P.Default = TValue(static_cast<int64_t>(Default->ToBits()));
  P.Get = [Get](const TPersistent& I) {
    return TValue(static_cast<int64_t>(typinfo_detail::Read<C>(Get, I).ToBits()));
  };
  P.Set = [Set](TPersistent& I, const TValue& V) {
    using Bits = decltype(std::declval<S>().ToBits());
    typinfo_detail::Write<C>(Set, I, S::FromBits(static_cast<Bits>(std::get<int64_t>(V))));
  };
  P.Stored = typinfo_detail::StoredBy(Stored);
  return P;
}

// A string property; strings have no declared default and an empty one is never stored.
template <class C, class Getter, class Setter>
TPropInfo StringProp(std::string_view Name, Getter Get, Setter Set,
                     bool (C::*Stored)() const = nullptr) {
  TPropInfo P;
  P.Name = Name;
  P.Kind = tkString;
  P.Get = [Get](const TPersistent& I) {
    return TValue(std::string(typinfo_detail::Read<C>(Get, I)));
  };
  P.Set = [Set](TPersistent& I, const TValue& V) {
    typinfo_detail::Write<C>(Set, I, std::get<std::string>(V));
  };
  P.Stored = typinfo_detail::StoredBy(Stored);
  return P;
}

// An owned sub-object (a font, a collection, a nested persistent) whose properties are stored
// under this property's name.
template <class C, class Getter>
TPropInfo ObjectProp(std::string_view Name, Getter Get, bool (C::*Stored)() const = nullptr) {
  TPropInfo P;
  P.Name = Name;
  P.Kind = tkClass;
  P.Get = [Get](const TPersistent& I) {
    return TValue(static_cast<TPersistent*>(typinfo_detail::Read<C>(Get, I)));
  };
  P.Stored = typinfo_detail::StoredBy(Stored);
  return P;
}

// A reference to another component of class T, stored by its name and resolved after the
// whole definition is read.
template <class C, class T, class Getter, class Setter>
TPropInfo ComponentProp(std::string_view Name, Getter Get, Setter Set) {
  TPropInfo P;
  P.Name = Name;
  P.Kind = tkClass;
  P.IsReference = true;
  P.Idents = nullptr;
  P.AcceptsReference = [](TComponent* Candidate) {
    return Candidate == nullptr || dynamic_cast<T*>(Candidate) != nullptr;
  };
  P.Default = TValue(static_cast<TPersistent*>(nullptr));
  P.Get = [Get](const TPersistent& I) {
    return TValue(static_cast<TPersistent*>(typinfo_detail::Read<C>(Get, I)));
  };
  P.Set = [Set](TPersistent& I, const TValue& V) {
    TPersistent* Target = std::get<TPersistent*>(V);
    typinfo_detail::Write<C>(Set, I, dynamic_cast<T*>(Target));
  };
  return P;
}

// An event property of class C bound to the field Field of type Ev (a TEvent), which C may
// inherit from a base Owner.
template <class C, class Ev, class Owner>
TPropInfo EventProp(std::string_view Name, Ev Owner::*Field) {
  static_assert(std::is_base_of_v<Owner, C>);
  TPropInfo P;
  P.Name = Name;
  P.Kind = tkMethod;
  P.Get = [Field](const TPersistent& I) {
    const Ev& Handler = static_cast<const C&>(I).*Field;
    if (!Handler.Assigned())
      return TValue();
    return TValue(TMethodValue{Handler.GetName(), std::any(Handler)});
  };
  P.Set = [Field](TPersistent& I, const TValue& V) {
    const auto& Method = std::get<TMethodValue>(V);
    static_cast<C&>(I).*Field = std::any_cast<Ev>(Method.Binding);
  };
  return P;
}

// A handler of root class C published under Name.
template <class C, class... Args>
TPublishedMethod PublishedMethod(std::string_view Name, void (C::*Method)(Args...)) {
  return {Name, [Name, Method](TPersistent& Root) {
            return std::any(TEvent<Args...>(&static_cast<C&>(Root), Method, std::string(Name)));
          }};
}

// A field of root class C that holds the component named Name once the form is read.
template <class C, class T>
TPublishedField PublishedField(std::string_view Name, T* C::*Field) {
  return {Name, [Field](TPersistent& Root, TComponent* Component) {
            static_cast<C&>(Root).*Field = dynamic_cast<T*>(Component);
          }};
}

}  // namespace zorv
