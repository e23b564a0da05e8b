/*
 * Copies between objects in two steps: Assign hands the work to the source's AssignTo, whose base
 * version throws, so a class must override one of the two to be copyable.
 */
#include "platform/core/Persistent.h"

#include "platform/core/Exceptions.h"
#include "platform/core/SysUtils.h"
#include "platform/core/TypInfo.h"

namespace zorv {

const TClassInfo& TPersistent::StaticClassInfo() {
  static const TClassInfo Info{.Name = "TPersistent", .Parent = &TObject::StaticClassInfo()};
  return Info;
}

void TPersistent::Assign(const TPersistent* Source) {
  if (Source) {
    Source->AssignTo(this);
    return;
  }
  // A null source has no class to name, so the message says nil.
  throw EConvertError(
      Format("Cannot assign a %s to a %s", {std::string("nil"), std::string(ClassName())}));
}

void TPersistent::AssignTo(TPersistent* Dest) const {
  throw EConvertError(Format("Cannot assign a %s to a %s",
                             {std::string(ClassName()), std::string(Dest->ClassName())}));
}

}  // namespace zorv
