/*
 * Classifies a loaded record by its first character and cuts the article kinds into fields. The
 * split functions share FieldReader, which starts behind the tag and mask digit and moves forward
 * only, so the order of its calls is the layout of the record. The text fields are views, so the
 * record must outlive them.
 */
#include "database/records.h"

#include <algorithm>
#include <charconv>

#include "platform/text/digits.h"

namespace database {

namespace {
constexpr char kSeparator = '`';
constexpr std::size_t kHead = 2;  // the tag and the mask digit
// Eight values of two characters each.
constexpr std::size_t kChartWidth = 16;

// Walks a record field by field, never past its end.
class FieldReader {
  public:
    // Clamping the start keeps a record shorter than its head from putting the position past the
    // end, where substr would throw.
    explicit FieldReader(std::string_view record)
        : m_text(record), m_pos(std::min(record.size(), kHead)) {}

    // Up to the next backquote, or to the end when there is none.
    std::string_view field() {
        // Two backquotes in a row give an empty field. Without a separator the position stops at
        // the end, so later reads come back empty.
        std::size_t end = m_text.find(kSeparator, m_pos);
        if (end == std::string_view::npos) end = m_text.size();
        std::string_view out = m_text.substr(m_pos, end - m_pos);
        m_pos = end < m_text.size() ? end + 1 : end;
        return out;
    }

    // Moves on by what was really there and skips no separator: fixed-width fields follow each
    // other directly.
    std::string_view take(std::size_t count) {
        std::string_view out = m_text.substr(m_pos, count);
        m_pos += out.size();
        return out;
    }

    // A date is the single "-" or six characters.
    std::string_view date() { return take(peek() == '-' ? 1 : 6); }

    char peek() const { return m_pos < m_text.size() ? m_text[m_pos] : '\0'; }
    std::string_view rest() const { return m_text.substr(m_pos); }

  private:
    std::string_view m_text;
    std::size_t m_pos;
};

int maskOf(std::string_view record) { return record.size() < kHead ? 0 : maskValue(record[1]); }
}  // namespace

RecordKind recordKind(std::string_view record) {
    if (record.empty()) return RecordKind::Unknown;
    switch (record.front()) {
        case '#':
            return RecordKind::NoText;
        case '~':
            return RecordKind::Information;
        case '|':
            return RecordKind::Album;
        case '&':
            return RecordKind::Song;
        case '@':
            return RecordKind::PageSwitch;
        case '^':
            return RecordKind::Reference;
        default:
            return RecordKind::Unknown;
    }
}

bool isNoText(std::string_view record) { return record == "#"; }

std::optional<int> referenceTarget(std::string_view record) {
    // At least one character must precede the number, so the tag is never read as a digit. "^045"
    // gives 43 and "^001" gives -1, so callers must check the range.
    if (record.size() < 4) return std::nullopt;
    const char* digits = record.data() + record.size() - 3;
    unsigned number = 0;
    const auto [end, error] = std::from_chars(digits, digits + 3, number);
    if (error != std::errc{} || end != digits + 3) return std::nullopt;
    return static_cast<int>(number) - 2;
}

int maskValue(char digit) {
    int value = 0;
    // A failed parse leaves value at 0, which is the result for anything but a hexadecimal digit;
    // 'b' and 'B' both give 11.
    std::from_chars(&digit, &digit + 1, value, 16);
    return value;
}

InfoRecord splitInfo(std::string_view record) {
    FieldReader reader(record);
    InfoRecord out;
    out.mask = maskOf(record);
    out.photo = platform::leadingNumber(reader.field());
    out.text = reader.rest();
    return out;
}

// The cover and the certifications end at backquotes, while the dates and chart between them have
// fixed widths; reading them in another order would shift every later field.
AlbumRecord splitAlbum(std::string_view record) {
    FieldReader reader(record);
    AlbumRecord out;
    out.mask = maskOf(record);
    out.cover = platform::leadingNumber(reader.field());
    out.ukDate = reader.date();
    out.usDate = reader.date();
    out.chart = reader.take(kChartWidth);
    for (std::string_view& certification : out.certifications) certification = reader.field();
    out.text = reader.rest();
    return out;
}

SongRecord splitSong(std::string_view record) {
    FieldReader reader(record);
    SongRecord out;
    out.mask = maskOf(record);
    out.credits = reader.field();
    out.comments = reader.field();
    out.afterComments = reader.rest();
    // A single leftover character does not count as lyrics, though afterComments still holds it.
    if (out.afterComments.size() >= 2) out.lyrics = out.afterComments;
    return out;
}

}  // namespace database
