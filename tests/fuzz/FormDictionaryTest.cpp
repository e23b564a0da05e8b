#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>

#include "component/PanelTypes.h"

namespace tests {

using namespace zorv;

// The fuzzer's dictionary of form-definition tokens is a file of the source tree; this keeps it
// from missing the name of a panel style, bevel or hint style, so a new one is fuzzed too.
TEST(FormDictionaryTest, HoldsEveryNameOfThePanelEnumerations) {
  std::ifstream File(FUZZ_FORM_DICTIONARY);
  ASSERT_TRUE(File) << "cannot read " << FUZZ_FORM_DICTIONARY;
  std::set<std::string> Lines;
  for (std::string Line; std::getline(File, Line);)
    Lines.insert(Line);
  for (const TIdentMap* Map : {&PanelStyleIdents, &PanelBevelIdents, &PanelHintStyleIdents}) {
    for (const auto& [Value, Name] : Map->Entries) {
      const std::string Entry = "id_" + std::string(Name) + "=\"" + std::string(Name) + "\"";
      EXPECT_TRUE(Lines.contains(Entry)) << "fuzz/form.dict lacks the line " << Entry;
    }
  }
}

}  // namespace tests
