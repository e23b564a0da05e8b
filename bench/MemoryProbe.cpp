// Prints the resident memory of a process holding one kind of window, once it is shown and
// painted: "bare" (the application and nothing else), "bar" (a window holding only the demo's
// bar, its table open), "bar-alone" (the same with the table closed, so no database code is
// loaded) or "qt" (the same panels built with QStatusBar). scripts/bench runs each a few times.

#include <QCoreApplication>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "bench/DemoBarWindow.h"
#include "bench/QtStatusBarPeer.h"
#include "platform/controls/Application.h"
#include "platform/core/private/ProcessUsage.h"

using namespace zorv;
using namespace bench;

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  std::setlocale(LC_ALL, "");
  const std::string Kind = argc > 1 ? argv[1] : "";
  if (Kind != "bare" && Kind != "bar" && Kind != "bar-alone" && Kind != "qt") {
    std::fprintf(stderr, "usage: %s bare|bar|bar-alone|qt\n", argv[0]);
    return 2;
  }
  Application->Initialize();
  std::unique_ptr<TDemoBarWindow> Bar;
  std::unique_ptr<TQtStatusBarPeer> Peer;
  if (Kind == "bar" || Kind == "bar-alone")
    Bar = std::make_unique<TDemoBarWindow>(Kind == "bar");
  else if (Kind == "qt")
    Peer = std::make_unique<TQtStatusBarPeer>();
  for (int Round = 0; Round < 10; ++Round)
    QCoreApplication::processEvents();
  std::printf("%s %lld\n", Kind.c_str(), static_cast<long long>(ResidentBytes() / 1024));
  return 0;
}
