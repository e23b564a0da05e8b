#pragma once

#include <cstdint>

#include "platform/core/DateUtils.h"
#include "platform/core/private/Clock.h"
#include "platform/windows/KeyState.h"
#include "platform/windows/private/KeyStateSource.h"

namespace soak {

using namespace zorv;

// What the bar's timer panels read, moved on by the soak so that every refresh has something
// to show: the clock goes one minute further each step (a new day every 1440 steps), and the
// lock keys toggle at steps of their own, now and then held down.
class TSoakInputs : public TClock, public TKeyStateSource {
 public:
  // Installs itself as the framework's clock and key state source while it lives.
  TSoakInputs();
  ~TSoakInputs() override;
  TSoakInputs(const TSoakInputs&) = delete;
  TSoakInputs& operator=(const TSoakInputs&) = delete;

  void Step() { ++FStep; }

  TDateTime Now() const override;
  int16_t GetKeyState(int VirtualKey) const override;

 private:
  int64_t FStep = 0;
};

}  // namespace soak
