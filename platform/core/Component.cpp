/*
 * Implements ownership, naming and removal notices for a tree of components. The constructor
 * enters a component in its owner's list, and the destructor undoes every link: first to
 * free-notification partners, then to owned components, last to the owner. Notification passes
 * each notice down through the owned components. Free-notification links are kept on both sides,
 * so either partner can go first without leaving a stale pointer with the other.
 */
#include "platform/core/Component.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "platform/core/Exceptions.h"
#include "platform/core/SysUtils.h"
#include "platform/core/TypInfo.h"

namespace zorv {

const TClassInfo& TComponent::StaticClassInfo() {
  static const TClassInfo Info{.Name = "TComponent",
                               .Parent = &TPersistent::StaticClassInfo(),
                               .Properties = {IntegerProp<TComponent, int32_t>(
                                   "Tag", &TComponent::GetTag, &TComponent::SetTag, 0)}};
  return Info;
}

namespace {

// An item that is not in the list is no error; RemoveFreeNotification relies on that, since it
// also runs for components that were never partners.
void Erase(std::vector<TComponent*>& List, TComponent* Item) {
  List.erase(std::remove(List.begin(), List.end(), Item), List.end());
}

}  // namespace

bool IsValidIdent(std::string_view Name) {
  if (Name.empty())
    return false;
  // The cast matters: std::isalpha and std::isdigit are undefined for negative char values, which
  // bytes above 127 can be.
  auto IsAlpha = [](char C) { return std::isalpha(static_cast<unsigned char>(C)) || C == '_'; };
  if (!IsAlpha(Name.front()))
    return false;
  return std::all_of(Name.begin(), Name.end(), [&](char C) {
    return IsAlpha(C) || std::isdigit(static_cast<unsigned char>(C));
  });
}

struct TComponent::TPrivate {
  TComponent* FOwner = nullptr;
  std::string FName;
  int32_t FTag = 0;
  TComponentState FComponentState;
  std::vector<TComponent*> FComponents;
  std::vector<TComponent*> FFreeNotifies;
};

TComponent::TComponent(TComponent* AOwner) : d(std::make_unique<TPrivate>()) {
  if (AOwner) {
    if (AOwner->d->FComponentState.Contains(csDesigning))
      d->FComponentState.Include(csDesigning);
    // The component is listed before the notice goes out, so the notice reaches it too; as it is
    // still under construction, TComponent's own Notification runs for it, not an override.
    AOwner->Insert(this);
    AOwner->Notification(this, opInsert);
  }
}

TComponent* TComponent::GetOwner() const {
  return d->FOwner;
}

const std::string& TComponent::GetName() const {
  return d->FName;
}

int32_t TComponent::GetTag() const {
  return d->FTag;
}

void TComponent::SetTag(int32_t Value) {
  d->FTag = Value;
}

TComponentState TComponent::GetComponentState() const {
  return d->FComponentState;
}

int TComponent::GetComponentCount() const {
  return static_cast<int>(d->FComponents.size());
}

TComponent::~TComponent() {
  // Marks the whole owned tree before any notice is sent, so handlers already see csDestroying.
  Destroying();
  // The link is cut on both sides before the partner is told, and the list is read afresh each
  // round because a handler may change it.
  while (!d->FFreeNotifies.empty()) {
    TComponent* Partner = d->FFreeNotifies.back();
    d->FFreeNotifies.pop_back();
    Erase(Partner->d->FFreeNotifies, this);
    Partner->Notification(this, opRemove);
  }
  // Each owned component removes itself from FComponents in its own destructor, which shortens the
  // list until the loop ends.
  while (!d->FComponents.empty())
    delete d->FComponents.back();
  if (d->FOwner) {
    TComponent* Owner = d->FOwner;
    // Removal comes before the notice, so the owner's walk over its list no longer meets this
    // half-destroyed component.
    Owner->Remove(this);
    Owner->Notification(this, opRemove);
  }
}

TComponent* TComponent::GetComponents(int Index) const {
  if (Index < 0 || Index >= GetComponentCount())
    throw EListError(Format("List index out of bounds (%d)", {int64_t{Index}}));
  return d->FComponents[static_cast<size_t>(Index)];
}

TComponent* TComponent::FindComponent(std::string_view AName) const {
  if (AName.empty())
    return nullptr;
  for (TComponent* Component : d->FComponents)
    if (SameText(Component->d->FName, AName))
      return Component;
  return nullptr;
}

void TComponent::SetName(const std::string& NewName) {
  if (NewName == d->FName)
    return;
  if (!NewName.empty() && !IsValidIdent(NewName))
    throw EComponentError(Format("'%s' is not a valid component name", {NewName}));
  if (d->FOwner) {
    // Names compare without regard to case, so renaming Button1 to button1 finds this component
    // itself, which is allowed. An empty name finds nothing, so one owner may hold several unnamed
    // components.
    TComponent* Existing = d->FOwner->FindComponent(NewName);
    if (Existing && Existing != this)
      throw EComponentError(Format("A component named %s already exists", {NewName}));
  }
  d->FName = NewName;
}

// Records the link in both lists, and only once: asking again, or from the other side, adds
// nothing.
void TComponent::FreeNotification(TComponent* AComponent) {
  if (!AComponent || AComponent == this)
    return;
  if (std::find(d->FFreeNotifies.begin(), d->FFreeNotifies.end(), AComponent) ==
      d->FFreeNotifies.end()) {
    d->FFreeNotifies.push_back(AComponent);
    AComponent->d->FFreeNotifies.push_back(this);
  }
}

void TComponent::RemoveFreeNotification(TComponent* AComponent) {
  if (!AComponent)
    return;
  Erase(d->FFreeNotifies, AComponent);
  Erase(AComponent->d->FFreeNotifies, this);
}

void TComponent::Notification(TComponent* AComponent, TOperation Operation) {
  if (Operation == opRemove)
    RemoveFreeNotification(AComponent);
  // The list can shrink while a notice is handled (a handler may free a component).
  for (size_t I = 0; I < d->FComponents.size(); ++I)
    d->FComponents[I]->Notification(AComponent, Operation);
}

void TComponent::Loaded() {
  d->FComponentState.Exclude(csLoading);
}

void TComponent::SetParentComponent(TComponent*) {}

// The early return also skips the owned components, which were marked when this one was.
void TComponent::Destroying() {
  if (d->FComponentState.Contains(csDestroying))
    return;
  d->FComponentState.Include(csDestroying);
  for (TComponent* Component : d->FComponents)
    Component->Destroying();
}

void TComponent::SetDesigning(bool Value) {
  SetComponentStateFlag(csDesigning, Value);
  for (TComponent* Component : d->FComponents)
    Component->SetDesigning(Value);
}

void TComponent::SetComponentStateFlag(TComponentStateItem Item, bool Value) {
  if (Value)
    d->FComponentState.Include(Item);
  else
    d->FComponentState.Exclude(Item);
}

void TComponent::Insert(TComponent* AComponent) {
  d->FComponents.push_back(AComponent);
  AComponent->d->FOwner = this;
}

void TComponent::Remove(TComponent* AComponent) {
  Erase(d->FComponents, AComponent);
  AComponent->d->FOwner = nullptr;
}

}  // namespace zorv
