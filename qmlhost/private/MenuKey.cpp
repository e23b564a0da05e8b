/*
 * Decides whether a key press asks for a context menu and which panel of the bar answers it.
 */
#include "qmlhost/private/MenuKey.h"

#include "component/StatusBar.h"
#include "platform/controls/Menus.h"

namespace zorv {

bool IsMenuKey(const QKeyEvent& Event) {
  // The keypad flag is dropped before the exact comparisons, so it cannot hide a match;
  // Ctrl+Shift+F10 still fails.
  const Qt::KeyboardModifiers Modifiers = Event.modifiers() & ~Qt::KeypadModifier;
  return (Event.key() == Qt::Key_Menu && Modifiers == Qt::NoModifier) ||
         (Event.key() == Qt::Key_F10 && Modifiers == Qt::ShiftModifier);
}

int PanelOfMenuKey(const TCustomStatusBarZorv& Bar) {
  const TPanelItems* Panels = Bar.GetPanels();
  for (int Index = 0; Index < Panels->GetCount(); ++Index) {
    const TPanelItem* Panel = Panels->GetItem(Index);
    const TPopupMenu* Menu = Panel->GetPopupMenu();
    if (Panel->GetVisible() && Menu && Menu->GetAutoPopup())
      return Index;
  }
  return -1;
}

}  // namespace zorv
