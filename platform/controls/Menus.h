#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/ZorvPlatformExport.h"
#include "platform/core/Component.h"
#include "platform/core/Events.h"
#include "platform/core/TypInfo.h"
#include "platform/core/Types.h"

namespace zorv {

class TCustomImageList;
class TPopupMenu;

// A command of a menu, or a submenu when it holds items of its own. Items are components of
// the form (the menu's owner), so form definitions hold them nested in their menu; the menu or
// item they are placed in lists them and frees them with itself.
class ZORV_PLATFORM_EXPORT TMenuItem : public TComponent {
  DECLARE_CLASS_INFO()

 public:
  explicit TMenuItem(TComponent* AOwner);
  // Frees the items inside this one and leaves the item it sits in.
  ~TMenuItem() override;

  const std::string& GetCaption() const;
  void SetCaption(const std::string& Value);
  // The image of the menu's Images shown beside the caption; -1 for none.
  int32_t GetImageIndex() const;
  void SetImageIndex(int32_t Value);
  TNotifyEvent OnClick;
  // Raises OnClick; choosing the item in a shown menu calls it.
  virtual void Click();

  int GetCount() const;
  // Raises EListError for an index outside the list.
  TMenuItem* GetItem(int Index) const;
  // Places Item at the end of this one, taking it out of the item it sat in.
  void Add(TMenuItem* Item);
  void Remove(TMenuItem* Item);
  TMenuItem* GetParent() const;
  // The menu the item belongs to, through the items it sits in.
  TPopupMenu* GetMenu() const;

  // The menu for an item at the top of one, else the item it sits in.
  TComponent* GetParentComponent() const override;
  void SetParentComponent(TComponent* Value) override;

 private:
  friend class TPopupMenu;

  // What the class keeps, behind one pointer, so that it can change without changing the
  // size of the class.
  struct TPrivate;
  std::unique_ptr<TPrivate> const d;
};

// A menu shown at a point of the screen, for example on a right click.
class ZORV_PLATFORM_EXPORT TPopupMenu : public TComponent {
  DECLARE_CLASS_INFO()

 public:
  explicit TPopupMenu(TComponent* AOwner);
  ~TPopupMenu() override;

  // The root of the menu's items, which holds the items shown.
  TMenuItem* GetItems() const;
  TCustomImageList* GetImages() const;
  void SetImages(TCustomImageList* Value);
  // Whether a control shows the menu by itself on a right click.
  bool GetAutoPopup() const;
  void SetAutoPopup(bool Value);

  // Raises OnPopup, then shows the menu with its top-left corner at the screen point (X, Y)
  // and returns at once; a chosen item's OnClick runs later, from the event loop.
  virtual void Popup(int32_t X, int32_t Y);
  // Where the menu was last shown, in screen coordinates.
  TPoint GetPopupPoint() const;
  TNotifyEvent OnPopup;

  void Notification(TComponent* AComponent, TOperation Operation) override;

 private:
  friend class TMenuItem;
  // An item left the menu: a shown menu no longer offers it.
  void ItemRemoved(TMenuItem* Item);

  // What the class keeps, behind one pointer, so that it can change without changing the
  // size of the class.
  struct TPrivate;
  std::unique_ptr<TPrivate> const d;
};

}  // namespace zorv
