#pragma once

#include <string_view>

#include "platform/ZorvPlatformExport.h"

namespace zorv {

class TClassInfo;

// Root of the framework's classes: every object knows its class description (name, base,
// published properties), which the form reader and writer and the error messages use.
class ZORV_PLATFORM_EXPORT TObject {
 public:
  virtual ~TObject() = default;
  static const TClassInfo& StaticClassInfo();
  virtual const TClassInfo& ClassInfo() const { return StaticClassInfo(); }
  std::string_view ClassName() const;
  bool InheritsFrom(const TClassInfo& Class) const;
};

// Declares the class description of a class; define StaticClassInfo() in its source file.
#define DECLARE_CLASS_INFO()                     \
 public:                                         \
  static const TClassInfo& StaticClassInfo();    \
  const TClassInfo& ClassInfo() const override { \
    return StaticClassInfo();                    \
  }

}  // namespace zorv
