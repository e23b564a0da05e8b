/*
 * Sets the locale variables or calls SetLanguage, then reads the language in effect through
 * GetLanguage, a TLanguageWatch or the reading direction. The environment and the chosen language
 * belong to the whole process, so the fixture saves the variables before a test and puts them back
 * after it. Digits follow a separate path: they depend on LC_NUMERIC, which their test sets and
 * restores itself.
 */
#include "platform/core/Translations.h"

#include <gtest/gtest.h>

#include <array>
#include <clocale>
#include <cstdlib>
#include <string>

namespace tests {

using namespace zorv;

namespace {

// The order is shared by Saved and by the Values of the test cases, which are matched to these
// names by index.
constexpr std::array<const char*, 4> LocaleVariables = {"LANGUAGE", "LC_ALL", "LC_MESSAGES",
                                                        "LANG"};

// German, French and Arabic are shipped (as the bar's catalog ships them); the language is
// chosen anew from the environment each test sets, which is put back afterwards.
class TranslationsTest : public testing::Test {
 protected:
  void SetUp() override {
    // Registering is what makes a language count as shipped, so empty catalogs are enough for
    // choosing one.
    for (const char* Language : {"de", "fr", "ar"})
      RegisterTranslation("TEST", Language, {});
    // A variable that is not set leaves its entry in Saved empty.
    for (size_t Index = 0; Index < LocaleVariables.size(); ++Index)
      if (const char* Value = std::getenv(LocaleVariables[Index]))
        Saved[Index] = Value;
  }
  void TearDown() override {
    for (size_t Index = 0; Index < LocaleVariables.size(); ++Index)
      SetVariable(LocaleVariables[Index], Saved[Index]);
    // A fixed language is left behind, so a later test does not start with one chosen from the
    // machine's environment.
    SetLanguage("en");
  }
  // Sets the environment and lets the language be chosen from it.
  void SetEnvironment(const std::array<std::string, 4>& Values) {
    // All four variables are written, the empty ones by being unset, so nothing of the previous
    // case or the machine shows through.
    for (size_t Index = 0; Index < LocaleVariables.size(); ++Index)
      SetVariable(LocaleVariables[Index], Values[Index]);
    // The empty name drops an explicit choice and must come last, because the language is chosen
    // from the variables as they stand now.
    SetLanguage("");
  }
  static void SetVariable(const char* Name, const std::string& Value) {
    // Empty stands for unset, so Saved needs no separate flag for variables that did not exist.
    if (Value.empty())
      unsetenv(Name);
    else
      setenv(Name, Value.c_str(), 1);
  }

 private:
  std::array<std::string, 4> Saved;
};

struct TEnvironmentCase {
  std::array<std::string, 4> Values;  // LANGUAGE, LC_ALL, LC_MESSAGES, LANG
  std::string Expected;
  std::string Why;
};

}  // namespace

TEST_F(TranslationsTest, TheSystemsLanguageIsChosenAsGettextChoosesIt) {
  // In "sv:de" the first entry is not registered, so the second one wins. "de_AT.UTF-8@euro" comes
  // down to "de" once territory, encoding and modifier are dropped.
  const TEnvironmentCase Cases[] = {
      {{"", "", "", "de_DE.UTF-8"}, "de", "LANG alone"},
      {{"", "", "fr_FR.UTF-8", "de_DE.UTF-8"}, "fr", "LC_MESSAGES before LANG"},
      {{"", "ar_EG.UTF-8", "fr_FR.UTF-8", "de_DE.UTF-8"}, "ar", "LC_ALL before both"},
      {{"fr:de", "", "", "de_DE.UTF-8"}, "fr", "LANGUAGE's first before the locale"},
      {{"sv:de", "", "", "en_US.UTF-8"}, "de", "LANGUAGE's first shipped language"},
      {{"de", "", "", "C.UTF-8"}, "en", "LANGUAGE counts for nothing under the C locale"},
      {{"", "", "", "de_AT.UTF-8@euro"}, "de", "a territory that is not shipped"},
      {{"", "", "", "sv_SE.UTF-8"}, "en", "a language that is not shipped"},
      {{"", "", "", ""}, "en", "nothing set"},
  };
  for (const TEnvironmentCase& Case : Cases) {
    SetEnvironment(Case.Values);
    EXPECT_EQ(GetLanguage(), Case.Expected) << Case.Why;
  }
}

TEST_F(TranslationsTest, AChosenLanguageOverridesTheSystemsUntilTheChoiceIsCleared) {
  SetEnvironment({"", "", "", "de_DE.UTF-8"});
  SetLanguage("fr_CA");
  EXPECT_EQ(GetLanguage(), "fr");
  // The environment still says German, but the explicit choice holds even though it is not
  // shipped, so the result is English and not "de".
  SetLanguage("pt");
  EXPECT_EQ(GetLanguage(), "en") << "a language that is not shipped reads English";
  SetLanguage("");
  EXPECT_EQ(GetLanguage(), "de");
}

TEST_F(TranslationsTest, WatchesHearEachChangeOfTheLanguageInEffectOnly) {
  // Starting from a known language makes the step to "de" a real change, whatever was in effect
  // before.
  SetLanguage("en");
  int Heard = 0;
  {
    TLanguageWatch Watch([&] { ++Heard; });
    SetLanguage("de");
    EXPECT_EQ(Heard, 1);
    // "de_CH" resolves to "de", which is in effect already, so the watch must stay silent.
    SetLanguage("de_CH");
    EXPECT_EQ(Heard, 1) << "still German";
    SetLanguage("ar");
    EXPECT_EQ(Heard, 2);
  }
  SetLanguage("fr");
  EXPECT_EQ(Heard, 2) << "an ended watch hears nothing";
}

TEST_F(TranslationsTest, ArabicReadsRightToLeft) {
  SetLanguage("ar");
  EXPECT_TRUE(LanguageReadsRightToLeft());
  SetLanguage("de");
  EXPECT_FALSE(LanguageReadsRightToLeft());
}

TEST_F(TranslationsTest, AnUntranslatedTextIsItsSource) {
  SetLanguage("de");
  // No text is registered under "Nowhere" here, so the source has to come back unchanged.
  EXPECT_EQ(Translate("Nowhere", "Not translated"), "Not translated");
}

TEST_F(TranslationsTest, DigitsAreTheNumericLocalesOnlyWhereItSaysSo) {
  // A null locale only asks for the current one. The result is copied because later setlocale
  // calls may overwrite the string it points to.
  const std::string Saved = std::setlocale(LC_NUMERIC, nullptr);
  // Both of the first two locales are Arabic, yet only ar_EG changes the digits, so the language
  // alone cannot decide it.
  const struct {
    const char* Locale;
    const char* Expected;
  } Cases[] = {{"ar_EG.UTF-8", "٣ من ١٨"},
               {"ar_MA.UTF-8", "3 من 18"},
               {"de_DE.UTF-8", "3 من 18"},
               {"C", "3 من 18"}};
  for (const auto& Case : Cases) {
    // setlocale returns null for a locale the system lacks; without this stop the digits of the
    // previous locale would be compared.
    ASSERT_TRUE(std::setlocale(LC_NUMERIC, Case.Locale)) << Case.Locale << " is installed";
    EXPECT_EQ(LocaleDigits("3 من 18"), Case.Expected) << Case.Locale;
  }
  std::setlocale(LC_NUMERIC, Saved.c_str());
}

}  // namespace tests
