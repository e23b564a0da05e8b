#include "platform/windows/KeyState.h"

#include <bitset>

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

  void KeyEvent(int VirtualKey, bool Pressed) {
    if (VirtualKey < 0 || VirtualKey >= KeyCount)
      return;
    const auto Key = static_cast<size_t>(VirtualKey);
    // A key that repeats while held toggles only on its first press.
    if (Pressed && !FHeld[Key])
      FToggled.flip(Key);
    FHeld[Key] = Pressed;
  }

  TLockIndicatorReader FIndicatorReader = nullptr;

 private:
  std::bitset<KeyCount> FHeld;
  std::bitset<KeyCount> FToggled;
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

void NoteKeyEvent(int VirtualKey, bool Pressed) {
  ApplicationKeyState.KeyEvent(VirtualKey, Pressed);
}

void SetLockIndicatorReader(TLockIndicatorReader Reader) {
  ApplicationKeyState.FIndicatorReader = Reader;
}

}  // namespace zorv
