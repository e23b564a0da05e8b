// Prints the processor time a process spends while its event loop runs for a number of
// seconds with nothing to do but a 50 ms timer: "demo" runs the demo's window with its bar,
// "timer" a plain window whose 50 ms timer does nothing. Both start the same way.

#include <QTimer>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "bench/DemoBarWindow.h"
#include "demo/DemoU.h"
#include "platform/controls/Application.h"
#include "platform/core/private/ProcessUsage.h"
#include "platform/windows/Windows.h"

using namespace zorv;
using demo::TStatusbarDemoWnd;
using namespace bench;

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  std::setlocale(LC_ALL, "");
  const std::string Kind = argc > 1 ? argv[1] : "";
  const int Seconds = argc > 2 ? std::atoi(argv[2]) : 10;
  if ((Kind != "demo" && Kind != "bar" && Kind != "timer") || Seconds <= 0) {
    std::fprintf(stderr, "usage: %s demo|bar|timer [seconds]\n", argv[0]);
    return 2;
  }
  Application->Initialize();
  std::unique_ptr<TDemoBarWindow> Bar;
  if (Kind == "demo") {
    TStatusbarDemoWnd* Window;
    Application->CreateForm(Window);
  } else if (Kind == "bar") {
    Bar = std::make_unique<TDemoBarWindow>();
  } else {
    TForm* Window;
    Application->CreateForm(Window);
    Window->HandleNeeded();
    SetTimer(Window->GetHandle(), 1, 50, nullptr);
  }
  // Starting up is not measured: the clock starts once the window is up and painted.
  int64_t Start = 0;
  QTimer::singleShot(2000, [&] {
    Start = ProcessorMicroseconds();
    QTimer::singleShot(Seconds * 1000, [] { Application->Terminate(); });
  });
  Application->Run();
  std::printf("%s %lld\n", Kind.c_str(), static_cast<long long>(ProcessorMicroseconds() - Start));
  return 0;
}
