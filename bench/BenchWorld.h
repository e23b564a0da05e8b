#pragma once

// The windows the benchmarks measure, made once before the benchmarks run and freed after,
// while the application still lives.

#include <string>

namespace zorv {
class TComponent;
}

namespace bench {

class TDemoBarWindow;
class TQuickBarWindow;
class TQtStatusBarPeer;
class TPainterFloor;

TDemoBarWindow& DemoBar();
TQuickBarWindow& QuickBar();
TQtStatusBarPeer& QtPeer();
TPainterFloor& Floor();
// Owns what a benchmark makes for itself and keeps for the rest of the run.
zorv::TComponent& WorldOwner();
// A folder of the run's own for database files, removed at the end.
const std::string& ScratchFolder();

// Makes and frees the shared windows; the benchmark main holds one for the whole run.
class TBenchWorld {
 public:
  TBenchWorld();
  ~TBenchWorld();
  TBenchWorld(const TBenchWorld&) = delete;
  TBenchWorld& operator=(const TBenchWorld&) = delete;
};

}  // namespace bench
