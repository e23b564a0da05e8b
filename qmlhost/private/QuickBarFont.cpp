#include "qmlhost/private/QuickBarFont.h"

#include <QGuiApplication>

#include "component/StatusBar.h"
#include "qthost/private/HostFont.h"

namespace zorv {

QFont TQuickBarFont::Font() const {
  return FOwn.value_or(QGuiApplication::font());
}

bool TQuickBarFont::SetOwn(const std::optional<QFont>& Own) {
  if (FOwn == Own)
    return false;
  FOwn = Own;
  return true;
}

void TQuickBarFont::ShowOn(TCustomForm& Form, TStatusbarZorv& Bar) {
  // A height given since the bar last grew for a font stays.
  if (FHeightGrown != FHeightBefore && Bar.GetHeight() == FHeightGrown)
    Bar.SetHeight(FHeightBefore);
  FHeightBefore = Bar.GetHeight();
  FollowHostFont(Form, Bar, Font());
  FHeightGrown = Bar.GetHeight();
}

}  // namespace zorv
