#include "platform/data/DataSource.h"

#include <algorithm>

#include "platform/core/TypInfo.h"
#include "platform/data/DataLink.h"
#include "platform/data/DataSet.h"
#include "platform/data/private/NotifyEach.h"

namespace zorv {

const TClassInfo& TDataSource::StaticClassInfo() {
  using P = TDataSource;
  static const TClassInfo Info{
      .Name = "TDataSource",
      .Parent = &TComponent::StaticClassInfo(),
      .Create = [](TPersistent* Owner) -> TPersistent* {
        return new TDataSource(static_cast<TComponent*>(Owner));
      },
      .Properties = {ComponentProp<P, TDataSet>("DataSet", &P::GetDataSet, &P::SetDataSet),
                     BoolProp<P>("Enabled", &P::GetEnabled, &P::SetEnabled, true),
                     EventProp<P>("OnDataChange", &P::OnDataChange),
                     EventProp<P>("OnStateChange", &P::OnStateChange)}};
  return Info;
}

TDataSource::TDataSource(TComponent* AOwner) : TComponent(AOwner) {}

TDataSource::~TDataSource() {
  Destroying();
  while (!FDataLinks.empty())
    FDataLinks.back()->SetDataSource(nullptr);
  if (FDataSet)
    FDataSet->RemoveDataSource(this);
}

void TDataSource::SetDataSet(TDataSet* Value) {
  if (Value == FDataSet)
    return;
  if (FDataSet) {
    FDataSet->RemoveDataSource(this);
    RemoveFreeNotification(FDataSet);
  }
  FDataSet = Value;
  if (Value) {
    Value->AddDataSource(this);
    FreeNotification(Value);
  }
  UpdateState();
}

void TDataSource::SetEnabled(bool Value) {
  if (Value == FEnabled)
    return;
  FEnabled = Value;
  UpdateState();
}

void TDataSource::Notification(TComponent* AComponent, TOperation Operation) {
  TComponent::Notification(AComponent, Operation);
  // The dataset is being destroyed: only the reference is dropped, the object is not used.
  if (Operation == opRemove && AComponent == FDataSet) {
    FDataSet = nullptr;
    UpdateState();
  }
}

void TDataSource::AddDataLink(TDataLink* Link) {
  FDataLinks.push_back(Link);
}

void TDataSource::RemoveDataLink(TDataLink* Link) {
  std::erase(FDataLinks, Link);
}

void TDataSource::DataEvent(TDataEvent Event, const TDataEventInfo& Info) {
  if (Event == deUpdateState) {
    UpdateState();
    return;
  }
  if (FState == dsInactive)
    return;
  NotifyDataLinks(Event, Info);
  switch (Event) {
    case deFieldChange:
    case deRecordChange:
    case deDataSetChange:
    case deDataSetScroll:
    case deLayoutChange:
      if (OnDataChange.Assigned())
        OnDataChange(this, Event == deFieldChange ? Info.Field : nullptr);
      break;
    default:
      break;
  }
}

void TDataSource::NotifyDataLinks(TDataEvent Event, const TDataEventInfo& Info) {
  NotifyEach(FDataLinks, [&](TDataLink* Link) { Link->DataEvent(Event, Info); });
}

void TDataSource::UpdateState() {
  const TDataSetState Value = FEnabled && FDataSet ? FDataSet->GetState() : dsInactive;
  if (Value == FState)
    return;
  FState = Value;
  NotifyDataLinks(deUpdateState, {});
  if (OnStateChange.Assigned())
    OnStateChange(this);
}

}  // namespace zorv
