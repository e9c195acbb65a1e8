#pragma once
// The one crossing between the program's Windows-1252 bytes and Qt's text.

#include <QString>
#include <string>
#include <string_view>

namespace platform {

QString fromCp1252(std::string_view bytes);
// Characters that Windows-1252 cannot hold become "?".
std::string toCp1252(const QString& text);

}  // namespace platform
