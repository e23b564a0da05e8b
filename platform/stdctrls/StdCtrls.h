#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/ZorvPlatformExport.h"
#include "platform/controls/WinControl.h"
#include "platform/core/Events.h"
#include "platform/core/Sets.h"
#include "platform/core/TypInfo.h"
#include "platform/core/Types.h"
#include "platform/windows/Accessibility.h"

namespace zorv {

// The standard controls: a caption, a push button, a one-line edit, a check box, a combo box and
// a scroll bar.

// A windowed control shown by a real widget of the windowing toolkit, made with the window and
// covering it. What the user does to the widget reaches the control through its window
// procedure, so OnClick, OnChange and the like are raised for the user's actions and handlers'
// errors go to the application.
class ZORV_PLATFORM_EXPORT TNativeControl : public TWinControl {
  DECLARE_CLASS_INFO()

 public:
  // Gives the control the keyboard focus, making its window first.
  void SetFocus();
  // Whether the control's widget has the keyboard focus.
  bool Focused() const;

 protected:
  explicit TNativeControl(TComponent* AOwner);

  // Makes the window, then the widget inside it (CreateNative), which takes the control's font
  // and then its state (UpdateNative).
  void CreateWnd() override;
  // Makes the widget, as the only child of the control's new window.
  virtual void CreateNative() = 0;
  // Gives the widget, when there is one, what the control holds; the base gives nothing.
  virtual void UpdateNative();
  void WndProc(TMessage& Message) override;
  // What the widget reports of the user's actions, by notification code; the base ignores it.
  virtual void CNCommand(TMessage& Message);
  // The keyboard focus entered or left the widget; the base does nothing.
  virtual void CMEnter(TMessage& Message);
  virtual void CMExit(TMessage& Message);
  void CMFontChanged(TMessage& Message) override;
};

// A caption painted in the control's Font and Color. A single '&' marks the character after it
// as the accelerator, underlined, which gives the keyboard focus to FocusControl; "&&" shows one
// '&'. With AutoSize (the default) the label takes the size of its text; with WordWrap the text
// breaks into lines at the label's width, and AutoSize then fits only the height. A Transparent
// label shows what its parent painted behind it. Readers read it as static text that labels
// FocusControl.
class ZORV_PLATFORM_EXPORT TLabel : public TCustomControl, public TAccessibleSource {
  DECLARE_CLASS_INFO()

 public:
  explicit TLabel(TComponent* AOwner);
  ~TLabel() override;

  const std::string& GetCaption() const;
  void SetCaption(const std::string& Value);
  TWinControl* GetFocusControl() const;
  void SetFocusControl(TWinControl* Value);
  bool GetAutoSize() const;
  void SetAutoSize(bool Value);
  bool GetWordWrap() const;
  void SetWordWrap(bool Value);
  bool GetTransparent() const;
  void SetTransparent(bool Value);

  void Notification(TComponent* AComponent, TOperation Operation) override;
  void Loaded() override;

  TAccessibleItem GetAccessibleSelf() const override;
  HWND GetAccessibleLabelFor() const override;

 protected:
  // Also makes the window's accelerator.
  void CreateWnd() override;
  void Paint() override;
  void WndProc(TMessage& Message) override;
  void CMFontChanged(TMessage& Message) override;

 private:
  void AdjustBounds();
  void UpdateAccelerator();
  // The focus control's widget takes the caption as its name.
  void NameFocusControl() const;

  // What the class keeps, behind one pointer, so that it can change without changing the
  // size of the class.
  struct TPrivate;
  std::unique_ptr<TPrivate> const d;
};

// A push button; clicking it raises OnClick. Its caption marks an accelerator as a label's does.
class ZORV_PLATFORM_EXPORT TButton : public TNativeControl {
  DECLARE_CLASS_INFO()

 public:
  explicit TButton(TComponent* AOwner);
  ~TButton() override;

  const std::string& GetCaption() const;
  void SetCaption(const std::string& Value);

 protected:
  void CreateNative() override;
  void CNCommand(TMessage& Message) override;

 private:
  // What the class keeps, behind one pointer, so that it can change without changing the
  // size of the class.
  struct TPrivate;
  std::unique_ptr<TPrivate> const d;
};

// A one-line text editor. OnChange is raised whenever Text changes, by the user's typing or by
// code; a ReadOnly edit shows its text without letting the user change it.
class ZORV_PLATFORM_EXPORT TEdit : public TNativeControl {
  DECLARE_CLASS_INFO()

 public:
  explicit TEdit(TComponent* AOwner);
  ~TEdit() override;

  const std::string& GetText() const;
  void SetText(const std::string& Value);
  bool GetReadOnly() const;
  void SetReadOnly(bool Value);
  // The most characters the user may type into the edit; 0 for no limit.
  int32_t GetMaxLength() const;
  void SetMaxLength(int32_t Value);

  TNotifyEvent OnChange;

 protected:
  // Raises OnChange.
  virtual void Change();
  // Whether the user may change the text now; the base: unless ReadOnly.
  virtual bool CanEdit() const;
  // Lets the widget accept typing as CanEdit says.
  void UpdateEditable();
  void CreateNative() override;
  // EN_CHANGE takes the text the user typed.
  void CNCommand(TMessage& Message) override;

 private:
  // What the class keeps, behind one pointer, so that it can change without changing the
  // size of the class.
  struct TPrivate;
  std::unique_ptr<TPrivate> const d;
};

// A check box. Changing Checked, by clicking or by code, raises OnClick once the definition is
// read.
class ZORV_PLATFORM_EXPORT TCheckBox : public TNativeControl {
  DECLARE_CLASS_INFO()

 public:
  explicit TCheckBox(TComponent* AOwner);
  ~TCheckBox() override;

