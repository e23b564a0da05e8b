#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/ZorvPlatformExport.h"
#include "platform/core/Persistent.h"
#include "platform/core/Sets.h"

namespace zorv {

enum TOperation : uint8_t { opInsert, opRemove };

enum TComponentStateItem : uint8_t { csLoading, csReading, csWriting, csDestroying, csDesigning };
using TComponentState = TSet<TComponentStateItem, uint16_t>;

class TFormReader;

// A named object with an owner. The owner deletes what it owns; a component deleted early
// leaves its owner. Components hear of each other's arrival and removal through Notification:
// every component of the same owner, and every partner that asked with FreeNotification.
//
// A removal notice arrives while the removed component is being destroyed: receivers compare
// the pointer with what they hold and never use the object itself.
class ZORV_PLATFORM_EXPORT TComponent : public TPersistent {
  DECLARE_CLASS_INFO()

 public:
  explicit TComponent(TComponent* AOwner);
  ~TComponent() override;
  TComponent(const TComponent&) = delete;
  TComponent& operator=(const TComponent&) = delete;

  TComponent* GetOwner() const override;
  const std::string& GetName() const;
  // Raises EComponentError for a name that is not an identifier or is taken in the owner.
  virtual void SetName(const std::string& NewName);
  int32_t GetTag() const;
  void SetTag(int32_t Value);
  TComponentState GetComponentState() const;

  int GetComponentCount() const;
  TComponent* GetComponents(int Index) const;
  // The owned component of that name (names compare without regard to letter case).
  TComponent* FindComponent(std::string_view AName) const;

  // Asks AComponent to tell this component when it is removed, and the other way round.
  void FreeNotification(TComponent* AComponent);
  void RemoveFreeNotification(TComponent* AComponent);

  // Called for every insertion into and removal from the owner, and for the removal of a
  // free-notification partner. Overrides run the inherited handling first.
  virtual void Notification(TComponent* AComponent, TOperation Operation);
  // Called once after the component was read from a form definition; ends csLoading.
  virtual void Loaded();
  // The component that contains this one visually (a control's parent), used by the form
  // reader and writer to nest definitions; none by default.
  virtual TComponent* GetParentComponent() const { return nullptr; }
  virtual void SetParentComponent(TComponent* Value);
  // Marks this component and all it owns as being destroyed.
  void Destroying();
  // Puts this component and all it owns into design mode.
  void SetDesigning(bool Value);

 protected:
  void SetComponentStateFlag(TComponentStateItem Item, bool Value);

 private:
  friend class TFormReader;
  void Insert(TComponent* AComponent);
  void Remove(TComponent* AComponent);

  struct TPrivate;
  std::unique_ptr<TPrivate> const d;
};

ZORV_PLATFORM_EXPORT bool IsValidIdent(std::string_view Name);

}  // namespace zorv
