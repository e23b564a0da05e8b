#pragma once

#include <cstdint>
#include <memory>

#include "component/StatusBar.h"
#include "platform/controls/Forms.h"
#include "platform/data/DB.h"
#include "platform/data/Table.h"

namespace soak {

using namespace zorv;

// The soak's window: a shown 900 x 60 form whose status bar has one panel of every style (text,
// progress, dataset state, field value, record number, Num, Caps and Insert keys, date, time
// and owner draw), bound to the open country table of the sample database.
class TSoakForm {
 public:
  TSoakForm();
  ~TSoakForm();
  TSoakForm(const TSoakForm&) = delete;
  TSoakForm& operator=(const TSoakForm&) = delete;

  TStatusbarZorv* GetBar() const { return FBar; }
  TTable* GetTable() const { return FTable; }
  TPanelItem* GetProgress() const { return FProgress; }
  // How often the bar was painted: its owner-draw panel is drawn once in every paint.
  int64_t GetPaints() const { return FPaints; }
  int64_t GetProgressEvents() const { return FProgressEvents; }

 private:
  void DrawOwnerPanel(TCanvas* Canvas, TPanelItem* Panel, const TRect& R);
  void ProgressChanged(TCustomStatusBarZorv* Bar, TPanelItem* Panel);

  std::unique_ptr<TForm> FForm;
  TStatusbarZorv* FBar = nullptr;
  TTable* FTable = nullptr;
  TPanelItem* FProgress = nullptr;
  int64_t FPaints = 0;
  int64_t FProgressEvents = 0;
};

}  // namespace soak
