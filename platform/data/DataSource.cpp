/*
 * Relays a dataset's notices to the attached data links and then to the two event handlers. What
 * gets through depends on one cached state, which UpdateState works out from the switch, the
 * dataset reference and the dataset's own state. Each setter changes its field first and then
 * calls UpdateState. DataEvent is the way in for the dataset and drops notices while the cached
 * state is dsInactive.
 */
#include "platform/data/DataSource.h"

#include <algorithm>
#include <memory>
#include <vector>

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
        // The cast is unchecked, so Owner must be a TComponent or null.
        return new TDataSource(static_cast<TComponent*>(Owner));
      },
      .Properties = {ComponentProp<P, TDataSet>("DataSet", &P::GetDataSet, &P::SetDataSet),
                     BoolProp<P>("Enabled", &P::GetEnabled, &P::SetEnabled, true),
                     EventProp<P>("OnDataChange", &P::OnDataChange),
                     EventProp<P>("OnStateChange", &P::OnStateChange)}};
  return Info;
}

struct TDataSource::TPrivate {
  TDataSet* FDataSet = nullptr;
  bool FEnabled = true;
  // The state last announced to the links, which UpdateState compares with the new one.
  TDataSetState FState = dsInactive;
  // Not owned: the destructor detaches the links and deletes none of them.
  std::vector<TDataLink*> FDataLinks;
};

TDataSource::TDataSource(TComponent* AOwner)
    : TComponent(AOwner), d(std::make_unique<TPrivate>()) {}

TDataSource::~TDataSource() {
  Destroying();
  // Each pass takes the last link afresh, because detaching is expected to shrink this list
  // through RemoveDataLink; a link that stayed in it would keep the loop running.
  while (!d->FDataLinks.empty())
    d->FDataLinks.back()->SetDataSource(nullptr);
  if (d->FDataSet)
    d->FDataSet->RemoveDataSource(this);
}

TDataSet* TDataSource::GetDataSet() const {
  return d->FDataSet;
}

void TDataSource::SetDataSet(TDataSet* Value) {
  // Setting the same dataset again must not register this source with it twice.
  if (Value == d->FDataSet)
    return;
  if (d->FDataSet) {
    d->FDataSet->RemoveDataSource(this);
    RemoveFreeNotification(d->FDataSet);
  }
  d->FDataSet = Value;
  if (Value) {
    Value->AddDataSource(this);
    FreeNotification(Value);
  }
  // Comes after the reference and both registrations are in place, so a handler called from here
  // already finds the new dataset.
  UpdateState();
}

bool TDataSource::GetEnabled() const {
  return d->FEnabled;
}

void TDataSource::SetEnabled(bool Value) {
  if (Value == d->FEnabled)
    return;
  d->FEnabled = Value;
  UpdateState();
}

TDataSetState TDataSource::GetState() const {
  return d->FState;
}

void TDataSource::Notification(TComponent* AComponent, TOperation Operation) {
  TComponent::Notification(AComponent, Operation);
  // The dataset is being destroyed: only the reference is dropped, the object is not used.
  if (Operation == opRemove && AComponent == d->FDataSet) {
    // Cleared before UpdateState, which would otherwise ask the dying dataset for its state.
    d->FDataSet = nullptr;
    UpdateState();
  }
}

void TDataSource::AddDataLink(TDataLink* Link) {
  d->FDataLinks.push_back(Link);
}

void TDataSource::RemoveDataLink(TDataLink* Link) {
  std::erase(d->FDataLinks, Link);
}

void TDataSource::DataEvent(TDataEvent Event, const TDataEventInfo& Info) {
  // Handled ahead of the inactive test, since this is the notice that brings the source out of
  // dsInactive when its dataset opens.
  if (Event == deUpdateState) {
    UpdateState();
    return;
  }
  if (d->FState == dsInactive)
    return;
  NotifyDataLinks(Event, Info);
  switch (Event) {
    case deFieldChange:
    case deRecordChange:
    case deDataSetChange:
    case deDataSetScroll:
    case deLayoutChange:
      // Only the events listed above raise OnDataChange; the others end with the links.
      if (OnDataChange.Assigned())
        OnDataChange(this, Event == deFieldChange ? Info.Field : nullptr);
      break;
    default:
      break;
  }
}

void TDataSource::NotifyDataLinks(TDataEvent Event, const TDataEventInfo& Info) {
  NotifyEach(d->FDataLinks, [&](TDataLink* Link) { Link->DataEvent(Event, Info); });
}

void TDataSource::UpdateState() {
  // A switched-off source reads as dsInactive even while its dataset is being edited.
  const TDataSetState Value = d->FEnabled && d->FDataSet ? d->FDataSet->GetState() : dsInactive;
  if (Value == d->FState)
    return;
  // Stored before anyone is told, so that links and handlers calling GetState see the new state.
  d->FState = Value;
  NotifyDataLinks(deUpdateState, {});
  if (OnStateChange.Assigned())
    OnStateChange(this);
}

}  // namespace zorv
