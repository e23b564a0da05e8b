#include "qthost/private/HostFont.h"

#include <QFontMetrics>

#include "component/StatusBar.h"
#include "platform/controls/Forms.h"
#include "platform/graphics/qt/FontCache.h"

namespace zorv {

namespace {

// Room around a line of text in the bar: the panels' bevels and their margins.
constexpr int TextMargin = 6;

}  // namespace

void FollowHostFont(TCustomForm& Form, TStatusbarZorv& Bar, const QFont& Font) {
  AssignQFont(*Form.GetFont(), Font);
  const int Needed = QFontMetrics(Font).height() + TextMargin;
  if (Bar.GetHeight() < Needed)
    Bar.SetHeight(Needed);
}

}  // namespace zorv
