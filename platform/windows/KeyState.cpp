#include "platform/windows/KeyState.h"

#include <array>
#include <bitset>

#include "platform/windows/private/KeyStateSource.h"

namespace zorv {

namespace {

constexpr int16_t KeyToggled = 0x0001;
constexpr int16_t KeyHeld = static_cast<int16_t>(0x8000);
constexpr int KeyCount = 256;

// The keys as the application has seen them: which are held, and which are toggled by their
// presses. Lock keys prefer the keyboard's own indicators, since their state can change while
// another window has the focus.
class TApplicationKeyState : public TKeyStateSource {
 public:
  int16_t GetKeyState(int VirtualKey) const override {
    if (VirtualKey < 0 || VirtualKey >= KeyCount)
      return 0;
    bool Toggled = FToggled[static_cast<size_t>(VirtualKey)];
    bool IndicatorOn = false;
    if ((VirtualKey == VK_NUMLOCK || VirtualKey == VK_CAPITAL) && FIndicatorReader &&
        FIndicatorReader(VirtualKey, IndicatorOn))
      Toggled = IndicatorOn;
    int16_t State = Toggled ? KeyToggled : 0;
    if (FHeld[static_cast<size_t>(VirtualKey)])
      State |= KeyHeld;
    return State;
  }

  void KeyEvent(int VirtualKey, bool Pressed, uint64_t Time) {
    if (VirtualKey < 0 || VirtualKey >= KeyCount)
      return;
    const auto Key = static_cast<size_t>(VirtualKey);
    // A key that repeats while held toggles only on its first press. The repeat may also come
    // as a release and a press at the same moment, which the platform does not always mark as
    // a repeat (on X11 that depends on both events having arrived together): a press at the
    // very moment of the key's release is that repeat, not a new press.
    const bool RepeatedAfterRelease = Pressed && Time != 0 && Time == FReleasedAt[Key];
    if (Pressed && !FHeld[Key] && !RepeatedAfterRelease)
      FToggled.flip(Key);
    FHeld[Key] = Pressed;
    if (!Pressed)
      FReleasedAt[Key] = Time;
  }

  TLockIndicatorReader FIndicatorReader = nullptr;

 private:
  std::bitset<KeyCount> FHeld;
  std::bitset<KeyCount> FToggled;
  std::array<uint64_t, KeyCount> FReleasedAt{};
};

TApplicationKeyState ApplicationKeyState;
const TKeyStateSource* CurrentSource = &ApplicationKeyState;

}  // namespace

int16_t GetKeyState(int VirtualKey) {
  return CurrentSource->GetKeyState(VirtualKey);
}

void SetKeyStateSource(const TKeyStateSource* Source) {
  CurrentSource = Source ? Source : &ApplicationKeyState;
}

void NoteKeyEvent(int VirtualKey, bool Pressed, uint64_t Time) {
  ApplicationKeyState.KeyEvent(VirtualKey, Pressed, Time);
}

void SetLockIndicatorReader(TLockIndicatorReader Reader) {
  ApplicationKeyState.FIndicatorReader = Reader;
}

}  // namespace zorv
