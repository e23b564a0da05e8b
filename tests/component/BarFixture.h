#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "component/StatusBar.h"
#include "platform/controls/Application.h"
#include "platform/controls/Forms.h"

namespace tests {

using namespace zorv;

// What the bar fixtures share: adding panels and reading what waits to be repainted on the bar
// that the fixture sets in TestedBar.
class BarTestBase : public testing::Test {
 protected:
  TPanelItem* AddPanel(int32_t Width = 50) {
    TPanelItem* Panel = TestedBar->GetPanels()->Add();
    Panel->SetWidth(Width);
    return Panel;
  }
  // Forgets what is waiting to be repainted, so a test sees only what follows.
  void Painted() { TestedBar->ValidateAll(); }
  const TUpdateRegion& Repaint() const { return TestedBar->GetUpdateRegion(); }

  TStatusbarZorv* TestedBar = nullptr;
};

// A 400 x 20 bar with no parent form (so no size grip) and an empty repaint region.
class BarFixture : public BarTestBase {
 protected:
  BarFixture() : Bar(std::make_unique<TStatusbarZorv>(nullptr)) {
    TestedBar = Bar.get();
    Bar->SetWidth(400);
    Bar->ValidateAll();
  }

  std::unique_ptr<TStatusbarZorv> Bar;
};

// A bar docked in a sizeable 400 x 120 form that has a window, as an application has it: the
// bar is 400 x 20 with its grip at (386, 0, 400, 20).
class FormBarFixture : public BarTestBase {
 protected:
  FormBarFixture() {
    Form->SetBounds(0, 0, 400, 120);
    Bar = new TStatusbarZorv(Form.get());
    TestedBar = Bar;
    Bar->SetParent(Form.get());
    Form->HandleNeeded();
    Bar->ValidateAll();
  }

  std::unique_ptr<TForm> Form = std::make_unique<TForm>(nullptr);
  TStatusbarZorv* Bar;
};

}  // namespace tests
