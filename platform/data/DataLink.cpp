/*
 * Keeps a link's Active and Editing flags in step with its data source and turns the source's
 * notices into virtual reactions. State notices go to UpdateState; the others are dropped while
 * the link is inactive. Scrolls, layout changes and data changes all end in RecordChanged unless a
 * derived link overrides a step on the way.
 */
#include "platform/data/DataLink.h"

#include <memory>

#include "platform/core/TypInfo.h"
#include "platform/data/DataSource.h"

namespace zorv {

const TClassInfo& TDataLink::StaticClassInfo() {
  static const TClassInfo Info{.Name = "TDataLink", .Parent = &TPersistent::StaticClassInfo()};
  return Info;
}

struct TDataLink::TPrivate {
  TDataSource* FDataSource = nullptr;
  int FBufferCount = 1;
  bool FActive = false;
  bool FEditing = false;
  bool FReadOnly = false;
  // Set while UpdateRecord runs; DataEvent then holds back field and record changes.
  bool FUpdating = false;
};

TDataLink::TDataLink() : d(std::make_unique<TPrivate>()) {}

TDataLink::~TDataLink() {
  // Leaving quietly: the reactions of a derived link are gone by now.
  if (d->FDataSource)
    d->FDataSource->RemoveDataLink(this);
}

TDataSource* TDataLink::GetDataSource() const {
  return d->FDataSource;
}

void TDataLink::SetDataSource(TDataSource* Value) {
  if (Value == d->FDataSource)
    return;
  if (d->FDataSource)
    d->FDataSource->RemoveDataLink(this);
  d->FDataSource = Value;
  if (Value)
    Value->AddDataLink(this);
  // Moving between sources in the same state flips neither flag, so no reaction is called.
  UpdateState();
}

TDataSet* TDataLink::GetDataSet() const {
  return d->FDataSource ? d->FDataSource->GetDataSet() : nullptr;
}

bool TDataLink::GetActive() const {
  return d->FActive;
}

bool TDataLink::GetEditing() const {
  return d->FEditing;
}

bool TDataLink::GetReadOnly() const {
  return d->FReadOnly;
}

void TDataLink::SetReadOnly(bool Value) {
  if (Value == d->FReadOnly)
    return;
  d->FReadOnly = Value;
  UpdateState();
}

int TDataLink::GetBufferCount() const {
  return d->FBufferCount;
}

void TDataLink::SetBufferCount(int Value) {
  d->FBufferCount = Value;
}

void TDataLink::UpdateRecord() {
  d->FUpdating = true;
  try {
    UpdateData();
  } catch (...) {
    // Left set after a failed write, the flag would keep later field changes from the control.
    d->FUpdating = false;
    throw;
  }
  d->FUpdating = false;
}

void TDataLink::DataSetChanged() {
  RecordChanged(nullptr);
}

void TDataLink::DataSetScrolled(int) {
  DataSetChanged();
}

void TDataLink::LayoutChanged() {
  DataSetChanged();
}

void TDataLink::RecordChanged(TField*) {}

void TDataLink::FocusControl(TField*) {}

void TDataLink::DataEvent(TDataEvent Event, const TDataEventInfo& Info) {
  if (Event == deUpdateState) {
    UpdateState();
    return;
  }
  if (!d->FActive)
    return;
  switch (Event) {
    case deFieldChange:
    case deRecordChange:
      // The control is the origin of this write; showing the value now would drop the edit it is
      // still handing over.
      if (!d->FUpdating)
        RecordChanged(Event == deFieldChange ? Info.Field : nullptr);
      break;
    case deDataSetChange:
      DataSetChanged();
      break;
    case deDataSetScroll:
      DataSetScrolled(Info.Distance);
      break;
    case deLayoutChange:
      LayoutChanged();
      break;
    case deUpdateRecord:
      UpdateRecord();
      break;
    case deCheckBrowseMode:
      CheckBrowseMode();
      break;
    case deFocusControl:
      FocusControl(Info.Field);
      break;
    // Handled before the switch; listed so that every event has its case.
    case deUpdateState:
      break;
  }
}

void TDataLink::UpdateState() {
  // Each flag reads the source afresh: a reaction to the first may have detached the link.
  const bool Active = d->FDataSource && d->FDataSource->GetState() != dsInactive;
  if (Active != d->FActive) {
    // Stored before the reaction, which may ask GetActive. Closing a dataset during an edit calls
    // ActiveChanged first, then EditingChanged.
    d->FActive = Active;
    ActiveChanged();
  }
  const bool Editing = d->FDataSource && IsEditMode(d->FDataSource->GetState()) && !d->FReadOnly;
  if (Editing != d->FEditing) {
    d->FEditing = Editing;
    EditingChanged();
  }
}

}  // namespace zorv
