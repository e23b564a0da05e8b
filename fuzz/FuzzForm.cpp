/*
 * Describes the fuzzer's form to the class registry: its name, its parent class, how to create one
 * and which method names a definition may use for events. Several names lead to one handler, since
 * what counts is the event's signature: FormCreate and btnAddClick, for example, both resolve to
 * NotifyHandler.
 */
#include "fuzz/FuzzForm.h"

namespace fuzz {

using namespace zorv;

const TClassInfo& TFuzzForm::StaticClassInfo() {
  using F = TFuzzForm;
  static const TClassInfo Info{
      .Name = "TFuzzForm",
      .Parent = &TForm::StaticClassInfo(),
      .Create = [](TPersistent* Owner) -> TPersistent* {
        // The cast is unchecked, so Owner must be a TComponent or null.
        return new TFuzzForm(static_cast<TComponent*>(Owner));
      },
      .Methods = {PublishedMethod("FormCreate", &F::NotifyHandler),
                  PublishedMethod("btnDatasetClick", &F::NotifyHandler),
                  PublishedMethod("ScrollBarChange", &F::NotifyHandler),
                  PublishedMethod("cboStyleChange", &F::NotifyHandler),
                  PublishedMethod("btnFontClick", &F::NotifyHandler),
                  PublishedMethod("btnAddClick", &F::NotifyHandler),
                  PublishedMethod("StatusbarPanels0Click", &F::PanelHandler),
                  PublishedMethod("StatusbarPanels5DblClick", &F::PanelHandler),
                  PublishedMethod("cboImageDrawItem", &F::DrawItemHandler),
                  PublishedMethod("PanelDraw", &F::DrawPanelHandler),
                  PublishedMethod("MouseDown", &F::MouseHandler),
                  PublishedMethod("MouseMove", &F::MouseMoveHandler),
                  PublishedMethod("DataChange", &F::DataChangeHandler)}};
  return Info;
}

}  // namespace fuzz
