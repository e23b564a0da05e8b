#pragma once

// Helpers of the windowed bar tests: reading what a window shows, watching the messages a
// window receives, waiting for the event loop, and putting global settings back.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "platform/controls/Application.h"
#include "platform/controls/Forms.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Types.h"
#include "platform/core/private/Clock.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Colors.h"
#include "platform/graphics/DeviceContext.h"
#include "platform/graphics/ImageList.h"
#include "platform/testing/WindowTesting.h"
#include "platform/windows/KeyState.h"
#include "platform/windows/Windows.h"
#include "platform/windows/private/KeyStateSource.h"

namespace tests {

using namespace zorv;

inline void PrintTo(const TRect& R, std::ostream* Out) {
  *Out << "(" << R.Left << ", " << R.Top << ", " << R.Right << ", " << R.Bottom << ")";
}
inline void PrintTo(const TPoint& P, std::ostream* Out) {
  *Out << "(" << P.X << ", " << P.Y << ")";
}

// The RGB value a colour, a system colour included, is drawn with.
inline TColorRef Rgb(TColor Color) {
  return ColorToRGB(Color);
}

// Handles the events of the event loop until Done holds or a generous bound has passed; the
// result says whether Done holds. Nothing is timed: the bound only keeps a broken test finite.
inline bool PumpUntil(const std::function<bool()>& Done) {
  const auto Deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (!Done()) {
    if (std::chrono::steady_clock::now() > Deadline)
      return false;
    Application->ProcessMessages();
  }
  return true;
}

// Key states that the test sets; every other key is up and off.
class TSetKeys : public TKeyStateSource {
 public:
  int16_t GetKeyState(int VirtualKey) const override {
    const auto Found = States.find(VirtualKey);
    return Found == States.end() ? 0 : Found->second;
  }
  std::map<int, int16_t> States;
};

// Adds a solid red 16 x 16 image to Images: easy to find among a bar's pixels.
inline void AddRedImage(TImageList& Images) {
  TBitmap Red;
  Red.SetSize(16, 16);
  Red.GetCanvas()->GetBrush()->SetColor(clRed);
  Red.GetCanvas()->FillRect({0, 0, 16, 16});
  Images.Add(&Red, nullptr);
}

// A clock that shows what the test sets.
class TSetClock : public TClock {
 public:
  TDateTime Now() const override { return Value; }
  TDateTime Value = EncodeDateTime(2024, 3, 5, 14, 7, 30);
};

// Moves Form so that the mouse cursor, which tests cannot move, lies over Control's client point
// At; false when the window system does not let the form go there.
inline bool PutCursorOver(TCustomForm& Form, const TControl& Control, TPoint At) {
  TPoint Cursor;
  GetCursorPos(Cursor);
  for (int Attempt = 0; Attempt < 3 && Control.ClientToScreen(At) != Cursor; ++Attempt) {
    const TPoint Screen = Control.ClientToScreen(At);
    Form.SetBounds(Form.GetLeft() + Cursor.X - Screen.X, Form.GetTop() + Cursor.Y - Screen.Y,
                   Form.GetWidth(), Form.GetHeight());
  }
  return Control.ScreenToClient(Cursor) == At;
}

// Sets the system's Middle-East flag for the life of the scope.
class TMiddleEastScope {
 public:
  explicit TMiddleEastScope(bool Value) : FSaved(SysLocale.MiddleEast) {
    SysLocale.MiddleEast = Value;
  }
  ~TMiddleEastScope() { SysLocale.MiddleEast = FSaved; }
  TMiddleEastScope(const TMiddleEastScope&) = delete;
  TMiddleEastScope& operator=(const TMiddleEastScope&) = delete;

 private:
  const bool FSaved;
};

// Collects what reaches the application's exception handler while the scope lives.
class TExceptionTrap {
 public:
  TExceptionTrap() : FSaved(Application->OnException) {
    Application->OnException = TExceptionEvent([this](TObject* Sender, const Exception& E) {
      Senders.push_back(Sender);
      Messages.push_back(E.Message());
    });
  }
  ~TExceptionTrap() { Application->OnException = FSaved; }
  TExceptionTrap(const TExceptionTrap&) = delete;
  TExceptionTrap& operator=(const TExceptionTrap&) = delete;

  std::vector<TObject*> Senders;
  std::vector<std::string> Messages;

 private:
  const TExceptionEvent FSaved;
};

// What a window shows: its retained surface, read pixel by pixel.
class TWindowPixels {
 public:
  explicit TWindowPixels(HWND Wnd) : FWnd(Wnd), FDC(GetWindowDC(Wnd)) {}
  ~TWindowPixels() { ReleaseDC(FWnd, FDC); }
  TWindowPixels(const TWindowPixels&) = delete;
  TWindowPixels& operator=(const TWindowPixels&) = delete;

  TColorRef At(int32_t X, int32_t Y) const { return GetPixel(FDC, X, Y); }
  // The smallest rectangle inside Area holding every pixel that Is picks; empty for none.
  TRect Bounds(const TRect& Area, const std::function<bool(TColorRef)>& Is) const {
    TRect Found{Area.Right, Area.Bottom, Area.Left, Area.Top};
    for (int32_t Y = Area.Top; Y < Area.Bottom; ++Y)
      for (int32_t X = Area.Left; X < Area.Right; ++X)
        if (Is(At(X, Y))) {
          Found.Left = std::min(Found.Left, X);
          Found.Top = std::min(Found.Top, Y);
          Found.Right = std::max(Found.Right, X + 1);
          Found.Bottom = std::max(Found.Bottom, Y + 1);
        }
    return IsRectEmpty(Found) ? TRect{} : Found;
  }
  // Where Area shows anything but Background.
  TRect Ink(const TRect& Area, TColor Background = clBtnFace) const {
    const TColorRef Paper = Rgb(Background);
    return Bounds(Area, [Paper](TColorRef C) { return C != Paper; });
  }
  int Count(const TRect& Area, TColor Color) const {
    int Result = 0;
    for (int32_t Y = Area.Top; Y < Area.Bottom; ++Y)
      for (int32_t X = Area.Left; X < Area.Right; ++X)
        Result += At(X, Y) == Rgb(Color) ? 1 : 0;
    return Result;
  }
  // The pixels of the W x H area at (X, Y), row by row: two areas look alike when these match.
  std::vector<TColorRef> Area(int32_t X, int32_t Y, int32_t W, int32_t H) const {
    std::vector<TColorRef> Result;
    for (int32_t Row = Y; Row < Y + H; ++Row)
      for (int32_t Col = X; Col < X + W; ++Col)
        Result.push_back(At(Col, Row));
    return Result;
  }

 private:
  const HWND FWnd;
  const HDC FDC;
};

}  // namespace tests
