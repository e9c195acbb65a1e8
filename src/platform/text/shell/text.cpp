/*
 * Decoding goes through a table built at compile time, encoding searches the short list of high
 * codes, and both rest on the same 32 entries, so they stay inverse. The box functions add the
 * line breaks on top: a CR LF pair counts as one character there and as two bytes in the records.
 */
#include "platform/text/shell/text.h"

#include <array>

namespace platform {

namespace {
// 0x80..0x9F; zero marks the five unassigned codes, which pass through as C1 controls.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Every byte's character, looked up once per byte: long texts (a calendar day) pass here.
constexpr std::array<char16_t, 256> kDecoded = [] {
    std::array<char16_t, 256> table{};
    for (int c = 0; c < 256; ++c)
        table[c] = c >= 0x80 && c < 0xA0 && kHighControls[c - 0x80] ? kHighControls[c - 0x80]
                                                                    : char16_t(c);
    return table;
}();

char16_t decode(unsigned char c) { return kDecoded[c]; }

// Works on single UTF-16 units, so a character beyond the basic plane gives two question marks.
char encode(char16_t u) {
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) return static_cast<char>(u);
    // Only the unassigned codes pass as themselves. 0x80 as a character is refused, since its byte
    // already means the euro sign and would not read back the same.
    if (u < 0xA0) return kHighControls[u - 0x80] ? '?' : static_cast<char>(u);
    for (std::size_t i = 0; i < kHighControls.size(); ++i)
        if (kHighControls[i] == u) return static_cast<char>(0x80 + i);
    return '?';
}

bool pairAt(std::string_view bytes, std::size_t i) {
    return bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n';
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
    for (QChar qc : text) out.push_back(encode(qc.unicode()));
    return out;
}

// A question mark from encode means failure unless the text itself had one, hence the exception
// for it.
bool fitsCp1252(QStringView text) {
    for (QChar qc : text)
        if (qc != u'?' && encode(qc.unicode()) == '?') return false;
    return true;
}

QString boxText(std::string_view bytes) {
    // One pass: each CR LF becomes the box's line break as the bytes are decoded.
    QString out(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
    QChar* d = out.data();
    for (std::size_t i = 0; i < bytes.size(); ++i)
        if (!pairAt(bytes, i)) *d++ = QChar(decode(static_cast<unsigned char>(bytes[i])));
    // Each pair wrote one character less than its bytes, so the unwritten tail is cut off.
    out.truncate(d - out.constData());
    return out;
}

std::string boxBytes(const QString& text) {
    QString crlf = text;
    // Pairs must go first: turning lone CRs into LF before that would make two breaks of each CR
    // LF. With only LF left, the last replacement cannot double a CR.
    crlf.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    crlf.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    crlf.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    crlf.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    return toCp1252(crlf);
}

// In "a", CR, LF, "b", offsets 2 and 3 both give position 2, and byteOffset turns 2 into 3.
int boxPosition(std::string_view bytes, int offset) {
    int position = 0;
    for (std::size_t i = 0; i < bytes.size() && static_cast<int>(i) < offset; ++i, ++position)
        if (pairAt(bytes, i)) ++i;
    return position;
}

int byteOffset(std::string_view bytes, int position) {
    std::size_t i = 0;
    // A position past the end stops at the size of bytes, and a negative one gives 0.
    for (int p = 0; p < position && i < bytes.size(); ++p) i += pairAt(bytes, i) ? 2 : 1;
    return static_cast<int>(i);
}

}  // namespace platform
