#include <exception>

#include "component/StatusBar.h"
#include "component/private/Geometry.h"
#include "component/private/Painting.h"
#include "component/private/PanelStyles.h"
#include "component/private/StatusBarPrivate.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/DeviceContext.h"
#include "platform/graphics/Frames.h"
#include "platform/windows/StyledDrawing.h"

namespace zorv {

namespace {

// How the canvas brush stands once a pass has painted the panels of Bar; Decider receives the
// owner-draw panel whose handler left it.
TGripFill GripFillAfterPanels(const TCustomStatusBarZorv& Bar, int* Decider = nullptr) {
  const TSimplePanelZorv* SimplePanel = Bar.GetSimplePanel();
  const TPanelItems* Panels = Bar.GetPanels();
  if (!Bar.GetMessage().empty())
    return TGripFill::Clear;
  if (SimplePanel->GetVisible())
    return RulesOf(SimplePanel->GetStyle()).Painter.DrawsText ? TGripFill::Clear : TGripFill::Face;
  TGripFill Result = TGripFill::Face;
  for (int Index = 0; Index < Panels->GetCount(); ++Index) {
    const TPanelItem* Panel = Panels->GetItem(Index);
    if (!Panel->GetVisible())
      continue;
    const TPanelPainter& Painter = RulesOf(Panel->GetStyle()).Painter;
    if (Painter.ByHandler) {
      Result = TGripFill::ByHandler;
      if (Decider)
        *Decider = Index;
    } else if (Painter.DrawsText) {
      Result = TGripFill::Clear;
    }
  }
  return Result;
}

// A message reads as plain text across the simple panel's place, in the bar's font, without
// the simple panel's bevel or image.
void PaintMessage(const TCustomStatusBarZorv& Bar, TCanvas* Canvas) {
  TRect R = Bar.GetSimplePanel()->GetRect();
  // Where a bevel would leave the text, so that it stands where a panel's text stands.
  InflateRect(R, -1, -1);
  DrawPanelText(Canvas, R, Bar.GetMessage(), Bar.GetFont(),
                Bar.DrawTextBiDiModeFlags(PanelTextFormat), true, Bar.GetStyledWindow());
}

}  // namespace

TRect TCustomStatusBarZorv::TPrivate::AreaToPaint(bool BufferKept) const {
  const TRect Client = Bar.GetClientRect();
  const TUpdateRegion& Region = Bar.GetUpdateRegion();
  // A buffer that lost its picture is drawn whole, as is a bar asked to paint with nothing
  // waiting (a paint message sent to draw it, or to print it).
  if (!BufferKept || Region.IsEmpty() || Region.IsWhole())
    return Client;
  const TRect Bounds = Region.Bounds(Client);
  // The grip area is filled with the brush all the panels before it left, so a paint that
  // leaves the grip alone needs that brush to be the one of the last fill: the same kind, and
  // not chosen anew by the owner-draw handler that decides it.
  const TRect Grip = Bar.GetSizeGripRect();
  if (IsRectEmpty(Grip))
    return Bounds;
  int Decider = -1;
  const TGripFill Fill = GripFillAfterPanels(Bar, &Decider);
  const bool DeciderPainted =
      Fill == TGripFill::ByHandler &&
      !IsRectEmpty(IntersectRect(FPanels->GetItem(Decider)->GetRect(), Bounds));
  if (!IsRectEmpty(IntersectRect(Bounds, Grip)) || Fill != FGripFill || DeciderPainted)
    return Client;
  return Bounds;
}

void TCustomStatusBarZorv::Paint() {
  const bool BufferKept = d->FBufferValid && d->FBuffer->GetWidth() == GetClientWidth() &&
                          d->FBuffer->GetHeight() == GetClientHeight() &&
                          d->FBuffer->GetPixelRatio() == GetDevicePixelRatio();
  const TRect Area = d->AreaToPaint(BufferKept);
  d->FBuffer->SetSize(GetClientWidth(), GetClientHeight());
  if (IsRectEmpty(Area))
    return;
  TCanvas* Canvas = d->FBuffer->GetCanvas();
  // An owner-draw handler that fails must not leave the bar half painted: the pass completes,
  // and the first failure is passed on once the picture is on the window.
  std::exception_ptr Failure;
  {
    // Everything is drawn with one painter on the buffer; a partial repaint draws only inside
    // its area, and the rest of the buffer keeps the picture it holds.
    const bool Whole = Area == GetClientRect();
    const TDrawingBatch Batch(Canvas->GetHandle(), Whole ? nullptr : &Area);
    const HWND StyledWindow = GetStyledWindow();
    Canvas->GetBrush()->SetColor(StyledWindow ? StyledWindowColor(StyledWindow) : clBtnFace);
    Canvas->FillRect(Area);
    if (!d->FMessage.empty()) {
      PaintMessage(*this, Canvas);
    } else if (d->FSimplePanel->GetVisible()) {
      d->FSimplePanel->Paint(Canvas);
    } else {
      for (TPanelWalk Walk(*this); Walk.Next();) {
        TPanelItem* Panel = Walk.Panel();
        if (!Panel->GetVisible())
          continue;
        const TRect R = Walk.Rect();
        if (IsRectEmpty(IntersectRect(Panel->PaintBounds(R), Area)))
          continue;
        try {
          Panel->Paint(Canvas, R);
        } catch (...) {
          if (!Failure)
            Failure = std::current_exception();
        }
      }
    }
    // The grip area takes the brush the panels left: once text was drawn it is clear.
    const TRect Grip = IntersectRect(GetSizeGripRect(), Area);
    if (!IsRectEmpty(Grip)) {
      Canvas->FillRect(Grip);
      d->FGripFill = GripFillAfterPanels(*this);
    }
    if (d->FSizeGrip && StyledWindow)
      DrawStyledSizeGrip(StyledWindow, Canvas->GetHandle(), GetSizeGripRect(),
                         UseRightToLeftAlignment());
    else if (d->FSizeGrip)
      DrawFrameControl(
          Canvas->GetHandle(), GetSizeGripRect(), DFC_SCROLL,
          UseRightToLeftAlignment() ? DFCS_SCROLLSIZEGRIPRIGHT + 1 : DFCS_SCROLLSIZEGRIP);
  }
  d->FBufferValid = true;
  // One transfer of what was repainted to the window.
  const HWND Window = GetHandle();
  const HDC WindowDC = GetWindowDC(Window);
  const HDC MemoryDC = CreateCompatibleDC(WindowDC);
  const HBITMAP Old = SelectObject(MemoryDC, d->FBuffer->GetHandle());
  BitBlt(WindowDC, Area.Left, Area.Top, Area.Width(), Area.Height(), MemoryDC, Area.Left, Area.Top,
         SRCCOPY);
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
