#include <exception>

#include "component/StatusBar.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/DeviceContext.h"
#include "platform/graphics/Frames.h"

void TCustomStatusBarZorv::Paint() {
  FBuffer->SetWidth(GetClientWidth());
  FBuffer->SetHeight(GetClientHeight());
  TCanvas* Canvas = FBuffer->GetCanvas();
  Canvas->GetBrush()->SetColor(clBtnFace);
  Canvas->FillRect(GetClientRect());
  // An owner-draw handler that fails must not leave the bar half painted: the pass completes,
  // and the first failure is passed on once the picture is on the window.
  std::exception_ptr Failure;
  if (FSimplePanel->GetVisible()) {
    FSimplePanel->Paint(Canvas);
  } else {
    for (int I = 0; I < FPanels->GetCount(); ++I) {
      TPanelItem* Panel = FPanels->GetItem(I);
      if (!Panel->GetVisible())
        continue;
      try {
        Panel->Paint(Canvas);
      } catch (...) {
        if (!Failure)
          Failure = std::current_exception();
      }
    }
  }
  // The grip area takes the brush the panels left: once text was drawn it is clear.
  Canvas->FillRect(GetSizeGripRect());
  if (FSizeGrip)
    DrawFrameControl(
        Canvas->GetHandle(), GetSizeGripRect(), DFC_SCROLL,
        UseRightToLeftAlignment() ? DFCS_SCROLLSIZEGRIPRIGHT + 1 : DFCS_SCROLLSIZEGRIP);
  // One transfer of the whole buffer to the window.
  const HWND Window = GetHandle();
  const HDC WindowDC = GetWindowDC(Window);
  const HDC MemoryDC = CreateCompatibleDC(WindowDC);
  const HBITMAP Old = SelectObject(MemoryDC, FBuffer->GetHandle());
  BitBlt(WindowDC, 0, 0, FBuffer->GetWidth(), FBuffer->GetHeight(), MemoryDC, 0, 0, SRCCOPY);
  SelectObject(MemoryDC, Old);
  DeleteDC(MemoryDC);
  ReleaseDC(Window, WindowDC);
  if (Failure)
    std::rethrow_exception(Failure);
}
