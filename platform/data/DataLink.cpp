#include "platform/data/DataLink.h"

#include "platform/core/TypInfo.h"
#include "platform/data/DataSource.h"

namespace zorv {

const TClassInfo& TDataLink::StaticClassInfo() {
  static const TClassInfo Info{.Name = "TDataLink", .Parent = &TPersistent::StaticClassInfo()};
  return Info;
}

TDataLink::~TDataLink() {
  // Leaving quietly: the reactions of a derived link are gone by now.
  if (FDataSource)
    FDataSource->RemoveDataLink(this);
}

void TDataLink::SetDataSource(TDataSource* Value) {
  if (Value == FDataSource)
    return;
  if (FDataSource)
    FDataSource->RemoveDataLink(this);
  FDataSource = Value;
  if (Value)
    Value->AddDataLink(this);
  UpdateState();
}

TDataSet* TDataLink::GetDataSet() const {
  return FDataSource ? FDataSource->GetDataSet() : nullptr;
}

void TDataLink::SetReadOnly(bool Value) {
  if (Value == FReadOnly)
    return;
  FReadOnly = Value;
  UpdateState();
}

void TDataLink::UpdateRecord() {
  FUpdating = true;
  try {
    UpdateData();
  } catch (...) {
    FUpdating = false;
    throw;
  }
  FUpdating = false;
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
  if (!FActive)
    return;
  switch (Event) {
    case deFieldChange:
    case deRecordChange:
      if (!FUpdating)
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
    case deUpdateState:
      break;
  }
}

void TDataLink::UpdateState() {
  // Each flag reads the source afresh: a reaction to the first may have detached the link.
  const bool Active = FDataSource && FDataSource->GetState() != dsInactive;
  if (Active != FActive) {
    FActive = Active;
    ActiveChanged();
  }
  const bool Editing = FDataSource && IsEditMode(FDataSource->GetState()) && !FReadOnly;
  if (Editing != FEditing) {
    FEditing = Editing;
    EditingChanged();
  }
}

}  // namespace zorv
