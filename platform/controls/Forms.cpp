#include "platform/controls/Forms.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

#include "platform/controls/Application.h"
#include "platform/core/TypInfo.h"
#include "platform/windows/qt/WindowWidget.h"

namespace zorv {

const TIdentMap FormBorderStyleIdents{"TFormBorderStyle",
                                      {{bsNone, "bsNone"},
                                       {bsSingle, "bsSingle"},
                                       {bsSizeable, "bsSizeable"},
                                       {bsDialog, "bsDialog"},
                                       {bsToolWindow, "bsToolWindow"},
                                       {bsSizeToolWin, "bsSizeToolWin"}}};

const TIdentMap WindowStateIdents{
    "TWindowState",
    {{wsNormal, "wsNormal"}, {wsMinimized, "wsMinimized"}, {wsMaximized, "wsMaximized"}}};

const TIdentMap PositionIdents{"TPosition",
                               {{poDesigned, "poDesigned"},
                                {poDefault, "poDefault"},
                                {poDefaultPosOnly, "poDefaultPosOnly"},
                                {poDefaultSizeOnly, "poDefaultSizeOnly"},
                                {poScreenCenter, "poScreenCenter"},
                                {poDesktopCenter, "poDesktopCenter"},
                                {poMainFormCenter, "poMainFormCenter"},
                                {poOwnerFormCenter, "poOwnerFormCenter"}}};

namespace {

bool IsSizeable(TFormBorderStyle Style) {
  return Style == bsSizeable || Style == bsSizeToolWin;
}

Qt::WindowFlags WindowFlagsOf(TFormBorderStyle Style) {
  switch (Style) {
    case bsNone:
      return Qt::Window | Qt::FramelessWindowHint;
    case bsDialog:
      return Qt::Dialog;
    case bsToolWindow:
    case bsSizeToolWin:
      return Qt::Tool;
    default:
      return Qt::Window;
  }
}

Qt::WindowStates WindowStatesOf(TWindowState State) {
  switch (State) {
    case wsMinimized:
      return Qt::WindowMinimized;
    case wsMaximized:
      return Qt::WindowMaximized;
    default:
      return Qt::WindowNoState;
  }
}

// Brings Value inside Min..Max, where 0 stands for no limit.
int32_t Constrained(int32_t Value, int32_t Min, int32_t Max) {
  if (Max > 0)
    Value = std::min(Value, Max);
  return Min > 0 ? std::max(Value, Min) : Value;
}

}  // namespace

const TClassInfo& TSizeConstraints::StaticClassInfo() {
  using C = TSizeConstraints;
  static const TClassInfo Info{
      .Name = "TSizeConstraints",
      .Parent = &TPersistent::StaticClassInfo(),
      .Properties = {IntegerProp<C, int32_t>("MaxHeight", &C::GetMaxHeight, &C::SetMaxHeight, 0),
                     IntegerProp<C, int32_t>("MaxWidth", &C::GetMaxWidth, &C::SetMaxWidth, 0),
                     IntegerProp<C, int32_t>("MinHeight", &C::GetMinHeight, &C::SetMinHeight, 0),
                     IntegerProp<C, int32_t>("MinWidth", &C::GetMinWidth, &C::SetMinWidth, 0)}};
  return Info;
}

void TSizeConstraints::Change(int32_t& Field, int32_t Value) {
  Value = std::max(Value, 0);
  if (Value == Field)
    return;
  Field = Value;
  if (OnChange.Assigned())
    OnChange(this);
}

const TClassInfo& TCustomForm::StaticClassInfo() {
  static const TClassInfo Info{.Name = "TCustomForm", .Parent = &TCustomControl::StaticClassInfo()};
  return Info;
}

const TClassInfo& TForm::StaticClassInfo() {
  using F = TForm;
  static const TClassInfo Info{
      .Name = "TForm",
      .Parent = &TCustomForm::StaticClassInfo(),
      .Create = [](TPersistent* Owner) -> TPersistent* {
        return new TForm(static_cast<TComponent*>(Owner));
      },
      .Properties = {
          EnumProp<F, TFormBorderStyle>("BorderStyle", &F::GetBorderStyle, &F::SetBorderStyle,
                                        FormBorderStyleIdents, bsSizeable),
          StringProp<F>("Caption", &F::GetCaption, &F::SetCaption),
          IntegerProp<F, int32_t>("ClientHeight", &F::GetClientHeight, &F::SetClientHeight,
                                  std::nullopt),
          IntegerProp<F, int32_t>("ClientWidth", &F::GetClientWidth, &F::SetClientWidth,
                                  std::nullopt),
          IntegerProp<F, TColor>("Color", &F::GetColor, &F::SetColor, clBtnFace, &F::IsColorStored,
                                 &ColorIdents),
          ObjectProp<F>("Constraints", &F::GetConstraints),
          ObjectProp<F>("Font", &F::GetFont, &F::IsFontStored),
          EnumProp<F, TPosition>("Position", &F::GetPosition, &F::SetPosition, PositionIdents,
                                 poDesigned),
          BoolProp<F>("ShowHint", &F::GetShowHint, &F::SetShowHint, false, &F::IsShowHintStored),
          EnumProp<F, TWindowState>("WindowState", &F::GetWindowState, &F::SetWindowState,
                                    WindowStateIdents, wsNormal),
          EventProp<F, TNotifyEvent>("OnCreate", &F::OnCreate)}};
  return Info;
}
REGISTER_CLASS(TForm);

TCustomForm::TCustomForm(TComponent* AOwner)
    : TCustomControl(AOwner), FConstraints(std::make_unique<TSizeConstraints>()) {
  FConstraints->OnChange = TNotifyEvent(this, &TCustomForm::ConstraintsChanged);
  SetVisible(false);
  SetBounds(0, 0, 320, 240);
  SetColor(clBtnFace);
  SetParentFont(false);
  SetParentShowHint(false);
}

TCustomForm::~TCustomForm() = default;

void TCustomForm::SetCaption(const std::string& Value) {
  FCaption = Value;
  if (TWindowWidget* Widget = GetWidget())
    Widget->setWindowTitle(QString::fromStdString(Value));
}

void TCustomForm::SetBorderStyle(TFormBorderStyle Value) {
  if (Value == FBorderStyle)
    return;
  FBorderStyle = Value;
  // New window flags hide a window, so it is shown again when it should be.
  ApplyWindowStyle();
  UpdateWindowShowing();
}

void TCustomForm::SetWindowState(TWindowState Value) {
  if (Value == FWindowState)
    return;
  FWindowState = Value;
  if (TWindowWidget* Widget = GetWidget())
    Widget->setWindowState(WindowStatesOf(Value));
}

void TCustomForm::SetBounds(int32_t ALeft, int32_t ATop, int32_t AWidth, int32_t AHeight) {
  AWidth = Constrained(AWidth, FConstraints->GetMinWidth(), FConstraints->GetMaxWidth());
  AHeight = Constrained(AHeight, FConstraints->GetMinHeight(), FConstraints->GetMaxHeight());
  // The window's limits move first, or a window of fixed size would refuse the new size.
  ApplySizeLimits(AWidth, AHeight);
  TCustomControl::SetBounds(ALeft, ATop, AWidth, AHeight);
}

void TCustomForm::Show() {
  SetVisible(true);
  if (TWindowWidget* Widget = GetWidget())
    Widget->activateWindow();
}

void TCustomForm::Close() {
  SetVisible(false);
  if (Application->GetMainForm() == this)
    Application->Terminate();
}

void TCustomForm::Loaded() {
  TCustomControl::Loaded();
  DoCreate();
}

void TCustomForm::DoCreate() {
  if (FCreated)
    return;
  FCreated = true;
  if (OnCreate.Assigned())
    OnCreate(this);
}

void TCustomForm::CreateWnd() {
  if (GetParent()) {
    TCustomControl::CreateWnd();
    return;
  }
  CreateWindowHandle(nullptr);
  ApplyWindowStyle();
  GetWidget()->setWindowState(WindowStatesOf(FWindowState));
}

void TCustomForm::ApplyWindowStyle() {
  TWindowWidget* Widget = GetWidget();
  if (!Widget || !Widget->isWindow())
    return;
  Widget->setWindowFlags(WindowFlagsOf(FBorderStyle));
  Widget->setWindowTitle(QString::fromStdString(FCaption));
  ApplySizeLimits(GetWidth(), GetHeight());
}

void TCustomForm::ApplySizeLimits(int32_t Width, int32_t Height) {
  TWindowWidget* Widget = GetWidget();
  if (!Widget || !Widget->isWindow())
    return;
  if (!IsSizeable(FBorderStyle)) {
    Widget->setFixedSize(Width, Height);
    return;
  }
  const auto Limit = [](int32_t Max) { return Max > 0 ? Max : QWIDGETSIZE_MAX; };
  Widget->setMinimumSize(FConstraints->GetMinWidth(), FConstraints->GetMinHeight());
  Widget->setMaximumSize(Limit(FConstraints->GetMaxWidth()), Limit(FConstraints->GetMaxHeight()));
}

void TCustomForm::ConstraintsChanged(TObject*) {
  SetBounds(GetLeft(), GetTop(), GetWidth(), GetHeight());
}

void TCustomForm::UpdateWindowShowing() {
  TWindowWidget* Widget = GetWidget();
  if (Widget && GetVisible() && !Widget->isVisible())
    PlaceForShowing();
  TCustomControl::UpdateWindowShowing();
}

void TCustomForm::PlaceForShowing() {
  if (FPosition < poScreenCenter || GetParent())
    return;
  QRect Area;
  const TCustomForm* MainForm = Application->GetMainForm();
  const bool OverMainForm = FPosition == poMainFormCenter || FPosition == poOwnerFormCenter;
  if (OverMainForm && MainForm && MainForm != this && MainForm->HandleAllocated())
    Area =
        QRect(MainForm->GetLeft(), MainForm->GetTop(), MainForm->GetWidth(), MainForm->GetHeight());
  else if (const QScreen* Screen = QGuiApplication::primaryScreen())
    Area = Screen->availableGeometry();
  if (Area.isValid())
    SetBounds(Area.x() + (Area.width() - GetWidth()) / 2,
              Area.y() + (Area.height() - GetHeight()) / 2, GetWidth(), GetHeight());
}

void TCustomForm::WndProc(TMessage& Message) {
  if (Message.Msg == WM_CLOSE)
    WMClose(Message);
  else
    TCustomControl::WndProc(Message);
}

void TCustomForm::WMSize(TMessage& Message) {
  if (!GetParent())
    FWindowState = Message.WParam == SIZE_MAXIMIZED   ? wsMaximized
                   : Message.WParam == SIZE_MINIMIZED ? wsMinimized
                                                      : wsNormal;
  TCustomControl::WMSize(Message);
}

void TCustomForm::WMClose(TMessage&) {
  Close();
}

void TCustomForm::CMVisibleChanged(TMessage& Message) {
  if (GetVisible())
    HandleNeeded();
  TCustomControl::CMVisibleChanged(Message);
}

}  // namespace zorv
