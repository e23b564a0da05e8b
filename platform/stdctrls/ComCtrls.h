#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/ZorvPlatformExport.h"
#include "platform/core/Events.h"
#include "platform/core/TypInfo.h"
#include "platform/stdctrls/StdCtrls.h"

namespace zorv {

// Common controls: up-down arrows for a number, and pages behind tabs.

enum TUDBtnType : uint8_t { btNext, btPrev };

// Up and down arrows that step Position through Min..Max by Increment, stopping at the ends or,
// with Wrap, going round to the other end. It sits at the right of its Associate, normally an
// edit, whose text follows Position; a number the user types there is the position, brought
// inside Min..Max, and text that is no number leaves the last valid one. The Up and Down keys
// pressed in the associate step as the arrows do.
class ZORV_PLATFORM_EXPORT TUpDown : public TNativeControl {
  DECLARE_CLASS_INFO()

 public:
  explicit TUpDown(TComponent* AOwner);
  ~TUpDown() override;

  TWinControl* GetAssociate() const;
  void SetAssociate(TWinControl* Value);
  int16_t GetMin() const;
  void SetMin(int16_t Value);
  int16_t GetMax() const;
  void SetMax(int16_t Value);
  // The number the associate edit shows, brought inside Min..Max; while it shows no number, the
  // last valid position. Reading it keeps that number as the last valid position.
  int16_t GetPosition() const;
  // A position outside Min..Max is brought inside it.
  void SetPosition(int16_t Value);
  int32_t GetIncrement() const;
  void SetIncrement(int32_t Value);
  bool GetWrap() const;
  void SetWrap(bool Value);

  // Steps once up (btNext) or down (btPrev), as the arrows do.
  void Step(TUDBtnType Button);

  void Notification(TComponent* AComponent, TOperation Operation) override;

 protected:
  void CreateNative() override;
  void CNCommand(TMessage& Message) override;

 private:
  // The associate as an edit, whose text shows the position; none for another control.
  TEdit* AssociateEdit() const;
  // The number the associate edit shows, brought inside Min..Max; none without such an edit or
  // when its text is no number.
  std::optional<int16_t> TypedPosition() const;
  int16_t Clamped(int64_t Value) const;
  void UpdateAssociate();
  // Lets the Up and Down keys in the associate's widget step the position.
  void CatchArrowKeys();

  // What the class keeps, behind one pointer, so that it can change without changing the
  // size of the class.
  struct TPrivate;
  std::unique_ptr<TPrivate> const d;
};

class TTabSheet;

// Pages behind a row of tabs: clicking a tab (or pressing the accelerator of its caption) shows
// its page, makes it ActivePage and raises OnChange; setting ActivePage in code raises nothing.
// The client area is the part below the tabs, inside the frame, where every page lies.
class ZORV_PLATFORM_EXPORT TPageControl : public TCustomControl {
  DECLARE_CLASS_INFO()

 public:
  explicit TPageControl(TComponent* AOwner);
  ~TPageControl() override;

  int GetPageCount() const;
  // Raises EListError for an index outside the pages.
  TTabSheet* GetPages(int Index) const;
  TTabSheet* GetActivePage() const;
  // A page of another page control is ignored.
  void SetActivePage(TTabSheet* Value);
  TRect GetClientRect() const override;

  TNotifyEvent OnChange;

 protected:
  // Raises OnChange.
  virtual void Change();
  // Also makes the row of tabs.
  void CreateWnd() override;
  void Paint() override;
  void WndProc(TMessage& Message) override;
  void WMSize(TMessage& Message) override;
  void CMFontChanged(TMessage& Message) override;
  // Every page takes the whole client area.
  void AlignControls(TRect& Rect) override;

 private:
  friend class TTabSheet;
  void InsertPage(TTabSheet* Page);
  void RemovePage(TTabSheet* Page);
  // The height of the row of tabs, from the font.
  int32_t TabHeight() const;
  // Gives the row of tabs the pages' captions and the active page, and shows that page alone.
  void UpdateTabs();

  // What the class keeps, behind one pointer, so that it can change without changing the
  // size of the class.
  struct TPrivate;
  std::unique_ptr<TPrivate> const d;
};

// A page of a page control, and a container for the controls on it. It joins its page control
// through PageControl, or when a definition nests it there. Its caption is its tab's, with
// accelerators marked as a label's.
class ZORV_PLATFORM_EXPORT TTabSheet : public TWinControl, public TAccessibleSource {
  DECLARE_CLASS_INFO()

 public:
  explicit TTabSheet(TComponent* AOwner);
  ~TTabSheet() override;
  TAccessibleItem GetAccessibleSelf() const override;

  const std::string& GetCaption() const;
  void SetCaption(const std::string& Value);
  TPageControl* GetPageControl() const;
  // Places the page last in Value (none: in no page control).
  void SetPageControl(TPageControl* Value);
  // The place of the page in its page control; -1 outside one.
  int GetPageIndex() const;

  void SetParentComponent(TComponent* Value) override;

 protected:
  // Only the active page of a page control shows.
  void UpdateWindowShowing() override;

 private:
  friend class TPageControl;

  // What the class keeps, behind one pointer, so that it can change without changing the
  // size of the class.
  struct TPrivate;
  std::unique_ptr<TPrivate> const d;
};

}  // namespace zorv
