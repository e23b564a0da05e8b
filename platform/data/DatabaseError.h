#pragma once

#include "platform/core/Exceptions.h"

namespace zorv {

// A dataset, field, expression or database that refuses an operation.
DECLARE_EXCEPTION(EDatabaseError, Exception);

}  // namespace zorv
