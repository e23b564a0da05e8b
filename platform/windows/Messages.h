#pragma once

#include <cstdint>

#include "platform/ZorvPlatformExport.h"
#include "platform/core/Types.h"

namespace zorv {

using WPARAM = uintptr_t;
using LPARAM = intptr_t;
using LRESULT = intptr_t;

// A message to a control or window: its number, its two parameters and the result the
// handler leaves.
struct ZORV_PLATFORM_EXPORT TMessage {
  uint32_t Msg = 0;
  WPARAM WParam = 0;
  LPARAM LParam = 0;
  LRESULT Result = 0;
};

constexpr uint32_t WM_MOVE = 0x0003;
constexpr uint32_t WM_SIZE = 0x0005;
constexpr uint32_t WM_PAINT = 0x000F;
constexpr uint32_t WM_CLOSE = 0x0010;
constexpr uint32_t WM_ERASEBKGND = 0x0014;
constexpr uint32_t WM_KEYDOWN = 0x0100;
constexpr uint32_t WM_KEYUP = 0x0101;
constexpr uint32_t WM_SYSCOMMAND = 0x0112;
constexpr uint32_t WM_TIMER = 0x0113;
constexpr uint32_t WM_MOUSEMOVE = 0x0200;
constexpr uint32_t WM_LBUTTONDOWN = 0x0201;
constexpr uint32_t WM_LBUTTONUP = 0x0202;
constexpr uint32_t WM_LBUTTONDBLCLK = 0x0203;
constexpr uint32_t WM_RBUTTONDOWN = 0x0204;
constexpr uint32_t WM_RBUTTONUP = 0x0205;
constexpr uint32_t WM_MOUSEFIRST = WM_MOUSEMOVE;
constexpr uint32_t WM_MOUSELAST = WM_RBUTTONUP;

// WM_SIZE: how the window was sized (WParam); the client width and height are in LParam.
constexpr WPARAM SIZE_RESTORED = 0;
constexpr WPARAM SIZE_MINIMIZED = 1;
constexpr WPARAM SIZE_MAXIMIZED = 2;

// WM_SYSCOMMAND: the command in WParam. SC_SIZE plus one of the WMSZ_ edges starts sizing the
// window from that edge or corner with the mouse.
constexpr WPARAM SC_SIZE = 0xF000;
constexpr WPARAM WMSZ_LEFT = 1;
constexpr WPARAM WMSZ_RIGHT = 2;
constexpr WPARAM WMSZ_TOP = 3;
constexpr WPARAM WMSZ_TOPLEFT = 4;
constexpr WPARAM WMSZ_TOPRIGHT = 5;
constexpr WPARAM WMSZ_BOTTOM = 6;
constexpr WPARAM WMSZ_BOTTOMLEFT = 7;
constexpr WPARAM WMSZ_BOTTOMRIGHT = 8;

// WM_KEYDOWN, WM_KEYUP: the virtual key in WParam; letters and digits are their upper-case
// characters, and the lock keys are in KeyState.h.
constexpr int VK_SHIFT = 0x10;
constexpr int VK_CONTROL = 0x11;
constexpr int VK_MENU = 0x12;
constexpr int VK_ESCAPE = 0x1B;

// Mouse messages: the buttons and keys held down, in WParam.
constexpr WPARAM MK_LBUTTON = 0x0001;
constexpr WPARAM MK_RBUTTON = 0x0002;
constexpr WPARAM MK_SHIFT = 0x0004;
constexpr WPARAM MK_CONTROL = 0x0008;
constexpr WPARAM MK_MBUTTON = 0x0010;

// The framework's own control messages.
constexpr uint32_t CM_BASE = 0xB000;
constexpr uint32_t CM_PARENTFONTCHANGED = CM_BASE + 8;
constexpr uint32_t CM_PARENTCOLORCHANGED = CM_BASE + 9;
constexpr uint32_t CM_VISIBLECHANGED = CM_BASE + 11;
constexpr uint32_t CM_ENABLEDCHANGED = CM_BASE + 12;
constexpr uint32_t CM_COLORCHANGED = CM_BASE + 13;
constexpr uint32_t CM_FONTCHANGED = CM_BASE + 14;
constexpr uint32_t CM_CURSORCHANGED = CM_BASE + 15;
constexpr uint32_t CM_MOUSELEAVE = CM_BASE + 20;
constexpr uint32_t CM_SHOWHINTCHANGED = CM_BASE + 31;
constexpr uint32_t CM_PARENTSHOWHINTCHANGED = CM_BASE + 32;
constexpr uint32_t CM_BIDIMODECHANGED = CM_BASE + 60;
constexpr uint32_t CM_PARENTBIDIMODECHANGED = CM_BASE + 61;

// What a native widget inside a window reports reaches the window's procedure, so that a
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

// Two 16-bit values in one LPARAM, Low in the low word.
constexpr LPARAM MakeLParam(uint16_t Low, uint16_t High) {
  return static_cast<LPARAM>(static_cast<uint32_t>(Low) | (static_cast<uint32_t>(High) << 16));
}
constexpr uint16_t LoWord(LPARAM Value) {
  return static_cast<uint16_t>(static_cast<uintptr_t>(Value) & 0xFFFF);
}
constexpr uint16_t HiWord(LPARAM Value) {
  return static_cast<uint16_t>((static_cast<uintptr_t>(Value) >> 16) & 0xFFFF);
}

// The position of a mouse message: X in the low word and Y in the high word, each a signed
// 16-bit value, since a captured mouse reports points left of or above the window.
constexpr LPARAM PointToLParam(TPoint P) {
  return MakeLParam(static_cast<uint16_t>(P.X), static_cast<uint16_t>(P.Y));
}
constexpr TPoint LParamToPoint(LPARAM Value) {
  return {static_cast<int16_t>(LoWord(Value)), static_cast<int16_t>(HiWord(Value))};
}

}  // namespace zorv
