#include <gtest/gtest.h>

#include <QApplication>
#include <QTranslator>
#include <cstdlib>
#include <memory>

#include "component/StatusBar.h"
#include "platform/core/Translations.h"
#include "platform/graphics/qt/QtRuntime.h"
#include "qthost/StatusBarHost.h"

namespace tests {

using namespace zorv;

namespace {

// A host whose bar shows the state of no data source, in a program whose own translation is
// French (a .qm made from tests/qthost/data/program_fr.ts) on a system set to the C locale.
class StatusBarHostLanguageTest : public testing::Test {
 protected:
  void SetUp() override {
    EnsureQtRuntime();
    for (const char* Variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
      unsetenv(Variable);
    setenv("LANG", "C", 1);
    Host = std::make_unique<TStatusBarHost>();
    State = Host->GetStatusBar()->GetPanels()->Add();
    State->SetStyle(psDataState);
    Host->setLanguage("");
    // A child of the application, as a program makes the translator it keeps.
    ProgramTranslation = new QTranslator(QCoreApplication::instance());
    ASSERT_TRUE(ProgramTranslation->load(QStringLiteral(PROGRAM_TRANSLATION)));
  }
  void TearDown() override {
    QApplication::removeTranslator(ProgramTranslation);
    delete ProgramTranslation;
    SetLanguage("en");
  }
  std::unique_ptr<TStatusBarHost> Host;
  TPanelItem* State = nullptr;
  QTranslator* ProgramTranslation = nullptr;
};

}  // namespace

TEST_F(StatusBarHostLanguageTest, TheBarFollowsTheProgramsTranslatorUnlessTheHostChoosesOne) {
  EXPECT_EQ(Host->language().toStdString(), "en") << "the C locale, and no translator yet";
  EXPECT_EQ(State->GetText(), "Inactive");

  QApplication::installTranslator(ProgramTranslation);
  EXPECT_EQ(Host->language().toStdString(), "fr");
  EXPECT_EQ(State->GetText(), "Inactif") << "the language change refreshed the panel";

  Host->setProperty("language", QStringLiteral("de"));
  EXPECT_EQ(State->GetText(), "Inaktiv");
  Host->setLanguage("");
  EXPECT_EQ(State->GetText(), "Inactif");

  // Deleting the translator removes it, and it leaves the application's children last.
  delete ProgramTranslation;
  ProgramTranslation = nullptr;
  EXPECT_EQ(Host->language().toStdString(), "en");
  EXPECT_EQ(State->GetText(), "Inactive");
}

}  // namespace tests
