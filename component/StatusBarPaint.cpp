#include <exception>

#include "component/Geometry.h"
#include "component/StatusBar.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/DeviceContext.h"
#include "platform/graphics/Frames.h"

namespace zorv {

void TCustomStatusBarZorv::Paint() {
  FBuffer->SetWidth(GetClientWidth());
  FBuffer->SetHeight(GetClientHeight());
  TCanvas* Canvas = FBuffer->GetCanvas();
  // An owner-draw handler that fails must not leave the bar half painted: the pass completes,
  // and the first failure is passed on once the picture is on the window.
  std::exception_ptr Failure;
  {
    // The whole picture is drawn with one painter on the buffer.
    const TDrawingBatch Batch(Canvas->GetHandle());
    Canvas->GetBrush()->SetColor(clBtnFace);
    Canvas->FillRect(GetClientRect());
    if (FSimplePanel->GetVisible()) {
      FSimplePanel->Paint(Canvas);
    } else {
      for (TPanelWalk Walk(*this); Walk.Next();) {
        TPanelItem* Panel = Walk.Panel();
        if (!Panel->GetVisible())
          continue;
        try {
          Panel->Paint(Canvas, Walk.Rect());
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
  }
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

// The bar paints every pixel of its window from its buffer, so its background is never erased
// first: that would only be painted over.
void TCustomStatusBarZorv::WMEraseBkgnd(TMessage& Message) {
  Message.Result = 1;
}

}  // namespace zorv
