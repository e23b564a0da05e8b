#include "demo/Screenshot.h"

#include <exception>
#include <iostream>

#include "demo/DemoU.h"
#include "platform/controls/Application.h"
#include "platform/windows/private/WindowImage.h"

namespace demo {

using namespace zorv;

int SaveDemoScreenshot(TStatusbarDemoWnd& Window, const std::string& Path,
                       const std::string& Page) {
  Window.Show();
  // A window shows such an error in a message box; without one it goes to the terminal, and
  // no picture is made of a demo that could not open its data.
  try {
    Window.btnDatasetClick(&Window);
  } catch (const std::exception& Error) {
    std::cerr << "zorv_demo: " << Error.what() << '\n';
    return 1;
  }
  if (!Page.empty())
    if (auto* Sheet = dynamic_cast<TTabSheet*>(Window.FindComponent(Page)))
      Sheet->GetPageControl()->SetActivePage(Sheet);
  // Let the window lay itself out, paint, and the status bar's timer tick a few times.
  for (int Round = 0; Round < 20; ++Round)
    Application->ProcessMessages();
  return SaveWindowImage(Window.GetHandle(), Path) ? 0 : 1;
}

}  // namespace demo
