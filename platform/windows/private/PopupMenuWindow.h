#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Types.h"
#include "platform/graphics/Bitmap.h"

namespace zorv {

// An entry of a popup menu: a command, or a submenu when it holds entries of its own.
struct TPopupEntry {
  std::string Caption;
  // Shown beside the caption, its pixels of IconBackground transparent; none for no icon.
  std::unique_ptr<TBitmap> Icon;
  // What choosing the command does; it runs from the event loop.
  std::function<void()> OnChoose;
  std::vector<TPopupEntry> Entries;
  // What the entry stands for, which RemoveEntries names.
  const void* Tag = nullptr;
};

// An entry captioned with a single '-' is no command but a line between groups of entries.
inline bool IsMenuLine(const TPopupEntry& Entry) {
  return Entry.Caption == "-";
}

// The window system's popup menu of one owner: showing it again replaces the menu shown before.
class TPopupMenuWindow {
 public:
  // The colour of an icon's pixels that shows as transparent.
  static constexpr TColor IconBackground = clFuchsia;

  TPopupMenuWindow();
  // The menu showing goes once the event loop runs, since it may be handling the choice that
  // destroys its owner.
  ~TPopupMenuWindow();
  TPopupMenuWindow(const TPopupMenuWindow&) = delete;
  TPopupMenuWindow& operator=(const TPopupMenuWindow&) = delete;

  // Shows Entries with the menu's top-left corner at the screen point At and returns at once:
  // through the presenter of the surface window that handles the user's input, if one does
  // (a Qt Quick item, which shows a menu of its own kind), otherwise as a widget. A program
  // without widgets shows no menu of the second kind, and a warning says so.
  void Popup(std::vector<TPopupEntry> Entries, TPoint At);
  // The entries of the menu shown that stand for Tag disappear and choose nothing any more.
  void RemoveEntries(const void* Tag);

 private:
  struct TPrivate;
  std::unique_ptr<TPrivate> const d;
};

}  // namespace zorv
