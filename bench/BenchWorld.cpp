/*
 * Keeps the benchmarks' shared objects in file-level pointers, which TBenchWorld's constructor
 * fills and its destructor empties. The accessors dereference them without a check, so they may be
 * called only while a TBenchWorld exists; a second one made meanwhile would replace the first
 * one's objects.
 */
#include "bench/BenchWorld.h"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>

#include "bench/DemoBarWindow.h"
#include "bench/PainterFloor.h"
#include "bench/QtStatusBarPeer.h"
#include "bench/QuickBarWindow.h"
#include "platform/core/Component.h"

namespace bench {

using namespace zorv;

namespace {

std::unique_ptr<TDemoBarWindow> TheDemoBar;
std::unique_ptr<TQuickBarWindow> TheQuickBar;
std::unique_ptr<TQtStatusBarPeer> ThePeer;
std::unique_ptr<TPainterFloor> TheFloor;
std::unique_ptr<TComponent> TheOwner;
std::string TheScratchFolder;

std::string MakeScratchFolder() {
  std::string Template = (std::filesystem::temp_directory_path() / "zorv-bench-XXXXXX").string();
  // mkdtemp overwrites the six X's in the string's own buffer, so Template then holds the new
  // folder's path.
  if (!mkdtemp(Template.data()))
    throw std::runtime_error("Cannot make a scratch folder in " + Template);
  return Template;
}

}  // namespace

TDemoBarWindow& DemoBar() {
  return *TheDemoBar;
}

TQuickBarWindow& QuickBar() {
  return *TheQuickBar;
}

TQtStatusBarPeer& QtPeer() {
  return *ThePeer;
}

TPainterFloor& Floor() {
  return *TheFloor;
}

TComponent& WorldOwner() {
  return *TheOwner;
}

const std::string& ScratchFolder() {
  return TheScratchFolder;
}

TBenchWorld::TBenchWorld() {
  TheScratchFolder = MakeScratchFolder();
  TheOwner = std::make_unique<TComponent>(nullptr);
  TheDemoBar = std::make_unique<TDemoBarWindow>();
  TheQuickBar = std::make_unique<TQuickBarWindow>();
  ThePeer = std::make_unique<TQtStatusBarPeer>();
  TheFloor = std::make_unique<TPainterFloor>();
}

TBenchWorld::~TBenchWorld() {
  // Frees in the reverse order of making; the folder goes last, once the components that TheOwner
  // owns are gone.
  TheFloor.reset();
  ThePeer.reset();
  TheQuickBar.reset();
  TheDemoBar.reset();
  TheOwner.reset();
  std::filesystem::remove_all(TheScratchFolder);
}

}  // namespace bench
