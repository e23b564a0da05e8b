#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "StdCtrlsTesting.h"
#include "platform/data/DBCtrls.h"
#include "platform/windows/KeyState.h"

namespace tests {

using namespace zorv;

namespace {

using LockKeysTest = StdCtrlsFixture;

}  // namespace

// A line edit takes the release of Insert and of the lock keys but leaves their press to the
// window around it, which alone noted keys: the key stayed held, so its panel read off and a
// second press toggled nothing. Whatever widget has the focus, a press and a release toggle
// the key once and leave it released.
TEST_F(LockKeysTest, TheLockKeysToggleWhateverControlHasTheFocus) {
  struct TCase {
    const char* Name;
    std::function<TWinControl*()> Make;
  };
  const TCase Cases[] = {
      {"edit",
       [this] {
         return Add<TEdit>({8, 8, 129, 29});
       }},
      {"data edit",
       [this] {
         return Add<TDBEdit>({8, 8, 129, 29});
       }},
      {"combo box",
       [this] {
         auto* Combo = Add<TComboBox>({8, 8, 129, 29});
         Combo->SetStyle(csDropDown);
         return Combo;
       }},
      {"drop-down list",
       [this] {
         auto* Combo = Add<TComboBox>({8, 8, 129, 29});
         Combo->SetStyle(csDropDownList);
         Combo->AddItem("Left");
         return Combo;
       }},
      {"button",
       [this] {
         return Add<TButton>({8, 8, 83, 33});
       }},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    TWinControl* Control = Case.Make();
    ShowForm();
    ASSERT_TRUE(FocusAsUser(Control->GetHandle()));
    for (const auto& [KeyName, VirtualKey] :
         {std::pair{"Key_Insert", VK_INSERT}, std::pair{"Key_CapsLock", VK_CAPITAL},
          std::pair{"Key_NumLock", VK_NUMLOCK}}) {
      const int16_t Before = GetKeyState(VirtualKey);
      PressKeyAsUser(Control->GetHandle(), KeyName);
      EXPECT_EQ(GetKeyState(VirtualKey), Before ^ 1) << KeyName << ": toggled, not held";
      PressKeyAsUser(Control->GetHandle(), KeyName);
      EXPECT_EQ(GetKeyState(VirtualKey), Before) << KeyName << ": toggled back";
    }
    delete Control;
  }
}

}  // namespace tests
