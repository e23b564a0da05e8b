/*
 * Builds a small form by cutting named objects out of the demo's textual form definition, wrapping
 * them in a new root object and reading the result into an empty TForm. The bar and the table are
 * then found by name and kept as plain pointers, valid only as long as the form.
 */
#include "bench/DemoBarWindow.h"

#include <stdexcept>
#include <string>
#include <string_view>

#include "demo/DemoU.h"
#include "platform/controls/Application.h"
#include "platform/core/FormReader.h"
#include "platform/core/Resources.h"

namespace bench {

using namespace zorv;

namespace {

std::string_view DemoDefinition() {
  demo::RegisterDemoResources();
  const auto Bytes = FindResource("DEMOU_FORM");
  if (!Bytes)
    throw std::runtime_error("The demo's form definition is not compiled in");
  return {reinterpret_cast<const char*>(Bytes->data()), Bytes->size()};
}

// The block of the object Name among the root's children: from its "object" line to the
// "end" at the same depth. The bar's click handlers are left out, since this window has no
// handler methods; nothing here clicks.
std::string ObjectBlock(std::string_view Definition, std::string_view Name) {
  // The newline and exactly two spaces match only direct children of the root, and the colon keeps
  // tblTest from matching tblTestPopulation.
  const std::string Header = "\n  object " + std::string(Name) + ":";
  const size_t Start = Definition.find(Header);
  const size_t Stop = Definition.find("\n  end\n", Start);
  if (Start == std::string_view::npos || Stop == std::string_view::npos)
    throw std::runtime_error("The demo's form definition has no object " + std::string(Name));
  // Start + 1 drops the header's leading newline, and 7 is the length of the end marker with both
  // its newlines. The block therefore ends in a newline, so the search for a line end below
  // succeeds on every line.
  const std::string_view Block = Definition.substr(Start + 1, Stop + 7 - Start - 1);
  std::string Result;
  size_t LineStart = 0;
  while (LineStart < Block.size()) {
    const size_t LineEnd = Block.find('\n', LineStart) + 1;
    const std::string_view Line = Block.substr(LineStart, LineEnd - LineStart);
    if (Line.find(" OnClick = ") == std::string_view::npos &&
        Line.find(" OnDblClick = ") == std::string_view::npos)
      Result += Line;
    LineStart = LineEnd;
  }
  return Result;
}

std::string BarOnlyDefinition() {
  const std::string_view Demo = DemoDefinition();
  std::string Result =
      "object BarOnly: TForm\n"
      "  ClientWidth = 590\n"
      "  ClientHeight = 20\n";
  for (const char* Name :
       {"Statusbar", "ilSB", "tblTest", "tblTestPopulation", "dtsTest", "pmTest"})
    Result += ObjectBlock(Demo, Name);
  return Result + "end\n";
}

}  // namespace

TDemoBarWindow::TDemoBarWindow(bool OpenTable) : FForm(std::make_unique<TForm>(nullptr)) {
  FForm->SetName("BarOnly");
  ReadComponentDefinitionInto(*FForm, BarOnlyDefinition());
  FBar = dynamic_cast<TStatusbarZorv*>(FForm->FindComponent("Statusbar"));
  FTable = dynamic_cast<TTable*>(FForm->FindComponent("tblTest"));
  // The window is only 20 pixels high, so the bar goes to its top, whatever position the demo's
  // definition gives it.
  FBar->SetTop(0);
  if (OpenTable) {
    FTable->Open();
    FTable->MoveBy(2);
  }
  FForm->Show();
  Application->ProcessMessages();
}

TDemoBarWindow::~TDemoBarWindow() = default;

}  // namespace bench
