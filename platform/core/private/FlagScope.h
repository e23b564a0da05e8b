#pragma once

#include <utility>

#include "platform/ZorvPlatformExport.h"

namespace zorv {

// Sets a flag for the life of the scope and then puts back what it was, so that scopes nest.
class ZORV_PLATFORM_EXPORT TFlagScope {
 public:
  explicit TFlagScope(bool& Flag) : FFlag(Flag), FWas(std::exchange(Flag, true)) {}
  ~TFlagScope() { FFlag = FWas; }
  TFlagScope(const TFlagScope&) = delete;
  TFlagScope& operator=(const TFlagScope&) = delete;

 private:
  bool& FFlag;
  const bool FWas;
};

}  // namespace zorv
