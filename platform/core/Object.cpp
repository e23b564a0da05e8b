/*
 * Describes the root class, which has no parent, and answers name and ancestry questions through
 * the virtual ClassInfo.
 */
#include "platform/core/Object.h"

#include "platform/core/TypInfo.h"

namespace zorv {

const TClassInfo& TObject::StaticClassInfo() {
  static const TClassInfo Info{.Name = "TObject"};
  return Info;
}

std::string_view TObject::ClassName() const {
  return ClassInfo().Name;
}

bool TObject::InheritsFrom(const TClassInfo& Class) const {
  return ClassInfo().InheritsFrom(Class);
}

}  // namespace zorv
