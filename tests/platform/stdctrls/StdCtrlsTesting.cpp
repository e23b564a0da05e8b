/*
 * Makes the tests' form known to the definition reader and logs what its handlers receive. A
 * definition names a handler by its entry in Methods, so an event such as OnClick = ControlClick
 * ends up as a line in Events.
 */
#include "StdCtrlsTesting.h"

#include "platform/core/TypInfo.h"

namespace tests {

using namespace zorv;

const TClassInfo& TStdForm::StaticClassInfo() {
  using F = TStdForm;
  // Built on the first call, so it is ready for the registration below, which runs during static
  // initialisation.
  static const TClassInfo Info{.Name = "TStdForm",
                               .Parent = &TForm::StaticClassInfo(),
                               .Create = [](TPersistent* Owner) -> TPersistent* {
                                 return new TStdForm(static_cast<TComponent*>(Owner));
                               },
                               .Methods = {PublishedMethod("ControlClick", &F::ControlClick),
                                           PublishedMethod("ControlChange", &F::ControlChange),
                                           PublishedMethod("ItemDraw", &F::ItemDraw)}};
  return Info;
}

namespace {

// The constant exists only for the registration that its initialiser performs.
[[maybe_unused]] const bool StdFormRegistered = (RegisterClass(TStdForm::StaticClassInfo()), true);

}  // namespace

void TStdForm::ItemDraw(TWinControl* Control, int Index, const TRect& Rect, TOwnerDrawState State) {
  // The cast is unchecked, so this handler may be attached to combo boxes only.
  TCanvas* Canvas = static_cast<TComboBox*>(Control)->GetCanvas();
  // Logged before the brush is changed, to keep the colour the control had set.
  Drawn.push_back({Index, Rect, State, Canvas->GetBrush()->GetColor()});
  Canvas->GetBrush()->SetColor(DrawColor);
  Canvas->FillRect(Rect);
}

void TStdForm::Log(const std::string& Event, TObject* Sender) {
  // A null sender or one that is no component gives null here and is logged as "?".
  const auto* Component = dynamic_cast<TComponent*>(Sender);
  Events.push_back(Event + " " + (Component ? Component->GetName() : std::string("?")));
}

std::string StdCtrlsFixture::WrittenBody(const TComponent& Root) {
  const std::string Text = WriteComponentDefinition(Root);
  // The root's own properties come first, indented once; the nested objects follow.
  const size_t First = Text.find("\n  object ");
  // The root's own "end\n" starts at size - 4, so searching back from size - 5 finds the end of
  // the last nested object. The + 4 below keeps that line.
  const size_t Last = Text.rfind("end\n", Text.size() - 5);
  return First == std::string::npos ? std::string() : Text.substr(First + 1, Last + 4 - First - 1);
}

}  // namespace tests
