#include "platform/core/Component.h"

#include <algorithm>
#include <cctype>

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

void Erase(std::vector<TComponent*>& List, TComponent* Item) {
  List.erase(std::remove(List.begin(), List.end(), Item), List.end());
}

}  // namespace

bool IsValidIdent(std::string_view Name) {
  if (Name.empty())
    return false;
  auto IsAlpha = [](char C) { return std::isalpha(static_cast<unsigned char>(C)) || C == '_'; };
  if (!IsAlpha(Name.front()))
    return false;
  return std::all_of(Name.begin(), Name.end(), [&](char C) {
    return IsAlpha(C) || std::isdigit(static_cast<unsigned char>(C));
  });
}

TComponent::TComponent(TComponent* AOwner) {
  if (AOwner) {
    if (AOwner->FComponentState.Contains(csDesigning))
      FComponentState.Include(csDesigning);
    AOwner->Insert(this);
    AOwner->Notification(this, opInsert);
  }
}

TComponent::~TComponent() {
  Destroying();
  while (!FFreeNotifies.empty()) {
    TComponent* Partner = FFreeNotifies.back();
    FFreeNotifies.pop_back();
    Erase(Partner->FFreeNotifies, this);
    Partner->Notification(this, opRemove);
  }
  while (!FComponents.empty())
    delete FComponents.back();
  if (FOwner) {
    TComponent* Owner = FOwner;
    Owner->Remove(this);
    Owner->Notification(this, opRemove);
  }
}

TComponent* TComponent::GetComponents(int Index) const {
  if (Index < 0 || Index >= GetComponentCount())
    throw EListError(Format("List index out of bounds (%d)", {int64_t{Index}}));
  return FComponents[static_cast<size_t>(Index)];
}

TComponent* TComponent::FindComponent(std::string_view AName) const {
  if (AName.empty())
    return nullptr;
  for (TComponent* Component : FComponents)
    if (SameText(Component->FName, AName))
      return Component;
  return nullptr;
}

void TComponent::SetName(const std::string& NewName) {
  if (NewName == FName)
    return;
  if (!NewName.empty() && !IsValidIdent(NewName))
    throw EComponentError(Format("'%s' is not a valid component name", {NewName}));
  if (FOwner) {
    TComponent* Existing = FOwner->FindComponent(NewName);
    if (Existing && Existing != this)
      throw EComponentError(Format("A component named %s already exists", {NewName}));
  }
  FName = NewName;
}

void TComponent::FreeNotification(TComponent* AComponent) {
  if (!AComponent || AComponent == this)
    return;
  if (std::find(FFreeNotifies.begin(), FFreeNotifies.end(), AComponent) == FFreeNotifies.end()) {
    FFreeNotifies.push_back(AComponent);
    AComponent->FFreeNotifies.push_back(this);
  }
}

void TComponent::RemoveFreeNotification(TComponent* AComponent) {
  if (!AComponent)
    return;
  Erase(FFreeNotifies, AComponent);
  Erase(AComponent->FFreeNotifies, this);
}

void TComponent::Notification(TComponent* AComponent, TOperation Operation) {
  if (Operation == opRemove)
    RemoveFreeNotification(AComponent);
  // The list can shrink while a notice is handled (a handler may free a component).
  for (size_t I = 0; I < FComponents.size(); ++I)
    FComponents[I]->Notification(AComponent, Operation);
}

void TComponent::Loaded() {
  FComponentState.Exclude(csLoading);
}

void TComponent::SetParentComponent(TComponent*) {}

void TComponent::Destroying() {
  if (FComponentState.Contains(csDestroying))
    return;
  FComponentState.Include(csDestroying);
  for (TComponent* Component : FComponents)
    Component->Destroying();
}

void TComponent::SetDesigning(bool Value) {
  SetComponentStateFlag(csDesigning, Value);
  for (TComponent* Component : FComponents)
    Component->SetDesigning(Value);
}

void TComponent::SetComponentStateFlag(TComponentStateItem Item, bool Value) {
  if (Value)
    FComponentState.Include(Item);
  else
    FComponentState.Exclude(Item);
}

void TComponent::Insert(TComponent* AComponent) {
  FComponents.push_back(AComponent);
  AComponent->FOwner = this;
}

void TComponent::Remove(TComponent* AComponent) {
  Erase(FComponents, AComponent);
  AComponent->FOwner = nullptr;
}

}  // namespace zorv
