#pragma once

// Test support, linked by the tests only: drives windows as a user would, with real input
// events of the windowing system, and reads back what a user would see.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/controls/Control.h"
#include "platform/core/Types.h"
#include "platform/graphics/Colors.h"
#include "platform/graphics/Handles.h"
#include "platform/windows/Windows.h"

namespace zorv {

enum TMouseAction : uint8_t { maPress, maRelease, maDoubleClick, maMove };

// Sends the mouse event Action of Button at the client point Point to the window, with the
// keys of Shift held (ssShift, ssCtrl, ssAlt) and, for a move, its buttons held.
void SendMouseInput(HWND Wnd, TMouseAction Action, TMouseButton Button, TPoint Point,
                    TShiftState Shift = {});
// Sends a press or release of the key Qt names KeyName (such as "Key_Insert") to the window.
void SendKeyInput(HWND Wnd, const std::string& KeyName, bool Pressed, bool AutoRepeat = false);
// Asks the window for its tooltip at Point, as Qt does when the mouse rests there.
void SendToolTipRequest(HWND Wnd, TPoint Point);
// Resizes the window as the window manager would.
void ResizeWindowAsUser(HWND Wnd, int32_t Width, int32_t Height);
// Asks the window to close, as its close button does.
void CloseWindowAsUser(HWND Wnd);
// Makes the top-level window of the window Wnd the active one, as the user's click on it does,
// and waits until the window system has told the application so.
void ActivateWindowAsUser(HWND Wnd);
// Lets the user leave the application's windows: none is active afterwards.
void DeactivateWindowsAsUser();

// Whether the window is on screen.
bool WindowShowing(HWND Wnd);
std::string WindowTitle(HWND Wnd);
// Whether the window's size limits leave the user room to size it.
bool WindowUserSizeable(HWND Wnd);
// The name of the mouse pointer shape over the window, as Qt names it ("SizeFDiagCursor").
std::string WindowCursorName(HWND Wnd);
// The colour at a client point of the window as it shows on screen.
TColorRef WindowScreenPixel(HWND Wnd, TPoint Point);
// Every device pixel of the window as it shows on screen, row by row: Width x Height logical
// pixels times the square of the device pixel ratio.
std::vector<TColorRef> WindowScreenPixels(HWND Wnd);
// Shows the window again as the window system does when it is uncovered: the windowing system
// asks for its whole area, with nothing invalidated by the program.
void ExposeWindowAsUser(HWND Wnd);

// Gives a system colour another value for the life of the scope, as a user who picks another
// colour scheme on the desktop does.
class TSysColorScope {
 public:
  TSysColorScope(TColor Color, TColorRef Value) : FColor(Color), FSaved(ColorToRGB(Color)) {
    SetSysColor(Color, Value);
  }
  ~TSysColorScope() { SetSysColor(FColor, FSaved); }
  TSysColorScope(const TSysColorScope&) = delete;
  TSysColorScope& operator=(const TSysColorScope&) = delete;

 private:
  const TColor FColor;
  const TColorRef FSaved;
};

// How many pixels of the client area Area of the window show Color, or nearly (antialiased
// text), on the screen itself, as a screenshot shows them.
int CountScreenPixels(HWND Wnd, const TRect& Area, TColorRef Color);

// The text of the tooltip showing, or none.
std::optional<std::string> ShowingToolTip();
// The captions of the entries of the popup menu showing; none when no menu shows.
std::vector<std::string> ShowingPopupMenu();
// Clicks entry Index of the popup menu showing.
void ClickPopupMenuEntry(int Index);
// Closes the popup menus and the tooltip showing, so a test leaves none behind.
void ClosePopups();

// Subclasses a window: every message is recorded and then passed on to the procedure the window
// had, except those that Swallow picks, which stop here. The window gets its procedure back when
// the spy goes, if it still lives and still has the spy.
class TWindowSpy {
 public:
  explicit TWindowSpy(HWND Wnd, std::function<bool(const TMessage&)> Swallow = {});
  ~TWindowSpy();
  TWindowSpy(const TWindowSpy&) = delete;
  TWindowSpy& operator=(const TWindowSpy&) = delete;

  // The messages of one kind received so far.
  std::vector<TMessage> Of(uint32_t Msg) const;
  int Count(uint32_t Msg) const { return static_cast<int>(Of(Msg).size()); }
  WNDPROC GetProc() const { return FProc; }

  std::vector<TMessage> Received;

 private:
  void Receive(TMessage& M);

  const HWND FWnd;
  const std::function<bool(const TMessage&)> FSwallow;
  WNDPROC FProc = nullptr;
  LONG_PTR FOld = 0;
};

}  // namespace zorv
