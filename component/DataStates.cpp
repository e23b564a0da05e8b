#include "component/private/DataStates.h"

#include "platform/core/Resources.h"
#include "platform/core/Translations.h"
#include "platform/graphics/ImageList.h"

namespace zorv {

// Defined by the component's compiled-in resources and translations.
void RegisterStatusbarZorvResources();
void RegisterStatusbarZorvTranslations();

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
  [[maybe_unused]] static const bool Registered =
      (RegisterStatusbarZorvResources(), RegisterStatusbarZorvTranslations(), true);
}

const std::array<std::string, 13>& DataStateNames() {
  // The English names are read once; their translations anew whenever the language changed.
  static const std::array<std::string, 13> SourceNames = LoadDataStateNames();
  static std::array<std::string, 13> Names;
  static std::string NamesLanguage;
  if (const std::string Language = GetLanguage(); Names[0].empty() || Language != NamesLanguage) {
    for (size_t State = 0; State < Names.size(); ++State)
      Names[State] = Translate(StatusbarTextContext, SourceNames[State]);
    NamesLanguage = Language;
  }
  return Names;
}

const TCustomImageList* DataStateImages() {
  // Held by this pointer for the life of the process, so it stays reachable, not leaked.
  static const TCustomImageList* const Images = LoadDataStateImages();
  return Images;
}

}  // namespace zorv
