#pragma once

#include <memory>

#include "platform/core/Persistent.h"
#include "platform/data/DataEvents.h"
#include "platform/data/ZorvDataExport.h"

namespace zorv {

class TDataSet;
class TDataSource;
class TField;

// What a data-aware control holds to follow a data source. A link is created detached; it
// joins a data source's list with SetDataSource and leaves it when it is freed or when the data
// source is freed.
//
// The link re-evaluates two flags whenever it is attached or detached and whenever its data
// source's State changes: Active (it has a data source whose State is not dsInactive) and
// Editing (that State is dsEdit, dsInsert or dsSetKey, and the link is not ReadOnly). A flip
// calls ActiveChanged or EditingChanged. While active, the link turns the dataset's notices
// into calls of the virtual reactions below; a field write reaches RecordChanged only.
class ZORV_DATA_EXPORT TDataLink : public TPersistent {
  DECLARE_CLASS_INFO()

 public:
  TDataLink();
  ~TDataLink() override;
  TDataLink(const TDataLink&) = delete;
  TDataLink& operator=(const TDataLink&) = delete;

  TDataSource* GetDataSource() const;
  void SetDataSource(TDataSource* Value);
  // The data source's dataset, if any.
  TDataSet* GetDataSet() const;
  bool GetActive() const;
  bool GetEditing() const;
  bool GetReadOnly() const;
  void SetReadOnly(bool Value);
  // How many records the control shows at once; the datasets here keep one current record,
  // which is what a single-record control wants.
  int GetBufferCount() const;
  void SetBufferCount(int Value);

  // Asks the control to write its pending edit into the field (UpdateData). The field write
  // that follows does not come back to this link as RecordChanged.
  void UpdateRecord();

 protected:
  // The reactions; the base ones do nothing unless stated.
  virtual void ActiveChanged() {}
  virtual void EditingChanged() {}
  // The data changed. The base calls RecordChanged with no field.
  virtual void DataSetChanged();
  // The current record moved by Distance. The base calls DataSetChanged.
  virtual void DataSetScrolled(int Distance);
  // The dataset's fields changed. The base calls DataSetChanged.
  virtual void LayoutChanged();
  // Field was written, or (with no field) the record changed as a whole.
  virtual void RecordChanged(TField* Field);
  virtual void UpdateData() {}
  virtual void FocusControl(TField* Field);
  // The dataset is about to leave the edit or insert state.
  virtual void CheckBrowseMode() {}
  // Dispatches one notice of the data source to the reactions above.
  virtual void DataEvent(TDataEvent Event, const TDataEventInfo& Info);

 private:
  friend class TDataSource;

  void UpdateState();

  struct TPrivate;
  std::unique_ptr<TPrivate> const d;
};

}  // namespace zorv
