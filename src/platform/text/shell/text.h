#pragma once
// The one crossing between the program's Windows-1252 bytes and Qt's text, and the line
// breaks of the boxes: records break lines with CR LF, Qt's boxes and labels with LF.

#include <QString>
#include <string>
#include <string_view>

namespace platform {

// Every byte becomes one character, the five codes Windows-1252 leaves unassigned
// included, so toCp1252 gives the same bytes back.
QString fromCp1252(std::string_view bytes);
// Characters that Windows-1252 cannot hold become "?".
std::string toCp1252(const QString& text);
// Whether Windows-1252 holds every character of text, so that toCp1252 keeps it all.
bool fitsCp1252(QStringView text);

// What a box or label shows for record bytes: CR LF become one line break.
QString boxText(std::string_view bytes);
// A box's text as bytes again, its line breaks CR LF (whether the box broke its lines with
// LF, CR LF or a lone CR, as text pasted from elsewhere may).
std::string boxBytes(const QString& text);

// Where byte offset of the record bytes lies in their boxText, and back: a CR LF pair is one
// character of the box. An offset inside a pair counts as the position after it.
int boxPosition(std::string_view bytes, int offset);
int byteOffset(std::string_view bytes, int position);

}  // namespace platform
