#include "component/DataStates.h"

#include "component/StatusBar.h"
#include "platform/core/Resources.h"
#include "platform/graphics/ImageList.h"

namespace zorv {

// Defined by the component's compiled-in resources.
void RegisterStatusbarZorvResources();

std::array<std::string, 13> DataStateNames;
TCustomImageList* DataStateImages = nullptr;

namespace {

int ModuleCounter = 0;

// The resource id of each state's name; the states after filtering read "Browse".
constexpr std::array<int, 13> StateNameIds = {65237, 65238, 65239, 65240, 65241, 65242, 65243,
                                              65238, 65238, 65238, 65238, 65238, 65238};

}  // namespace

void InitializeStatusbarZorv() {
  if (ModuleCounter++ != 0)
    return;
  RegisterClass(TStatusbarZorv::StaticClassInfo());
  RegisterStatusbarZorvResources();
  for (size_t State = 0; State < DataStateNames.size(); ++State)
    DataStateNames[State] = LoadResString(StateNameIds[State]);
  DataStateImages = new TCustomImageList(nullptr);
  DataStateImages->SetHandle(
      ImageList_LoadBitmap(HInstance, "DS_STATE", 16, 16, ColorToRGB(clFuchsia)));
}

void FinalizeStatusbarZorv() {
  if (ModuleCounter == 0 || --ModuleCounter != 0)
    return;
  delete DataStateImages;
  DataStateImages = nullptr;
  for (std::string& Name : DataStateNames)
    Name.clear();
}

}  // namespace zorv
