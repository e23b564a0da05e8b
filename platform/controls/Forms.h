#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/ZorvPlatformExport.h"
#include "platform/controls/WinControl.h"
#include "platform/core/Events.h"
#include "platform/core/Persistent.h"
#include "platform/core/TypInfo.h"

namespace zorv {

// The frame of a form. Only bsSizeable and bsSizeToolWin let the user size the window.
enum TFormBorderStyle : uint8_t {
  bsNone,
  bsSingle,
  bsSizeable,
  bsDialog,
  bsToolWindow,
  bsSizeToolWin
};
extern ZORV_PLATFORM_EXPORT const TIdentMap FormBorderStyleIdents;

enum TWindowState : uint8_t { wsNormal, wsMinimized, wsMaximized };
extern ZORV_PLATFORM_EXPORT const TIdentMap WindowStateIdents;

// Where a form appears when it is shown: the centring placements centre it on the screen or on
// the main form; the others leave it at Left and Top.
enum TPosition : uint8_t {
  poDesigned,
  poDefault,
  poDefaultPosOnly,
  poDefaultSizeOnly,
  poScreenCenter,
  poDesktopCenter,
  poMainFormCenter,
  poOwnerFormCenter
};
extern ZORV_PLATFORM_EXPORT const TIdentMap PositionIdents;

// Limits of a form's size; 0 sets no limit. OnChange fires after every change.
class ZORV_PLATFORM_EXPORT TSizeConstraints : public TPersistent {
  DECLARE_CLASS_INFO()

 public:
  TSizeConstraints();
  ~TSizeConstraints() override;

  int32_t GetMinWidth() const;
  void SetMinWidth(int32_t Value);
  int32_t GetMinHeight() const;
  void SetMinHeight(int32_t Value);
  int32_t GetMaxWidth() const;
  void SetMaxWidth(int32_t Value);
  int32_t GetMaxHeight() const;
  void SetMaxHeight(int32_t Value);

  TNotifyEvent OnChange;

 private:
  void Change(int32_t& Field, int32_t Value);

  // What the class keeps, behind one pointer, so that it can change without changing the
  // size of the class.
  struct TPrivate;
  std::unique_ptr<TPrivate> const d;
};

// A top-level window. A new form is 320 x 240, hidden, in clBtnFace with a font of its own.
// Its bounds are its client area: the window manager draws the frame outside them. Controls a
// form definition places directly in the form get the form as their parent when the definition
// has been read.
class ZORV_PLATFORM_EXPORT TCustomForm : public TCustomControl {
  DECLARE_CLASS_INFO()

 public:
  explicit TCustomForm(TComponent* AOwner);
  ~TCustomForm() override;

  const std::string& GetCaption() const;
  void SetCaption(const std::string& Value);
  TFormBorderStyle GetBorderStyle() const;
  void SetBorderStyle(TFormBorderStyle Value);
  // Follows the window: maximizing or restoring it by hand changes it too.
  TWindowState GetWindowState() const;
  void SetWindowState(TWindowState Value);
  TPosition GetPosition() const;
  void SetPosition(TPosition Value);
  void SetClientWidth(int32_t Value) { SetWidth(Value); }
  void SetClientHeight(int32_t Value) { SetHeight(Value); }
  TSizeConstraints* GetConstraints() const;

  // Sizes outside the constraints are brought inside them.
  void SetBounds(int32_t ALeft, int32_t ATop, int32_t AWidth, int32_t AHeight) override;
  bool IsSizeStored() const override { return false; }

  // Makes the form visible and brings it to the front.
  void Show();
  // Hides the form; closing the main form ends the application.
  void Close();

  // Raised once: after the form's definition is read, or else when the application's
  // CreateForm has made the form.
  TNotifyEvent OnCreate;
  void Loaded() override;

 protected:
  // A form without a parent has a top-level window.
  void CreateWnd() override;
  void UpdateWindowShowing() override;
  void WndProc(TMessage& Message) override;
  // Also takes the window state that WParam reports.
  void WMSize(TMessage& Message) override;
  virtual void WMClose(TMessage& Message);
  // Showing a form makes its window.
  void CMVisibleChanged(TMessage& Message) override;

 private:
  friend class TApplication;
  void DoCreate();
  // Gives the window the style, title and size limits the form has now.
  void ApplyWindowStyle();
  // Lets the user size the window only as the border style and the constraints allow; a
  // window of fixed size keeps Width x Height.
  void ApplySizeLimits(int32_t Width, int32_t Height);
  void ConstraintsChanged(TObject* Sender);
  void PlaceForShowing();

  // What the class keeps, behind one pointer, so that it can change without changing the
  // size of the class.
  struct TPrivate;
  std::unique_ptr<TPrivate> const d;
};

// The form that form definitions describe and applications derive their windows from.
class ZORV_PLATFORM_EXPORT TForm : public TCustomForm {
  DECLARE_CLASS_INFO()

 public:
  using TCustomForm::TCustomForm;
};

}  // namespace zorv
