#pragma once

namespace zorv {
class TTable;
}

namespace demo {

// Gives Table the command timeout that the environment variable ZORV_COMMAND_TIMEOUT names, in
// whole seconds (0: no end), so that whoever runs the demo on a slow or silent server sees the
// deadline's error sooner, or later, than after the table's 30 s. A value that is not a whole
// number of seconds is reported on standard error, naming the variable, and left out.
void ApplyCommandTimeoutSetting(zorv::TTable& Table);

}  // namespace demo
