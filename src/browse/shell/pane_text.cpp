/*
 * Converts between record bytes and box text, changing the cp1252 encoding and the line breaks
 * together.
 */
#include "browse/shell/pane_text.h"

#include "platform/shell/text.h"

namespace browse {

QString paneText(std::string_view bytes) {
    QString text = platform::fromCp1252(bytes);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text;
}

std::string boxBytes(const QString& text) {
    QString crlf = text;
    // Paragraph separators become LF first, so that the next replacement gives them their CR too.
    crlf.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    crlf.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    return platform::toCp1252(crlf);
}

}  // namespace browse
