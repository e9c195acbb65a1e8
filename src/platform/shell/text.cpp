/*
 * Converts between Windows-1252 bytes and Qt's UTF-16, one byte to one code unit. Both directions
 * use the same table for 0x80 to 0x9F; outside that range a byte equals its Unicode number.
 */
#include "platform/shell/text.h"

#include <array>

namespace platform {

namespace {
// 0x80..0x9F; zero marks the five unassigned codes, which pass through as C1 controls.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

char16_t decode(unsigned char c) {
    // Byte 0x80 gives 0x20AC, while 0x81 finds a zero and stays 0x81.
    if (c >= 0x80 && c < 0xA0 && kHighControls[c - 0x80]) return kHighControls[c - 0x80];
    return c;
}
}  // namespace

QString fromCp1252(std::string_view bytes) {
    QString out(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
    QChar* d = out.data();
    for (unsigned char c : bytes) *d++ = QChar(decode(c));
    return out;
}

std::string toCp1252(const QString& text) {
    std::string out;
    out.reserve(static_cast<std::size_t>(text.size()));
    for (QChar qc : text) {
        char16_t u = qc.unicode();
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            out.push_back(static_cast<char>(u));
            continue;
        }
        char mapped = '?';
        for (int i = 0; i < 32; ++i) {
            // The slot gives the byte back: 0x20AC sits in slot 0, so it becomes 0x80. Zero slots
            // cannot match, as u is at least 0x80 here.
            if (kHighControls[i] == u) mapped = static_cast<char>(0x80 + i);
        }
        out.push_back(mapped);
    }
    return out;
}

}  // namespace platform
