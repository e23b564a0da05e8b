#pragma once

#include <exception>
#include <string>

#include "platform/ZorvPlatformExport.h"

namespace zorv {

// Base of every error the framework raises: a fixed, human-readable message.
class ZORV_PLATFORM_EXPORT Exception : public std::exception {
 public:
  explicit Exception(std::string Message) : FMessage(std::move(Message)) {}
  const char* what() const noexcept override { return FMessage.c_str(); }
  const std::string& Message() const noexcept { return FMessage; }

 private:
  std::string FMessage;
};

#define DECLARE_EXCEPTION(Name, Base) \
  class Name : public Base {          \
   public:                            \
    using Base::Base;                 \
  }

// A property combination that the object forbids.
DECLARE_EXCEPTION(EInvalidOp, Exception);
// A value or an object that cannot be converted or assigned.
DECLARE_EXCEPTION(EConvertError, Exception);
// An index outside a list.
DECLARE_EXCEPTION(EListError, Exception);
// A system resource (timer, handle) that could not be had.
DECLARE_EXCEPTION(EOutOfResources, Exception);
// A component name that is malformed or already taken.
DECLARE_EXCEPTION(EComponentError, Exception);
// Reading or writing a form definition failed.
DECLARE_EXCEPTION(EFilerError, Exception);
DECLARE_EXCEPTION(EReadError, EFilerError);
DECLARE_EXCEPTION(EWriteError, EFilerError);
// A resource that the executable does not carry.
DECLARE_EXCEPTION(EResNotFound, Exception);

}  // namespace zorv
