#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/ZorvPlatformExport.h"
#include "platform/core/Types.h"
#include "platform/graphics/Handles.h"

namespace zorv {

// What assistive technologies (screen readers, magnifiers) learn of a window: a control that
// derives from TAccessibleSource describes itself and the items it paints (a status bar's
// panels) in these terms, and tells of changes with NotifyWinEvent. Windows whose control
// describes nothing keep the toolkit's own description: a plain container, or the native
// widget a standard control shows.

// What an element is, as a reader announces it.
enum TAccessibleRole : uint8_t {
  arPane,         // an area that holds other elements
  arGrouping,     // a frame around related elements
  arStatusBar,    // the strip of panels at the bottom of a window
  arStaticText,   // text the user reads but does not change
  arProgressBar,  // how far something has come, as a value in a range
  arGraphic,      // a picture
  arSeparator,    // a line that divides
  arPageTab       // a page behind a tab
};

// One element as a reader sees it.
struct ZORV_PLATFORM_EXPORT TAccessibleItem {
  TAccessibleRole Role = arPane;
  std::string Name{};
  std::string Description{};
  // Shown greyed out: a reader says "dimmed" or "unavailable".
  bool Disabled = false;
  // The element's area in its window's client coordinates; a control's own is its window's.
  TRect Rect{};
  // The value of a progress bar in Min..Max; ignored for the other roles.
  int32_t Value = 0;
  int32_t Min = 0;
  int32_t Max = 0;
};

// Implemented by a control to describe itself and the items it paints. Everything is asked for
// only while an assistive technology reads the window, so it may take its time.
class ZORV_PLATFORM_EXPORT TAccessibleSource {
 public:
  virtual ~TAccessibleSource() = default;

  // The control itself (its Rect is ignored: the window's own is used).
  virtual TAccessibleItem GetAccessibleSelf() const = 0;
  // The items painted in the window, in reading order; they come before its child windows.
  virtual std::vector<TAccessibleItem> GetAccessibleItems() const { return {}; }
  // The window this control labels (a label's focus control), which it then names; none here.
  virtual HWND GetAccessibleLabelFor() const { return nullptr; }
};

// The changes NotifyWinEvent tells.
constexpr uint32_t EVENT_OBJECT_STATECHANGE = 0x800A;  // the disabled state changed
constexpr uint32_t EVENT_OBJECT_NAMECHANGE = 0x800C;
constexpr uint32_t EVENT_OBJECT_VALUECHANGE = 0x800E;
// The object of NotifyWinEvent: the window's client area, and in it the window itself or item
// ChildId - 1 of its source.
constexpr int32_t OBJID_CLIENT = -4;
constexpr int32_t CHILDID_SELF = 0;

// A caption as a reader says it: without the '&' that marks its accelerator ("&&" is one '&').
ZORV_PLATFORM_EXPORT std::string AccessibleCaption(const std::string& Caption);

// Whether an assistive technology follows the application now. Cheap: callers ask before they
// work out what changed.
ZORV_PLATFORM_EXPORT bool AccessibilityActive();
// Tells an active assistive technology that element ChildId of the window Wnd changed; nothing
// while none is active, for a dead window or an item it does not have.
ZORV_PLATFORM_EXPORT void NotifyWinEvent(uint32_t Event, HWND Wnd, int32_t ObjectId,
                                         int32_t ChildId);
// Tells an active assistive technology, without the user asking, of a change in the window Wnd
// that it should say as Text: a reader speaks it once, as news, wherever the user's focus is.
// Nothing while none is active, for a dead window or an empty Text, and nothing while Wnd's
// top-level window is not the active one, so that a reader speaks only of the window the user
// works in.
ZORV_PLATFORM_EXPORT void RaiseNotificationEvent(HWND Wnd, const std::string& Text);

}  // namespace zorv
