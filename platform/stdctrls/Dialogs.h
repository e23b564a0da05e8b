#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/ZorvPlatformExport.h"
#include "platform/core/Component.h"
#include "platform/core/Sets.h"
#include "platform/core/TypInfo.h"
#include "platform/graphics/Font.h"

namespace zorv {

// Modal dialogs: choosing a font, telling the user something, and asking a question.

// A dialog, placed on a form but not shown on it, in which the user chooses a font.
class ZORV_PLATFORM_EXPORT TFontDialog : public TComponent {
  DECLARE_CLASS_INFO()

 public:
  explicit TFontDialog(TComponent* AOwner);
  ~TFontDialog() override;

  TFont* GetFont() const;
  void SetFont(const TFont* Value);
  // Limits of the size, in points, that the user's choice is brought inside; 0 sets no limit.
  int32_t GetMinFontSize() const;
  void SetMinFontSize(int32_t Value);
  int32_t GetMaxFontSize() const;
  void SetMaxFontSize(int32_t Value);

  // Shows the dialog with Font chosen and waits for the user. On OK Font takes the chosen
  // family, size and style (its colour stays) and the result is true; on Cancel Font stays as
  // it was and the result is false.
  bool Execute();

 private:
  // What the class keeps, behind one pointer, so that it can change without changing the
  // size of the class.
  struct TPrivate;
  std::unique_ptr<TPrivate> const d;
};

// Shows Msg in a modal message box with an OK button, titled with the application's title, and
// waits until the user closes it.
ZORV_PLATFORM_EXPORT void ShowMessage(const std::string& Msg);

// What a message dialog is about, which gives its title and icon.
enum TMsgDlgType : uint8_t { mtWarning, mtError, mtInformation, mtConfirmation };
// The buttons a message dialog can offer.
enum TMsgDlgBtn : uint8_t { mbYes, mbNo, mbOK, mbCancel };
using TMsgDlgButtons = TSet<TMsgDlgBtn, uint8_t>;
// What the user answered a modal dialog with.
enum TModalResult : uint8_t { mrNone, mrOk, mrCancel, mrYes, mrNo };

// Shows Msg in a modal message box titled and marked after DlgType ("Confirm" for
// mtConfirmation) with Buttons, and waits for the user's answer. Escape, or closing the box,
// answers Cancel when it is offered, else No, else OK, so that dismissing a question never
// agrees to it.
ZORV_PLATFORM_EXPORT TModalResult MessageDlg(const std::string& Msg, TMsgDlgType DlgType,
                                             TMsgDlgButtons Buttons);

}  // namespace zorv
