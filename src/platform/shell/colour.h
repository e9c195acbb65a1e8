#pragma once
// The program's colours as Qt takes them.

#include <QColor>

#include "platform/colour.h"

namespace platform {

inline QColor qColor(const Rgb& rgb) { return QColor(rgb.r, rgb.g, rgb.b); }

}  // namespace platform
