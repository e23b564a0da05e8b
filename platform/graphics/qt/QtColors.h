#pragma once

// Private to the framework's sources: conversions between the framework's RGB values and Qt's.

#include <QColor>

#include "platform/graphics/Colors.h"

namespace zorv {

inline QRgb ToQRgb(TColorRef Color) {
  return qRgb(GetRValue(Color), GetGValue(Color), GetBValue(Color));
}
inline QColor ToQColor(TColorRef Color) {
  return QColor(ToQRgb(Color));
}
inline TColorRef ToColorRef(QRgb Color) {
  return RGB(static_cast<uint8_t>(qRed(Color)), static_cast<uint8_t>(qGreen(Color)),
             static_cast<uint8_t>(qBlue(Color)));
}

}  // namespace zorv
