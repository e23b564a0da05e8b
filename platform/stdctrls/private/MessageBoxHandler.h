#pragma once

#include <functional>
#include <string>

#include "platform/ZorvPlatformExport.h"

namespace zorv {

// Takes the message of ShowMessage in place of the message box; tests use it to read what would
// be shown without a modal loop. An empty handler brings the message box back.
using TMessageBoxHandler = std::function<void(const std::string& Msg)>;
ZORV_PLATFORM_EXPORT void SetMessageBoxHandler(TMessageBoxHandler Handler);

}  // namespace zorv
