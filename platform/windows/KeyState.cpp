#include "platform/windows/KeyState.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <utility>
#include <vector>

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

  // Returns whether the event changed the key's state.
  bool KeyEvent(int VirtualKey, bool Pressed, uint64_t Time) {
    if (VirtualKey < 0 || VirtualKey >= KeyCount)
      return false;
    const auto Key = static_cast<size_t>(VirtualKey);
    // A key that repeats while held toggles only on its first press. The repeat may also come
    // as a release and a press at the same moment, which the platform does not always mark as
    // a repeat (on X11 that depends on both events having arrived together): a press at the
    // very moment of the key's release is that repeat, not a new press.
    const bool RepeatedAfterRelease = Pressed && Time != 0 && Time == FReleasedAt[Key];
    const bool Toggles = Pressed && !FHeld[Key] && !RepeatedAfterRelease;
    if (Toggles)
      FToggled.flip(Key);
    const bool HeldChanged = FHeld[Key] != Pressed;
    FHeld[Key] = Pressed;
    if (!Pressed)
      FReleasedAt[Key] = Time;
    return Toggles || HeldChanged;
  }

  TLockIndicatorReader FIndicatorReader = nullptr;

 private:
  std::bitset<KeyCount> FHeld;
  std::bitset<KeyCount> FToggled;
  std::array<uint64_t, KeyCount> FReleasedAt{};
};

TApplicationKeyState ApplicationKeyState;
const TKeyStateSource* CurrentSource = &ApplicationKeyState;
// The watches alive, in the order they were made.
std::vector<TKeyStateWatch*> Watches;

}  // namespace

int16_t GetKeyState(int VirtualKey) {
  return CurrentSource->GetKeyState(VirtualKey);
}

void SetKeyStateSource(const TKeyStateSource* Source) {
  CurrentSource = Source ? Source : &ApplicationKeyState;
}

void NoteKeyEvent(int VirtualKey, bool Pressed, uint64_t Time) {
  if (ApplicationKeyState.KeyEvent(VirtualKey, Pressed, Time))
    NotifyKeyStateWatches();
}

TKeyStateWatch::TKeyStateWatch(std::function<void()> OnChange) : FOnChange(std::move(OnChange)) {
  Watches.push_back(this);
}

TKeyStateWatch::~TKeyStateWatch() {
  std::erase(Watches, this);
}

void NotifyKeyStateWatches() {
  // A handler may end its own watch or make another: the list is walked as it was, and a watch
  // ended meanwhile is skipped.
  const std::vector<TKeyStateWatch*> Notified = Watches;
  for (TKeyStateWatch* Watch : Notified)
    if (std::find(Watches.begin(), Watches.end(), Watch) != Watches.end())
      Watch->FOnChange();
}

void SetLockIndicatorReader(TLockIndicatorReader Reader) {
  ApplicationKeyState.FIndicatorReader = Reader;
}

}  // namespace zorv
