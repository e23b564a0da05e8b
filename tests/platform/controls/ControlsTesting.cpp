#include "ControlsTesting.h"

#include "platform/core/TypInfo.h"

namespace tests {

using namespace zorv;

const TClassInfo& TProbe::StaticClassInfo() {
  static const TClassInfo Info{.Name = "TProbe",
                               .Parent = &TCustomControl::StaticClassInfo(),
                               .Create = [](TPersistent* Owner) -> TPersistent* {
                                 return new TProbe(static_cast<TComponent*>(Owner));
                               }};
  return Info;
}

namespace {

// Form definitions of the tests place probes by class name.
[[maybe_unused]] const bool ProbeRegistered = (RegisterClass(TProbe::StaticClassInfo()), true);

}  // namespace

}  // namespace tests