  const std::string& GetCaption() const;
  void SetCaption(const std::string& Value);
  bool GetChecked() const;
  void SetChecked(bool Value);

 protected:
  void CreateNative() override;
  void CNCommand(TMessage& Message) override;

 private:
  // What the class keeps, behind one pointer, so that it can change without changing the
  // size of the class.
  struct TPrivate;
  std::unique_ptr<TPrivate> const d;
};

// How a combo box shows its list: csDropDown and csSimple let the user type a text of their
// own, the others only choose an item; the owner-drawn styles have each item drawn by
// OnDrawItem, in ItemHeight rows.
enum TComboBoxStyle : uint8_t {
  csDropDown,
  csSimple,
  csDropDownList,
  csOwnerDrawFixed,
  csOwnerDrawVariable
};
extern ZORV_PLATFORM_EXPORT const TIdentMap ComboBoxStyleIdents;

// The state of an item being drawn. odComboBoxEdit marks the item shown in the closed combo box
// rather than in its list.
enum TOwnerDrawStateItem : uint8_t {
  odSelected,
  odGrayed,
  odDisabled,
  odChecked,
  odFocused,
  odDefault,
  odHotLight,
  odInactive,
  odNoAccel,
  odNoFocusRect,
  odReserved1,
  odReserved2,
  odComboBoxEdit
};
using TOwnerDrawState = TSet<TOwnerDrawStateItem, uint16_t>;

// Draws item Index of Control in Rect, on the control's canvas.
using TDrawItemEvent = TEvent<TWinControl*, int, const TRect&, TOwnerDrawState>;

// A list of strings to choose from, shown in a drop-down list. ItemIndex is the chosen item
// (-1 for none) and Text its text, or what the user typed in an editable style. OnChange is
// raised only when the user chooses an item or types; changing ItemIndex, Text or the items in
// code raises nothing.
class ZORV_PLATFORM_EXPORT TComboBox : public TNativeControl {
  DECLARE_CLASS_INFO()

 public:
  explicit TComboBox(TComponent* AOwner);
  ~TComboBox() override;

  TComboBoxStyle GetStyle() const;
  void SetStyle(TComboBoxStyle Value);
  const std::vector<std::string>& GetItems() const;
  // New items leave no item chosen.
  void SetItems(const std::vector<std::string>& Value);
  void AddItem(const std::string& Item);
  void ClearItems();
  int GetItemCount() const;
  int GetItemIndex() const;
  // An index outside the items chooses none.
  void SetItemIndex(int Value);
  const std::string& GetText() const;
  // Chooses the item of that text, or none; an editable style shows Value even so.
  void SetText(const std::string& Value);
  int32_t GetItemHeight() const;
  void SetItemHeight(int32_t Value);
  int32_t GetDropDownCount() const;
  void SetDropDownCount(int32_t Value);
  bool IsTextStored() const;

  // The canvas OnDrawItem draws on: while it runs, its brush and font are set for the item's
  // look, selected or not.
  TCanvas* GetCanvas() const;

  TNotifyEvent OnChange;
  TDrawItemEvent OnDrawItem;

  void Loaded() override;

 protected:
  // Raises OnChange.
  virtual void Change();
  // Raises OnDrawItem; without a handler the item's text is drawn.
  virtual void DrawItem(int Index, const TRect& Rect, TOwnerDrawState State);
  void CreateNative() override;
  void UpdateNative() override;
  void WndProc(TMessage& Message) override;
  void CNCommand(TMessage& Message) override;

 private:
  bool IsOwnerDrawn() const;
  void CNDrawItem(TMessage& Message);

  // What the class keeps, behind one pointer, so that it can change without changing the
  // size of the class.
  struct TPrivate;
  std::unique_ptr<TPrivate> const d;
};

enum TScrollBarKind : uint8_t { sbHorizontal, sbVertical };
extern ZORV_PLATFORM_EXPORT const TIdentMap ScrollBarKindIdents;

// A scroll bar whose thumb stands for Position in Min..Max; PageSize (0: none) is the part of
// that range one page shows, so Position goes up to Max - PageSize + 1. The arrows move it by
// SmallChange, a click beside the thumb by PageSize or, without one, by LargeChange. OnChange is
// raised whenever Position changes, by the user or by code, once the definition is read.
class ZORV_PLATFORM_EXPORT TScrollBar : public TNativeControl {
  DECLARE_CLASS_INFO()

 public:
  explicit TScrollBar(TComponent* AOwner);
  ~TScrollBar() override;

  TScrollBarKind GetKind() const;
  void SetKind(TScrollBarKind Value);
  int32_t GetMin() const;
  void SetMin(int32_t Value);
  int32_t GetMax() const;
  void SetMax(int32_t Value);
  int32_t GetPosition() const;
  void SetPosition(int32_t Value);
  int32_t GetPageSize() const;
  void SetPageSize(int32_t Value);
  int32_t GetSmallChange() const;
  void SetSmallChange(int32_t Value);
  int32_t GetLargeChange() const;
  void SetLargeChange(int32_t Value);
  // Sets the range and the position at once; a Max below Min is taken as Min, and the position
  // is brought inside the range.
  void SetParams(int32_t APosition, int32_t AMin, int32_t AMax);

  TNotifyEvent OnChange;

 protected:
  // Raises OnChange.
  virtual void Change();
  void CreateNative() override;
  void UpdateNative() override;
  void CNCommand(TMessage& Message) override;

 private:
  // The highest position the thumb reaches.
  int32_t MaxPosition() const;

  // What the class keeps, behind one pointer, so that it can change without changing the
  // size of the class.
  struct TPrivate;
  std::unique_ptr<TPrivate> const d;
};

}  // namespace zorv
