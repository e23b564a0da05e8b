// Stores a form with a status bar in a form definition (text), reads the definition back into a
// new form, and stores that form again: prints the definition and whether both texts are the
// same. Exits with 1 when they differ.
#include <cstdio>
#include <memory>
#include <string>

#include "component/StatusBar.h"
#include "platform/controls/Application.h"
#include "platform/controls/Forms.h"
#include "platform/core/FormReader.h"
#include "platform/core/FormWriter.h"

using namespace zorv;

namespace {

// A form named HelloForm with a bar of three panels and a simple panel text.
std::unique_ptr<TForm> MakeForm() {
  auto Form = std::make_unique<TForm>(nullptr);
  Form->SetName("HelloForm");
  Form->SetCaption("Hello, bar");

  auto* Bar = new TStatusbarZorv(Form.get());
  Bar->SetName("Bar");
  Bar->SetParent(Form.get());
  Bar->GetSimplePanel()->SetText("Ready");

  TPanelItem* State = Bar->GetPanels()->Add();
  State->SetName("State");
  State->SetStyle(psDataState);
  State->SetAlignment(taCenter);
  State->SetWidth(70);

  TPanelItem* Clock = Bar->GetPanels()->Add();
  Clock->SetStyle(psTime);
  Clock->SetBevel(pbRaised);
  Clock->SetHint("The time now");

  TPanelItem* Progress = Bar->GetPanels()->Add();
  Progress->SetStyle(psProgress);
  Progress->SetMax(200);
  Progress->SetPosition(80);
  return Form;
}

}  // namespace

int main(int argc, char** argv) try {
  Application->Initialize(argc, argv);
  const std::string Definition = WriteComponentDefinition(*MakeForm());
  std::printf("%s", Definition.c_str());

  TForm Copy(nullptr);
  ReadComponentDefinitionInto(Copy, Definition);
  const std::string Again = WriteComponentDefinition(Copy);
  if (Again != Definition) {
    std::printf("round trip: differs; read back and stored again:\n%s", Again.c_str());
    return 1;
  }
  std::printf("round trip: identical\n");
  return 0;
} catch (const Exception& E) {
  std::fprintf(stderr, "form_roundtrip: %s\n", E.what());
  return 1;
}
