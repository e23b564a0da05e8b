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

// The definition of Root; a failure to write ends the run, naming Stage.
std::string WriteOrFail(const TComponent& Root, const char* Stage) {
  try {
    return WriteComponentDefinition(Root);
  } catch (const EFilerError& E) {
    Fail(Stage, E.what());
  }
}

// Writes Root and reads what was written into a new object.
std::unique_ptr<TComponent> WrittenAndReadBack(const TComponent& Root) {
  const std::string Written = WriteOrFail(Root, "writing what was read");
  try {
    return std::unique_ptr<TComponent>(ReadComponentDefinition(Written, nullptr));
  } catch (const EFilerError& E) {
    Fail("reading back", std::string(E.what()) + "\n" + Written);
  }
}

// Writes Root and reads the text back. A property whose declared default differs from the value
// a new object starts with (the simple panel's Max: 0 declared, 100 new) is not written at the
// default and reads back as the new object's value, so the first text need not be a fixed point.
// From the copy on it must be: its text reads back and writes the same, and every step succeeds.
void CheckRoundTrip(const TComponent& Root) {
  const std::unique_ptr<TComponent> Copy = WrittenAndReadBack(Root);
  const std::string Written = WriteOrFail(*Copy, "writing the copy");
  const std::unique_ptr<TComponent> SecondCopy = WrittenAndReadBack(*Copy);
  const std::string Rewritten = WriteOrFail(*SecondCopy, "writing the second copy");
  if (Rewritten != Written)
    Fail("comparing", "the second copy writes\n" + Rewritten + "\nbut the copy wrote\n" + Written);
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
