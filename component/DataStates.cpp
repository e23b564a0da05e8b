#include "component/private/DataStates.h"

#include "platform/core/Resources.h"
#include "platform/graphics/ImageList.h"

namespace zorv {

// Defined by the component's compiled-in resources.
void RegisterStatusbarZorvResources();

namespace {

// The resource id of each state's name; the states after filtering read "Browse".
constexpr std::array<int, 13> StateNameIds = {65237, 65238, 65239, 65240, 65241, 65242, 65243,
                                              65238, 65238, 65238, 65238, 65238, 65238};

std::array<std::string, 13> LoadDataStateNames() {
  EnsureStatusbarZorvResources();
  std::array<std::string, 13> Names;
  for (size_t State = 0; State < Names.size(); ++State)
    Names[State] = LoadResString(StateNameIds[State]);
  return Names;
}

const TCustomImageList* LoadDataStateImages() {
  EnsureStatusbarZorvResources();
  auto* Images = new TCustomImageList(nullptr);
  Images->SetHandle(ImageList_LoadBitmap(HInstance, "DS_STATE", 16, 16, ColorToRGB(clFuchsia)));
  return Images;
}

}  // namespace

void EnsureStatusbarZorvResources() {
  [[maybe_unused]] static const bool Registered = (RegisterStatusbarZorvResources(), true);
}

const std::array<std::string, 13>& DataStateNames() {
  static const std::array<std::string, 13> Names = LoadDataStateNames();
  return Names;
}

const TCustomImageList* DataStateImages() {
  // Held by this pointer for the life of the process, so it stays reachable, not leaked.
  static const TCustomImageList* const Images = LoadDataStateImages();
  return Images;
}

}  // namespace zorv
