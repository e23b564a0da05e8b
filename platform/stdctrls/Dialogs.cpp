/*
 * Shows modal dialogs built on Qt: a font chooser that edits the font it owns, and message boxes
 * that block until they are answered. Before making a widget, each path starts the Qt runtime and
 * picks a parent window. The font chooser collects the choice in a separate font and writes it
 * back only on acceptance. The question box is driven by tables: one gives its look, the other is
 * walked once to add the buttons and again to turn the clicked one into a result. An installed
 * handler takes over plain messages, but not questions.
 */
#include "platform/stdctrls/Dialogs.h"

#include <QApplication>
#include <QFontDialog>
#include <QMessageBox>
#include <algorithm>
#include <array>

#include "platform/controls/Application.h"
#include "platform/controls/ControlProperties.h"
#include "platform/core/TypInfo.h"
#include "platform/graphics/qt/FontCache.h"
#include "platform/graphics/qt/QtRuntime.h"
#include "platform/stdctrls/private/MessageBoxHandler.h"
#include "platform/windows/qt/WindowWidget.h"

namespace zorv {

struct TFontDialog::TPrivate {
  std::unique_ptr<TFont> const FFont = std::make_unique<TFont>();
  int32_t FMinFontSize = 0;
  int32_t FMaxFontSize = 0;
};

namespace {

// The static inside the function is made at the first call, so a handler can be installed at any
// point of start-up.
TMessageBoxHandler& MessageBoxHandler() {
  static TMessageBoxHandler Handler;
  return Handler;
}

// The window a modal dialog belongs to: the active one, or else the main form's.
QWidget* DialogParent() {
  if (QWidget* Active = QApplication::activeWindow())
    return Active;
  TCustomForm* MainForm = Application->GetMainForm();
  // Without a main form whose window exists the result is null, and the dialog opens without a
  // parent.
  return MainForm && MainForm->HandleAllocated() ? WindowWidgetOf(MainForm->GetHandle()) : nullptr;
}

struct TMsgDlgLook {
  QMessageBox::Icon Icon;
  const char* Title;
};
// Indexed directly by TMsgDlgType, so the rows must keep the order of that enum: mtWarning is 0
// and mtConfirmation is 3.
constexpr std::array<TMsgDlgLook, 4> MsgDlgLooks{{{QMessageBox::Warning, "Warning"},
                                                  {QMessageBox::Critical, "Error"},
                                                  {QMessageBox::Information, "Information"},
                                                  {QMessageBox::Question, "Confirm"}}};

struct TMsgDlgButton {
  TMsgDlgBtn Button;
  QMessageBox::StandardButton Standard;
  TModalResult Result;
};
// Escape, or closing the box, presses the last of these that is offered.
constexpr std::array<TMsgDlgButton, 4> MsgDlgButtons{{{mbYes, QMessageBox::Yes, mrYes},
                                                      {mbOK, QMessageBox::Ok, mrOk},
                                                      {mbNo, QMessageBox::No, mrNo},
                                                      {mbCancel, QMessageBox::Cancel, mrCancel}}};

// Brings Size inside Min..Max, where 0 stands for no limit.
int32_t Limited(int32_t Size, int32_t Min, int32_t Max) {
  // The upper limit is applied first, so the lower one wins if they conflict: size 10 with Min 12
  // and Max 8 becomes 8, then 12.
  if (Max > 0)
    Size = std::min(Size, Max);
  return Min > 0 ? std::max(Size, Min) : Size;
}

}  // namespace

const TClassInfo& TFontDialog::StaticClassInfo() {
  using D = TFontDialog;
  static const TClassInfo Info{
      .Name = "TFontDialog",
      .Parent = &TComponent::StaticClassInfo(),
      .Create = ComponentCreator<D>(),
      .Properties = {
          ObjectProp<D>("Font", &D::GetFont),
          IntegerProp<D, int32_t>("MaxFontSize", &D::GetMaxFontSize, &D::SetMaxFontSize, 0),
          IntegerProp<D, int32_t>("MinFontSize", &D::GetMinFontSize, &D::SetMinFontSize, 0)}};
  return Info;
}

TFontDialog::TFontDialog(TComponent* AOwner)
    : TComponent(AOwner), d(std::make_unique<TPrivate>()) {}

TFontDialog::~TFontDialog() = default;

TFont* TFontDialog::GetFont() const {
  return d->FFont.get();
}

void TFontDialog::SetFont(const TFont* Value) {
  // Copies into the font the dialog already owns, so a pointer obtained from GetFont stays valid.
  d->FFont->Assign(Value);
}

int32_t TFontDialog::GetMinFontSize() const {
  return d->FMinFontSize;
}

void TFontDialog::SetMinFontSize(int32_t Value) {
  // Stored as given; Execute applies it through Limited, where zero and negative values set no
  // limit.
  d->FMinFontSize = Value;
}

int32_t TFontDialog::GetMaxFontSize() const {
  return d->FMaxFontSize;
}

void TFontDialog::SetMaxFontSize(int32_t Value) {
  d->FMaxFontSize = Value;
}

bool TFontDialog::Execute() {
  EnsureQtRuntime();
  QFont Initial = CachedFont(*d->FFont);
  // QFont reports a point size of -1 when it was sized in pixels, so the size is set in points on
  // this copy before the dialog starts from it.
  Initial.setPointSize(d->FFont->GetSize());
  QFontDialog Dialog(Initial, DialogParent());
  Dialog.setOption(QFontDialog::DontUseNativeDialog);
  if (Dialog.exec() != QDialog::Accepted)
    return false;
  const QFont Chosen = Dialog.selectedFont();
  // Starting from the current font keeps what the dialog does not offer, such as the colour.
  TFont Result;
  Result.Assign(d->FFont.get());
  // A family the system lacks is shown as its stand-in; the name stays unless another was chosen.
  if (Chosen.family() != Initial.family())
    Result.SetName(Chosen.family().toStdString());
  // The dialog itself is not told the limits, so a size outside them is corrected only here: with
  // limits 8 and 24, a choice of 36 becomes 24.
  Result.SetSize(Limited(Chosen.pointSize(), d->FMinFontSize, d->FMaxFontSize));
  Result.SetStyle(FontStylesOf(Chosen));
  d->FFont->Assign(&Result);
  return true;
}

void ShowMessage(const std::string& Msg) {
  // The handler is tried before Qt is started, so a message it takes needs neither the runtime nor
  // a window.
  if (const TMessageBoxHandler& Handler = MessageBoxHandler()) {
    Handler(Msg);
    return;
  }
  EnsureQtRuntime();
  QMessageBox Box(QMessageBox::NoIcon, QString::fromStdString(Application->GetMessageTitle()),
                  QString::fromStdString(Msg), QMessageBox::Ok, DialogParent());
  Box.exec();
}

TModalResult MessageDlg(const std::string& Msg, TMsgDlgType DlgType, TMsgDlgButtons Buttons) {
  EnsureQtRuntime();
  const TMsgDlgLook& Look = MsgDlgLooks[DlgType];
  QMessageBox Box(Look.Icon, QString::fromUtf8(Look.Title), QString::fromStdString(Msg),
                  QMessageBox::NoButton, DialogParent());
  for (const TMsgDlgButton& Offered : MsgDlgButtons)
    if (Buttons.Contains(Offered.Button)) {
      Box.addButton(Offered.Standard);
      // Each pass replaces the escape button, so the last one offered stays: with Yes and No that
      // is No. The button has to be in the box before it can be named here.
      Box.setEscapeButton(Offered.Standard);
    }
  Box.exec();
  // Box.button gives null for a button that was not offered, so the test for a clicked button
  // keeps null from matching null. With nothing clicked the answer is mrNone.
  for (const TMsgDlgButton& Offered : MsgDlgButtons)
    if (Box.clickedButton() && Box.clickedButton() == Box.button(Offered.Standard))
      return Offered.Result;
  return mrNone;
}

void SetMessageBoxHandler(TMessageBoxHandler Handler) {
  MessageBoxHandler() = std::move(Handler);
}

}  // namespace zorv
