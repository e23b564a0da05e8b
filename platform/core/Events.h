#pragma once

#include <functional>
#include <string>
#include <utility>

namespace zorv {

// A handler bound to an object: the operation to call and, when it came from a form definition
// or was published under a name, that name, so the definition can be written back.
template <class... Args>
class TEvent {
 public:
  TEvent() = default;
  template <class T>
  TEvent(T* Object, void (T::*Method)(Args...), std::string Name = {})
      : FHandler([Object, Method](Args... A) { (Object->*Method)(std::forward<Args>(A)...); }),
        FName(std::move(Name)),
        FObject(Object) {}
  explicit TEvent(std::function<void(Args...)> Handler, std::string Name = {})
      : FHandler(std::move(Handler)), FName(std::move(Name)) {}

  bool Assigned() const { return static_cast<bool>(FHandler); }
  void operator()(Args... A) const { FHandler(std::forward<Args>(A)...); }

  // The published name of the handler, empty for one bound only in code.
  const std::string& GetName() const { return FName; }
  const void* GetObject() const { return FObject; }

 private:
  std::function<void(Args...)> FHandler;
  std::string FName;
  const void* FObject = nullptr;
};

class TObject;
using TNotifyEvent = TEvent<TObject*>;

}  // namespace zorv
