#pragma once

#include "component/ZorvStatusbarExport.h"
#include "platform/data/DataLink.h"

namespace zorv {

class TCustomStatusBarZorv;

// The bar's link to its data source: forwards the active, data and editing notices to the
// bar's reactions. The back reference goes first when the link is destroyed, so no reaction
// reaches a bar while its link is torn down.
class ZORV_STATUSBAR_EXPORT TStatusbarZorvDataLink : public TDataLink {
  DECLARE_CLASS_INFO()

 public:
  explicit TStatusbarZorvDataLink(TCustomStatusBarZorv* StatusBar);
  ~TStatusbarZorvDataLink() override;

 protected:
  void ActiveChanged() override;
  void DataSetChanged() override;
  void EditingChanged() override;

 private:
  TCustomStatusBarZorv* FStatusBar;
};

}  // namespace zorv
