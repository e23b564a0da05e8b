#pragma once

#include "component/StatusBar.h"
#include "platform/controls/Forms.h"
#include "platform/data/DataSource.h"
#include "platform/stdctrls/StdCtrls.h"

namespace fuzz {

using namespace zorv;

// The root the form-reader fuzzer reads into: a plain form that publishes a handler of every
// event signature the registered classes have. The handlers carry the names the demo window's
// definition uses, so that definition reads with only its root class changed, and do nothing:
// some of them run while a definition is loaded (OnCreate, a scroll bar's OnChange).
class TFuzzForm : public TForm {
  DECLARE_CLASS_INFO()

 public:
  using TForm::TForm;

  void NotifyHandler(TObject*) {}
  void PanelHandler(TCustomStatusBarZorv*, TPanelItem*) {}
  void DrawPanelHandler(TCanvas*, TPanelItem*, const TRect&) {}
  void DrawItemHandler(TWinControl*, int, const TRect&, TOwnerDrawState) {}
  void MouseHandler(TObject*, TMouseButton, TShiftState, int32_t, int32_t) {}
  void MouseMoveHandler(TObject*, TShiftState, int32_t, int32_t) {}
  void DataChangeHandler(TObject*, TField*) {}
};

}  // namespace fuzz
