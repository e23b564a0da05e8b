#pragma once

// Test support for the standard controls, linked by the tests only: input delivered to the
// widgets inside windows as the windowing system delivers it, what those windows show, and
// modal dialogs answered from inside their own event loop.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/controls/Control.h"
#include "platform/core/Types.h"
#include "platform/graphics/Colors.h"
#include "platform/graphics/Handles.h"

namespace zorv {

// Makes the form of the window the active window, so that focus and shortcuts work in it.
void ActivateFormOf(HWND Wnd);

// Presses and releases the left button at the client point Point of the window, on the
// innermost widget there.
void ClickAsUser(HWND Wnd, TPoint Point);
// Presses the left button at From, moves to To with it held and releases it there; both are
// client points of the window, and the widget under From receives every event.
void DragAsUser(HWND Wnd, TPoint From, TPoint To);
// Gives the window the keyboard focus as clicking into it would; true when it has it then.
bool FocusAsUser(HWND Wnd);
// Types each character of the UTF-8 Text as a key press to the widget with the keyboard focus.
void TypeAsUser(const std::string& Text);
// Presses and releases the key Qt names KeyName ("Key_Down") with the keys of Shift held
// (ssShift, ssCtrl, ssAlt), first through the application's shortcuts, then to the widget with
// the keyboard focus or, without one, the window's own.
void PressKeyAsUser(HWND Wnd, const std::string& KeyName, TShiftState Shift = {});

// The thumb of a scroll bar window, in its client coordinates.
TRect ScrollThumbRect(HWND Wnd);
// Where tab Index of a page control's window lies, in its client coordinates.
TRect TabRect(HWND Wnd, int Index);

// The pixels of what a window shows, with the windows and widgets inside it.
struct TShownImage {
  int32_t Width = 0;
  int32_t Height = 0;
  std::vector<TColorRef> Pixels;

  TColorRef At(int32_t X, int32_t Y) const { return Pixels[static_cast<size_t>(Y * Width + X)]; }
};
TShownImage ShownImage(HWND Wnd);

// Opens the drop-down list of a combo box window and returns what the list shows; its items
// have been painted by then.
TShownImage DropDownAsUser(HWND Wnd);
// The rectangle of item Index in the drop-down list showing, in the list's coordinates.
TRect DropDownItemRect(int Index);
// Clicks item Index of the drop-down list showing.
void ChooseDropDownItem(int Index);

// What a message box showed.
struct TMessageBoxSeen {
  std::string Title;
  std::string Text;
  std::vector<std::string> Buttons;
};
// Arranges for the next modal message box to be read into Seen, which must outlive it, and
// closed with the button captioned Button ("&Yes"), or with its first button for none.
void AnswerNextMessageBox(TMessageBoxSeen& Seen, const std::string& Button = {});

// What a font dialog started with, and how to answer it.
struct TFontChoice {
  std::string Family;
  int32_t PointSize = 0;
  bool Bold = false;
};
// Arranges for the next modal font dialog to be read into Seen, which must outlive it, and then
// accepted with Choice (its family unless empty, its size and boldness) or, without Accept,
// cancelled.
void AnswerNextFontDialog(TFontChoice& Seen, const TFontChoice& Choice, bool Accept);

}  // namespace zorv
