#pragma once

#include <string>

namespace demo {

class TStatusbarDemoWnd;

// Renders the demo window headlessly to a PNG at Path, with its table open so the data
// panels show live content, and on the page named Page when one is given. Returns 0 when the
// picture is written, and 1 when the table cannot be opened (the reason goes to standard error)
// or the picture cannot be written.
int SaveDemoScreenshot(TStatusbarDemoWnd& Window, const std::string& Path, const std::string& Page);

}  // namespace demo
