// A form with the status bar docked at its bottom: a panel with the state of the data source
// and a progress panel. With no argument of its own it runs until the window is closed;
//   --print       prints each panel's text and rectangle on the bar instead,
//   --png FILE    renders the bar to a PNG file instead.
// Qt's own options (-platform offscreen, -reverse, -style ...) work as in any Qt program.
#include <QApplication>
#include <QPixmap>
#include <QWidget>
#include <cstdio>
#include <string>

#include "component/StatusBar.h"
#include "platform/controls/Application.h"
#include "platform/controls/Forms.h"

using namespace zorv;

namespace {

void PrintPanels(TStatusbarZorv& Bar) {
  for (int Index = 0; Index < Bar.GetPanels()->GetCount(); ++Index) {
    const TPanelItem* Panel = Bar.GetPanels()->GetItem(Index);
    const TRect R = Panel->GetRect();
    std::printf("panel %d '%s': text '%s', rect (%d,%d)-(%d,%d)\n", Index, Panel->GetName().c_str(),
                Panel->GetText().c_str(), R.Left, R.Top, R.Right, R.Bottom);
  }
}

// Saves the bar as it shows to a PNG file at Path. The framework's windows are Qt widgets, so
// the picture is the part of the form's window that the bar covers, grabbed through Qt.
bool SaveBarPicture(const TForm& Form, const TStatusbarZorv& Bar, const char* Path) {
  const QString Caption = QString::fromStdString(Form.GetCaption());
  for (QWidget* Window : QApplication::topLevelWidgets())
    if (Window->isVisible() && Window->windowTitle() == Caption)
      return Window->grab(QRect(Bar.GetLeft(), Bar.GetTop(), Bar.GetWidth(), Bar.GetHeight()))
          .save(QString::fromLocal8Bit(Path), "PNG");
  return false;
}

// Shows the form without running the event loop, lets it lay itself out and paint, and then
// does what the program's own arguments ask.
int ShowHeadless(TForm& Form, TStatusbarZorv& Bar, int argc, char** argv) {
  Form.Show();
  for (int Round = 0; Round < 10; ++Round)
    Application->ProcessMessages();
  for (int Index = 1; Index < argc; ++Index) {
    const std::string Argument = argv[Index];
    if (Argument == "--print") {
      PrintPanels(Bar);
    } else if (Argument == "--png" && Index + 1 < argc) {
      const char* Path = argv[++Index];
      if (!SaveBarPicture(Form, Bar, Path)) {
        std::fprintf(stderr, "hello_bar: cannot write '%s'\n", Path);
        return 1;
      }
    } else {
      std::fprintf(stderr, "hello_bar: unknown argument '%s'\n", Argument.c_str());
      return 2;
    }
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  Application->Initialize(argc, argv);
  TForm* Form;
  Application->CreateForm(Form);
  Form->SetCaption("Hello, bar");
  Form->SetBounds(100, 100, 400, 120);

  auto* Bar = new TStatusbarZorv(Form);  // owned, and freed, by the form
  Bar->SetParent(Form);                  // docks at the bottom of the form; shows with it
  TPanelItem* State = Bar->GetPanels()->Add();
  State->SetName("State");
  State->SetStyle(psDataState);  // shows the data source's state with its glyph
  State->SetWidth(70);

  TPanelItem* Progress = Bar->GetPanels()->Add();
  Progress->SetStyle(psProgress);  // the last panel fills the rest of the bar
  Progress->SetPosition(40);

  Bar->FindPanel("State")->SetAlignment(taCenter);

  // Arguments left after Qt took its own: show the bar headlessly (--print, --png FILE).
  if (argc > 1)
    return ShowHeadless(*Form, *Bar, argc, argv);
  Application->Run();
  return 0;
}
