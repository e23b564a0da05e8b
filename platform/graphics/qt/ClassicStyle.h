#pragma once

#include <QProxyStyle>

#include "platform/ZorvPlatformExport.h"

namespace zorv {

// Private to the framework's sources. The look of the platform's style with the metrics of the
// classic desktop controls that form definitions are laid out for: a tab is its caption with six
// pixels on either side, and a combo box's arrow button is 14 pixels wide, so that captions and
// items fit where their layouts put them.
class ZORV_PLATFORM_EXPORT TClassicStyle : public QProxyStyle {
 public:
  TClassicStyle();

  int pixelMetric(PixelMetric Metric, const QStyleOption* Option,
                  const QWidget* Widget) const override;
  QRect subControlRect(ComplexControl Control, const QStyleOptionComplex* Option, SubControl Sub,
                       const QWidget* Widget) const override;
};

}  // namespace zorv
