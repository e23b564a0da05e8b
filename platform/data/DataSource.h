#pragma once

#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Events.h"
#include "platform/core/TypInfo.h"
#include "platform/data/DataEvents.h"
#include "platform/data/ZorvDataExport.h"

namespace zorv {

class TDataLink;
class TDataSet;
class TField;

// Handler of a data change: the data source and the field written (none for a whole record).
using TDataChangeEvent = TEvent<TObject*, TField*>;

// Connects data-aware controls, through their data links, to a dataset. The data source passes
// on the dataset's notices to its links while it is switched on and the dataset is open, and
// tells them when its State changes, which is when the links re-evaluate themselves.
class ZORV_DATA_EXPORT TDataSource : public TComponent {
  DECLARE_CLASS_INFO()

 public:
  explicit TDataSource(TComponent* AOwner);
  // Detaches every link first, so that each hears that it is no longer active.
  ~TDataSource() override;

  TDataSet* GetDataSet() const;
  // Follows Value from now on; the source clears the reference when that dataset is freed.
  void SetDataSet(TDataSet* Value);
  bool GetEnabled() const;
  void SetEnabled(bool Value);
  // dsInactive while switched off or without a dataset, otherwise the dataset's state.
  TDataSetState GetState() const;

  void Notification(TComponent* AComponent, TOperation Operation) override;

  // Raised after the links heard of a change of State.
  TNotifyEvent OnStateChange;
  // Raised after the links heard of a change of the data or of the current record.
  TDataChangeEvent OnDataChange;

 private:
  friend class TDataLink;
  friend class TDataSet;

  void AddDataLink(TDataLink* Link);
  void RemoveDataLink(TDataLink* Link);
  void DataEvent(TDataEvent Event, const TDataEventInfo& Info);
  // Tells every attached link; a link that an earlier link's handler detached or freed is
  // skipped, and one that raises keeps none of the others from hearing (see NotifyEach).
  void NotifyDataLinks(TDataEvent Event, const TDataEventInfo& Info);
  void UpdateState();

  struct TPrivate;
  std::unique_ptr<TPrivate> const d;
};

}  // namespace zorv
