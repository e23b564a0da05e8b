#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "component/StatusBar.h"
#include "platform/core/Translations.h"
#include "platform/windows/Windows.h"

namespace zorv {

class TBitmap;
class TChangeLink;

// The bar's own message, past the framework's: tell the news that waits (SpeakNews).
constexpr uint32_t CM_SPEAKNEWS = CM_BASE + 0x100;

// How the canvas brush stands once a pass has painted the bar's panels: the grip area is
// filled with it. ByHandler: as the owner-draw handler of a panel left it.
enum class TGripFill : uint8_t { Face, Clear, ByHandler };

// The bar's state, which only its own sources see.
struct TCustomStatusBarZorv::TPrivate {
  // Whether the buffer holds the bar's picture, so a paint need redraw only what changed.
  bool FBufferValid = false;
  // How the grip area was filled by the last pass that painted it.
  TGripFill FGripFill = TGripFill::Face;
  // The owner window that HookOwner subclassed, the procedure instance that routes its messages
  // to OwnerWndProc, and the window's procedure before the hook.
  HWND FOwnerHandle = nullptr;
  WNDPROC FObjectInstance = nullptr;
  LONG_PTR FOldWndProc = 0;
  // The IDs of the panels whose change waits to be told, in the order they changed; while any
  // waits, a CM_SPEAKNEWS is on its way.
  std::vector<int32_t> FUnspokenPanelIds;
  // Refreshes the panels whose texts are translated when the language changes.
  std::unique_ptr<TLanguageWatch> FLanguageWatch;
  // The panel whose text the bar's hint shows.
  int FHintPanel = 0;
  std::unique_ptr<TStatusbarZorvDataLink> FDataLink;
  std::unique_ptr<TChangeLink> FImageChangeLink;
  TCustomImageList* FImages = nullptr;
  std::unique_ptr<TPanelItems> FPanels;
  bool FSizeGrip = true;
  bool FStyled = false;
  // Whether the form the bar sits on is maximised, which hides the grip.
  bool FMaximized = false;
  // The bar's picture, painted off screen and copied to the window.
  std::unique_ptr<TBitmap> FBuffer;
  std::unique_ptr<TSimplePanelZorv> FSimplePanel;
  std::string FAccessibleName;
};

}  // namespace zorv
