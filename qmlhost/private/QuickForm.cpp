/*
 * Keeps a form registered as a surface client for its whole life.
 */
#include "qmlhost/private/QuickForm.h"

#include "platform/windows/qt/SurfaceWindow.h"

namespace zorv {

TQuickForm::TQuickForm(TSurfacePresenter* Presenter) : TCustomForm(nullptr), FPresenter(Presenter) {
  SetShowHint(true);
  MakeSurfaceClient(this);
}

TQuickForm::~TQuickForm() {
  ForgetSurfaceClient(this);
}

void TQuickForm::CreateWnd() {
  CreateWindowHandle(nullptr);
  // The surface window is found by its handle, so the handle has to be created first.
  SurfaceWindowOf(GetHandle())->SetPresenter(FPresenter);
}

void TQuickForm::FollowWindowSizeable(bool Sizeable) {
  SetBorderStyle(Sizeable ? bsSizeable : bsSingle);
}

}  // namespace zorv
