/*
 * Computes the time and the lock key states from a single step counter, so a given step gives the
 * same answers in every run. The object is installed for both roles on construction and withdrawn
 * on destruction.
 */
#include "soak/SoakInputs.h"
#include "platform/core/private/Clock.h"
#include "platform/windows/private/KeyStateSource.h"

namespace soak {

using namespace zorv;

namespace {

constexpr double MinutesPerDay = 24 * 60;

// Toggled while Step / Period is odd, held on the first step of every fifth period.
int16_t KeyStateAt(int64_t Step, int64_t Period) {
  // With a period of 7, steps 0 to 6 are off and 7 to 13 toggled; the high bit, a key held down,
  // is set at steps 0, 35, 70 and so on.
  const int16_t Toggled = (Step / Period) % 2 == 1 ? 0x0001 : 0;
  const bool Held = Step % (5 * Period) == 0;
  return static_cast<int16_t>(Toggled | (Held ? 0x8000 : 0));
}

}  // namespace

TSoakInputs::TSoakInputs() {
  SetClock(this);
  SetKeyStateSource(this);
}

TSoakInputs::~TSoakInputs() {
  SetKeyStateSource(nullptr);
  SetClock(nullptr);
}

TDateTime TSoakInputs::Now() const {
  static const TDateTime Start = EncodeDateTime(2024, 1, 1, 8, 0, 0);
  // A TDateTime counts days, so 90 steps add 90 / 1440 and give 09:30.
  return Start + static_cast<double>(FStep) / MinutesPerDay;
}

int16_t TSoakInputs::GetKeyState(int VirtualKey) const {
  switch (VirtualKey) {
    case VK_NUMLOCK:
      return KeyStateAt(FStep, 7);
    case VK_CAPITAL:
      return KeyStateAt(FStep, 11);
    case VK_INSERT:
      return KeyStateAt(FStep, 13);
    default:
      return 0;
  }
}

}  // namespace soak
