#pragma once

// Private to the Qt Quick host.

#include <QFont>
#include <optional>

namespace zorv {

class TCustomForm;
class TStatusbarZorv;

// The font a Qt Quick bar is shown in: the item's own, or the application's while it has none.
// The bar grows for a larger font, so that its text is never cut, and goes back to the height
// it had before for a smaller one.
class TQuickBarFont {
 public:
  QFont Font() const;
  bool IsOwn() const { return FOwn.has_value(); }
  // Sets the item's own font, or none to follow the application's; false when that is what it
  // was already.
  bool SetOwn(const std::optional<QFont>& Own);
  // Shows the bar on Form in the font: the bar and its panels that follow the form's font.
  void ShowOn(TCustomForm& Form, TStatusbarZorv& Bar);

 private:
  std::optional<QFont> FOwn;
  // The bar's height before it grew for the font shown last, and the height it grew to.
  int FHeightBefore = 0;
  int FHeightGrown = 0;
};

}  // namespace zorv
