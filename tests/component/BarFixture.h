#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "component/StatusBar.h"

// A 400 x 20 bar with no parent form (so no size grip) and an empty repaint region.
class BarFixture : public testing::Test {
 protected:
  BarFixture() : Bar(std::make_unique<TStatusbarZorv>(nullptr)) {
    Bar->SetWidth(400);
    Bar->ValidateAll();
  }

  TPanelItem* AddPanel(int32_t Width = 50) {
    TPanelItem* Panel = Bar->GetPanels()->Add();
    Panel->SetWidth(Width);
    return Panel;
  }
  // Forgets what is waiting to be repainted, so a test sees only what follows.
  void Painted() { Bar->ValidateAll(); }
  const TUpdateRegion& Repaint() const { return Bar->GetUpdateRegion(); }

  std::unique_ptr<TStatusbarZorv> Bar;
};

#include "platform/controls/Application.h"
#include "platform/controls/Forms.h"

// A bar docked in a sizeable 400 x 120 form that has a window, as an application has it: the
// bar is 400 x 20 with its grip at (386, 0, 400, 20).
class FormBarFixture : public testing::Test {
 protected:
  FormBarFixture() {
    Form->SetBounds(0, 0, 400, 120);
    Bar = new TStatusbarZorv(Form.get());
    Bar->SetParent(Form.get());
    Form->HandleNeeded();
    Bar->ValidateAll();
  }

  TPanelItem* AddPanel(int32_t Width = 50) {
    TPanelItem* Panel = Bar->GetPanels()->Add();
    Panel->SetWidth(Width);
    return Panel;
  }
  void Painted() { Bar->ValidateAll(); }
  const TUpdateRegion& Repaint() const { return Bar->GetUpdateRegion(); }

  std::unique_ptr<TForm> Form = std::make_unique<TForm>(nullptr);
  TStatusbarZorv* Bar;
};
