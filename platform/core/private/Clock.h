#pragma once

#include "platform/ZorvPlatformExport.h"
#include "platform/core/DateUtils.h"

namespace zorv {

// The source of the current local time. The application uses the system clock; tests install
// a clock of their own, so that dates and times they show are fixed.
class ZORV_PLATFORM_EXPORT TClock {
 public:
  virtual ~TClock() = default;
  virtual TDateTime Now() const = 0;
};

// Installs Clock as the framework's clock (not owned); none restores the system clock.
ZORV_PLATFORM_EXPORT void SetClock(const TClock* Clock);

}  // namespace zorv
