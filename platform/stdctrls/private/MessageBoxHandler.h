#pragma once

#include <functional>
#include <string>

namespace zorv {

// Takes the message of ShowMessage in place of the message box; tests use it to read what would
// be shown without a modal loop. An empty handler brings the message box back.
using TMessageBoxHandler = std::function<void(const std::string& Msg)>;
void SetMessageBoxHandler(TMessageBoxHandler Handler);

}  // namespace zorv
