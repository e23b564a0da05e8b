#pragma once

// Helpers of the standard controls' tests: a form class whose definitions the tests read, with
// published handlers that log what they receive, and a fixture that places controls on a form.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/FormReader.h"
#include "platform/core/FormWriter.h"
#include "platform/stdctrls/StdCtrls.h"
#include "platform/testing/NativeTesting.h"
#include "tests/platform/controls/ControlsTesting.h"

namespace tests {

using namespace zorv;

// The middle of a rectangle, and of a control's client area.
inline TPoint CentreOf(const TRect& R) {
  return {(R.Left + R.Right) / 2, (R.Top + R.Bottom) / 2};
}
inline TPoint CentreOf(const TControl& Control) {
  return CentreOf(Control.GetClientRect());
}

// An item drawing as a handler of OnDrawItem received it, with the canvas's brush colour then.
struct TDrawnItem {
  int Index;
  TRect Rect;
  TOwnerDrawState State;
  TColor Brush;
};

// A form for definitions. Its handlers log "<event> <sender's name>", and ItemDraw also logs
// the item and fills it with DrawColor.
class TStdForm : public TForm {
  DECLARE_CLASS_INFO()

 public:
  using TForm::TForm;

  void ControlClick(TObject* Sender) { Log("Click", Sender); }
  void ControlChange(TObject* Sender) { Log("Change", Sender); }
  void ItemDraw(TWinControl* Control, int Index, const TRect& Rect, TOwnerDrawState State);

  std::vector<std::string> Events;
  std::vector<TDrawnItem> Drawn;
  TColor DrawColor = clRed;

 private:
  void Log(const std::string& Event, TObject* Sender);
};

// The form of ControlsFixture, shown once controls are on it, and forms read from definitions.
class StdCtrlsFixture : public ControlsFixture {
 protected:
  // A control of class C owned by the form and placed in Parent (the form for none).
  template <class C>
  C* Add(const TRect& Bounds, TWinControl* Parent = nullptr) {
    auto* Control = new C(Form.get());
    Control->SetBounds(Bounds.Left, Bounds.Top, Bounds.Width(), Bounds.Height());
    Control->SetParent(Parent ? Parent : Form.get());
    return Control;
  }

  // A form read from a definition of the root "Frm: TStdForm" whose body is Body.
  static std::unique_ptr<TStdForm> Read(const std::string& Body) {
    auto Result = std::make_unique<TStdForm>(nullptr);
    ReadComponentDefinitionInto(*Result, "object Frm: TStdForm\n" + Body + "end\n");
    return Result;
  }

  // The definition of the components inside Root as written, without the root's own lines.
  static std::string WrittenBody(const TComponent& Root);

  // Shows Shown and lets it paint.
  static void ShowAndPaint(TCustomForm& Shown) {
    Shown.Show();
    Application->ProcessMessages();
  }
};

}  // namespace tests
