#pragma once

#include "platform/ZorvPlatformExport.h"
#include "platform/core/Object.h"

namespace zorv {

// An object that can copy another of its kind and be stored in a form definition.
class ZORV_PLATFORM_EXPORT TPersistent : public TObject {
  DECLARE_CLASS_INFO()

 public:
  // Copies Source into this object. The base asks Source to copy itself into this one
  // (AssignTo), which fails with EConvertError "Cannot assign a %s to a %s".
  virtual void Assign(const TPersistent* Source);
  // The object that owns this one for naming purposes (a collection's owner, an item's
  // collection, a component's owner); none by default.
  virtual TPersistent* GetOwner() const { return nullptr; }

 protected:
  virtual void AssignTo(TPersistent* Dest) const;
};

}  // namespace zorv
