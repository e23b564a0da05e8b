#pragma once

// Private to the framework's sources: the messages through which the widgets of the standard
// controls report to their controls.

#include "platform/windows/Messages.h"

namespace zorv {

// What a native widget reports reaches the control through its window procedure, so that a
// subclass of the procedure sees it and an error raised while it is handled goes to the
// application. CN_COMMAND carries a notification code in WParam and a value in LParam; CM_ENTER
// and CM_EXIT tell that the keyboard focus entered or left the widget; CM_DIALOGCHAR that the
// accelerator of a caption was pressed.
constexpr uint32_t CM_DIALOGCHAR = CM_BASE + 6;
constexpr uint32_t CM_ENTER = CM_BASE + 26;
constexpr uint32_t CM_EXIT = CM_BASE + 27;
constexpr uint32_t CN_BASE = 0xBC00;
constexpr uint32_t CN_COMMAND = CN_BASE + 0x0111;

// The notification codes of CN_COMMAND, each sent only for what the user did.
constexpr WPARAM BN_CLICKED = 0;          // a button or check box was clicked
constexpr WPARAM EN_CHANGE = 0x0300;      // the text of an edit was changed
constexpr WPARAM EN_RETURN = 0x0301;      // Enter was pressed in an edit
constexpr WPARAM CBN_SELCHANGE = 1;       // an item was chosen; LParam is its index
constexpr WPARAM CBN_EDITCHANGE = 5;      // the text of a combo box was changed
constexpr WPARAM SBN_POSCHANGE = 0x0400;  // a scroll bar was moved; LParam is the position
constexpr WPARAM UDN_DELTAPOS = 0x0500;   // an arrow was clicked; LParam is +1 up, -1 down
constexpr WPARAM TCN_SELCHANGE = 0x0600;  // a tab was chosen; LParam is its index

}  // namespace zorv
