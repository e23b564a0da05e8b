// A program that loads a stored form from a file names the form's classes only in its
// definition. This program is one: it includes the reader and none of the classes' headers (its
// own program, so that no other test links them in), and every class that the libraries let a
// definition name must still be found.
#include <gtest/gtest.h>

#include <exception>
#include <memory>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/FormReader.h"

namespace tests {

using namespace zorv;

namespace {

// Every class that the libraries register, by library.
const char* const RegisteredClasses[] = {
    // The framework: graphics, controls, standard controls.
    "TImageList", "TForm", "TMenuItem", "TPopupMenu", "TLabel", "TButton", "TEdit", "TCheckBox",
    "TComboBox", "TScrollBar", "TUpDown", "TPageControl", "TTabSheet", "TPanel", "TBevel", "TImage",
    "TFontDialog",
    // Data access.
    "TDataSource", "TStringField", "TFloatField", "TTable", "TDBEdit", "TDBNavigator",
    // The status bar.
    "TStatusbarZorv"};

TEST(UnlinkedClassesTest, ADefinitionCreatesEveryRegisteredClassByName) {
  for (const std::string ClassName : RegisteredClasses) {
    SCOPED_TRACE(ClassName);
    try {
      const std::unique_ptr<TComponent> Read(
          ReadComponentDefinition("object Probe: " + ClassName + "\nend\n", nullptr));
      ASSERT_NE(Read, nullptr);
      EXPECT_EQ(Read->ClassName(), ClassName);
      EXPECT_EQ(Read->GetName(), "Probe");
    } catch (const std::exception& E) {
      ADD_FAILURE() << E.what();
    }
  }
}

}  // namespace

}  // namespace tests
