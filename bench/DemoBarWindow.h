#pragma once

#include <memory>

#include "component/StatusBar.h"
#include "platform/controls/Forms.h"
#include "platform/data/Table.h"

namespace bench {

using namespace zorv;

// A window holding only the demo's status bar: the bar, its image list, popup menu, table and
// data source are cut from the demo's own form definition, so the seven panels are exactly the
// demo's. The window is 590 x 20 and shown; OpenTable opens the sample table at its third
// record.
class TDemoBarWindow {
 public:
  explicit TDemoBarWindow(bool OpenTable = true);
  ~TDemoBarWindow();
  TDemoBarWindow(const TDemoBarWindow&) = delete;
  TDemoBarWindow& operator=(const TDemoBarWindow&) = delete;

  TForm& Form() { return *FForm; }
  TStatusbarZorv& Bar() { return *FBar; }
  TTable& Table() { return *FTable; }

 private:
  std::unique_ptr<TForm> FForm;
  TStatusbarZorv* FBar = nullptr;
  TTable* FTable = nullptr;
};

}  // namespace bench
