#include <gtest/gtest.h>

#include <clocale>
#include <string>

#include "component/PanelTypes.h"
#include "component/private/DataStates.h"
#include "platform/core/Translations.h"
#include "platform/windows/private/KeyStateSource.h"
#include "tests/component/BarTesting.h"
#include "tests/component/DataBarFixture.h"

namespace tests {

namespace {

// The bar of the countries table with the texts that are translated, Caps Lock and Num Lock on,
// the table open on its second record, and the numeric locale of C. Each test chooses its
// language; English is put back afterwards.
class TranslatedTextsTest : public DataBarFixture {
 protected:
  void SetUp() override {
    DataBarFixture::SetUp();
    SavedNumeric = std::setlocale(LC_NUMERIC, nullptr);
    std::setlocale(LC_NUMERIC, "C");
    Keys.States = {{VK_CAPITAL, 1}, {VK_NUMLOCK, 1}};
    SetKeyStateSource(&Keys);
    State = AddPanel(psDataState);
    RecCount = AddPanel(psRecCount);
    NumLock = AddPanel(psNumLock);
    Caps = AddPanel(psCaps);
    Insert = AddPanel(psInsert);
    Fixed = AddPanel(psText);
    Fixed->SetText("Ready");
    Bar->SetDataSource(Source);
    Table->Open();
    Table->Next();
    Bar->Perform(WM_TIMER, 1, 0);
  }
  void TearDown() override {
    SetLanguage("en");
    SetKeyStateSource(nullptr);
    std::setlocale(LC_NUMERIC, SavedNumeric.c_str());
    DataBarFixture::TearDown();
  }

  TSetKeys Keys;
  TPanelItem* State = nullptr;
  TPanelItem* RecCount = nullptr;
  TPanelItem* NumLock = nullptr;
  TPanelItem* Caps = nullptr;
  TPanelItem* Insert = nullptr;
  TPanelItem* Fixed = nullptr;

 private:
  std::string SavedNumeric;
};

}  // namespace

TEST_F(TranslatedTextsTest, StateNamesInEachLanguage) {
  const struct {
    const char* Language;
    int State;
    const char* Expected;
  } Cases[] = {
      {"en", 0, "Inactive"},
      {"en", 5, "Calc Fialds"},
      {"en", 12, "Browse"},
      {"de", 0, "Inaktiv"},
      {"de", 1, "Anzeigen"},
      {"de", 2, "Ändern"},
      {"de", 3, "Einfügen"},
      {"de", 4, "Schlüssel setzen"},
      {"de", 5, "Berechnete Felder"},
      {"de", 6, "Filter"},
      {"de", 9, "Anzeigen"},
      {"fr", 0, "Inactif"},
      {"fr", 1, "Lecture"},
      {"fr", 2, "Édition"},
      {"fr", 3, "Ajout"},
      {"fr", 4, "Définition de clé"},
      {"fr", 5, "Champs calculés"},
      {"fr", 6, "Filtre"},
      {"ar", 0, "غير نشط"},
      {"ar", 1, "استعراض"},
      {"ar", 2, "تحرير"},
      {"ar", 3, "إدراج"},
      {"ar", 4, "تعيين مفتاح"},
      {"ar", 5, "حقول محسوبة"},
      {"ar", 6, "تصفية"},
      {"ar", 12, "استعراض"},
  };
  for (const auto& Case : Cases) {
    SetLanguage(Case.Language);
    EXPECT_EQ(DataStateNames()[Case.State], Case.Expected)
        << "state " << Case.State << " in " << Case.Language;
  }
}

TEST_F(TranslatedTextsTest, PanelsShowTheRecordPositionAndTheKeysInEachLanguage) {
  const struct {
    const char* Language;
    const char* NumericLocale;
    std::vector<std::string> Expected;  // state, position, Num Lock, Caps Lock, Insert (off)
  } Cases[] = {
      {"en", "C", {"Browse", "2 of 4", "NUM", "CAP", "disabled INS"}},
      {"de", "de_DE.UTF-8", {"Anzeigen", "2 von 4", "NUM", "CAP", "disabled Einf"}},
      {"fr", "fr_FR.UTF-8", {"Lecture", "2 sur 4", "NUM", "MAJ", "disabled INS"}},
      {"ar", "ar_EG.UTF-8", {"استعراض", "٢ من ٤", "NUM", "CAP", "disabled INS"}},
      {"ar", "ar_MA.UTF-8", {"استعراض", "2 من 4", "NUM", "CAP", "disabled INS"}},
  };
  for (const auto& Case : Cases) {
    ASSERT_TRUE(std::setlocale(LC_NUMERIC, Case.NumericLocale)) << Case.NumericLocale;
    SetLanguage(Case.Language);
    // The digits follow the numeric locale, which is read when the data changes.
    Table->Prior();
    Table->Next();
    std::vector<std::string> Texts = Shown();
    Texts.resize(5);
    EXPECT_EQ(Texts, Case.Expected) << Case.Language << " under " << Case.NumericLocale;
  }
}

TEST_F(TranslatedTextsTest, ALanguageChangeRepaintsOnlyThePanelsWhoseTextChanged) {
  Painted();
  SetLanguage("fr");
  // Num Lock reads NUM and Insert INS in French too; the fixed text is the program's own.
  EXPECT_EQ(Repainted(), RectsOf({State, RecCount, Caps}));
  EXPECT_EQ(Fixed->GetText(), "Ready");

  Painted();
  SetLanguage("fr_BE");
  EXPECT_TRUE(Repainted().empty()) << "still French: nothing changed";

  SetLanguage("de");
  Painted();
  SetLanguage("en");
  // German keeps CAP, and shortens Insert as its keyboards do (Einfg).
  EXPECT_EQ(Repainted(), RectsOf({State, RecCount, Insert}));
  EXPECT_EQ(Shown()[0], "Browse");
}

TEST_F(TranslatedTextsTest, HintsMadeOfThePanelTextAreTranslated) {
  State->SetHintStyle(phsText);
  SetLanguage("de");
  EXPECT_EQ(State->GetHint(), "Anzeigen");
}

TEST_F(TranslatedTextsTest, StyleCaptionsAreTranslated) {
  SetLanguage("fr");
  EXPECT_EQ(PanelStyleCaption(psDataState), "État du jeu de données");
  SetLanguage("en");
  EXPECT_EQ(PanelStyleCaption(psDataState), "Dataset State");
}

}  // namespace tests
