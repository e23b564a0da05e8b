#pragma once

// Helpers of the controls tests: a probe control that logs its messages and paints itself in
// one colour, a fixture with a form to place probes on, and event processing with a bound.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/controls/Application.h"
#include "platform/controls/Forms.h"
#include "platform/controls/WinControl.h"
#include "platform/testing/WindowTesting.h"
#include "platform/windows/Windows.h"

namespace tests {

using namespace zorv;

// Messages of the tests' own, outside the framework's ranges.
constexpr uint32_t WM_PROBE = 0x8000;

// Processes events until Done holds; false when it still does not after Rounds rounds. The bound
// only keeps a broken test from hanging: nothing depends on how long a round takes.
inline bool ProcessMessagesUntil(const std::function<bool()>& Done, int Rounds = 100000) {
  for (int I = 0; I < Rounds && !Done(); ++I)
    Application->ProcessMessages();
  return Done();
}

// A custom-painted control that logs every message reaching its WndProc (into a log it does not
// own, so the log outlives it), can react to one first, and fills itself with PaintColor.
class TProbe : public TCustomControl {
  DECLARE_CLASS_INFO()

 public:
  explicit TProbe(TComponent* AOwner, std::vector<TMessage>* Log = nullptr)
      : TCustomControl(AOwner), FLog(Log) {}

  // Runs before the inherited handling of every message; it may raise.
  std::function<void(TMessage&)> OnMessage;
  TColor PaintColor = clRed;
  int Paints = 0;

 protected:
  void WndProc(TMessage& Message) override {
    if (FLog)
      FLog->push_back(Message);
    if (OnMessage)
      OnMessage(Message);
    TCustomControl::WndProc(Message);
  }
  void Paint() override {
    ++Paints;
    GetCanvas()->GetBrush()->SetColor(PaintColor);
    GetCanvas()->FillRect(GetClientRect());
  }

 private:
  std::vector<TMessage>* FLog;
};

// The WParams of the messages Msg in Log, in order.
inline std::vector<WPARAM> WParamsOf(const std::vector<TMessage>& Log, uint32_t Msg) {
  std::vector<WPARAM> Result;
  for (const TMessage& Message : Log)
    if (Message.Msg == Msg)
      Result.push_back(Message.WParam);
  return Result;
}

// A hidden 300 x 200 form to place probes on. Exceptions that reach the application are
// collected rather than shown.
class ControlsFixture : public testing::Test {
 protected:
  ControlsFixture() {
    Application->OnException = TExceptionEvent([this](TObject* Sender, const Exception& E) {
      Errors.push_back(E.Message());
      ErrorSenders.push_back(Sender);
    });
    Form->SetBounds(0, 0, 300, 200);
  }
  ~ControlsFixture() override {
    ClosePopups();
    Application->OnException = {};
  }

  TProbe* AddProbe(const TRect& Bounds, TWinControl* Parent = nullptr) {
    auto* Probe = new TProbe(Form.get(), &Log);
    Probe->SetBounds(Bounds.Left, Bounds.Top, Bounds.Width(), Bounds.Height());
    Probe->SetParent(Parent ? Parent : Form.get());
    return Probe;
  }
  void ShowForm() {
    Form->Show();
    Application->ProcessMessages();
  }
  HWND FormHandle() { return Form->GetHandle(); }

  std::vector<TMessage> Log;
  std::vector<std::string> Errors;
  std::vector<TObject*> ErrorSenders;
  std::unique_ptr<TForm> Form = std::make_unique<TForm>(nullptr);
};

}  // namespace tests
