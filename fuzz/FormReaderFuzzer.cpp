// libFuzzer target for the form-definition reader. Each input is read as a definition with the
// real classes registered: the status bar, the demo window's controls, datasets and dialogs, the
// plain framework classes and the test suites' gadgets, which publish a property of every kind.
// A definition the reader rejects must fail with EReadError and leave nothing behind (the leak
// checker sees to that); one it accepts must write out and read back to the same text.

#include <clocale>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "demo/DemoU.h"
#include "fuzz/FuzzForm.h"
#include "platform/core/Exceptions.h"
#include "platform/core/FormReader.h"
#include "platform/core/FormWriter.h"

using namespace zorv;
using namespace fuzz;

namespace {

[[noreturn]] void Fail(const char* Stage, const std::string& Message) {
  std::fprintf(stderr, "Round trip failed while %s: %s\n", Stage, Message.c_str());
  std::abort();
}

// Writes Root, reads the text back and writes the copy again. Every step must succeed and the
// two texts must agree: the writer only writes what the reader takes back unchanged.
void CheckRoundTrip(const TComponent& Root) {
  std::string Written;
  try {
    Written = WriteComponentDefinition(Root);
  } catch (const EFilerError& E) {
    Fail("writing what was read", E.what());
  }
  std::unique_ptr<TComponent> Copy;
  try {
    Copy.reset(ReadComponentDefinition(Written, nullptr));
  } catch (const EFilerError& E) {
    Fail("reading back", std::string(E.what()) + "\n" + Written);
  }
  std::string Rewritten;
  try {
    Rewritten = WriteComponentDefinition(*Copy);
  } catch (const EFilerError& E) {
    Fail("writing the copy", E.what());
  }
  if (Rewritten != Written)
    Fail("comparing", "the copy writes\n" + Rewritten + "\nbut the original wrote\n" + Written);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // Headless, with the user's collation, as the tests run.
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  std::setlocale(LC_ALL, "");
  // A table opened on the sample alias gets a sample database of its own, not the user's.
  const auto SampleFile = std::filesystem::temp_directory_path() / "zorv-fuzz-dbdemos.sqlite";
  setenv("ZORV_DBDEMOS", SampleFile.c_str(), 0);
  demo::RegisterDemoResources();
  RegisterClass(TFuzzForm::StaticClassInfo());
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
  const std::string_view Text(reinterpret_cast<const char*>(Data), Size);
  std::unique_ptr<TComponent> Root;
  try {
    Root.reset(ReadComponentDefinition(Text, nullptr));
  } catch (const EReadError&) {
    return 0;
  }
  CheckRoundTrip(*Root);
  return 0;
}
