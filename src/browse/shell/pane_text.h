#pragma once
// Records break their lines with CR LF; Qt's text boxes and labels break them with LF.
// These two convert at the boxes, so a box shows the record and hands back its bytes.

#include <QString>
#include <string>
#include <string_view>

namespace browse {

QString paneText(std::string_view bytes);
// The box's text as cp1252 bytes with CR LF line breaks.
std::string boxBytes(const QString& text);

}  // namespace browse
