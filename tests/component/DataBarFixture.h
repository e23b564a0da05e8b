#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "component/StatusBar.h"
#include "platform/data/DB.h"
#include "tests/platform/data/DatabaseFixture.h"

namespace tests {

using namespace zorv;

// A 400 x 20 bar without window (its repaint requests are recorded) and the closed table of
// countries (Argentina, Bolivia, Canada, Chile) of a temporary database behind a data source
// that the bar is not attached to yet.
class DataBarFixture : public TDatabaseFixture {
 protected:
  void SetUp() override {
    TDatabaseFixture::SetUp();
    CreateCountries();
    Table = NewTable();
    Source = NewSource(Table);
    Bar->SetWidth(400);
  }
  void TearDown() override {
    Bar.reset();
    TDatabaseFixture::TearDown();
  }

  TPanelItem* AddPanel(TPanelStyle Style, const std::string& FieldName = {}) {
    TPanelItem* Panel = Bar->GetPanels()->Add();
    Panel->SetWidth(80);
    Panel->SetStyle(Style);
    if (!FieldName.empty())
      Panel->SetFieldName(FieldName);
    return Panel;
  }
  // What a panel shows: its text, marked when it is drawn disabled.
  static std::string Shows(const TPanelItem* Panel) {
    return (Panel->GetEnabled() ? "" : "disabled ") + Panel->GetText();
  }
  std::vector<std::string> Shown() const {
    std::vector<std::string> Result;
    for (int I = 0; I < Bar->GetPanels()->GetCount(); ++I)
      Result.push_back(Shows(Bar->GetPanels()->GetItem(I)));
    return Result;
  }
  void Painted() { Bar->ValidateAll(); }
  const std::vector<TRect>& Repainted() const { return Bar->GetUpdateRegion().Rects(); }
  std::vector<TRect> RectsOf(std::initializer_list<const TPanelItem*> Panels) const {
    std::vector<TRect> Result;
    for (const TPanelItem* Panel : Panels)
      Result.push_back(Panel->GetRect());
    return Result;
  }

  std::unique_ptr<TStatusbarZorv> Bar = std::make_unique<TStatusbarZorv>(nullptr);
  TTable* Table = nullptr;
  TDataSource* Source = nullptr;
};

}  // namespace tests
