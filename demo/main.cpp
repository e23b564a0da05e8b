#include <cstdlib>

#include "demo/DemoU.h"
#include "demo/Screenshot.h"
#include "platform/controls/Application.h"
#include "platform/core/Translations.h"

using namespace zorv;
using namespace demo;

int main(int argc, char** argv) {
  Application->Initialize(argc, argv);
  TStatusbarDemoWnd* StatusbarDemoWnd;
  Application->CreateForm(StatusbarDemoWnd);
  Application->SetTitle(Translate("TStatusbarDemoWnd", "Zorv Statusbar Demo"));
  // Without a display the demo renders its window to a picture instead of running.
  if (const char* Path = std::getenv("ZORV_SCREENSHOT")) {
    const char* Page = std::getenv("ZORV_SCREENSHOT_PAGE");
    return SaveDemoScreenshot(*StatusbarDemoWnd, Path, Page ? Page : "");
  }
  Application->Run();
  return 0;
}
