#include "browse/record_fields.h"

#include <charconv>

#include "database/band.h"
#include "platform/cp1252.h"
#include "platform/digits.h"

namespace browse {

namespace {
constexpr char kSeparator = '`';

// Walks a record field by field, never past its end.
class FieldReader {
  public:
    explicit FieldReader(std::string_view record)
        : m_text(record), m_pos(record.size() < 2 ? record.size() : 2) {}

    // Up to the next backquote, or to the end when there is none.
    std::string_view field() {
        std::size_t end = m_text.find(kSeparator, m_pos);
        if (end == std::string_view::npos) end = m_text.size();
        std::string_view out = m_text.substr(m_pos, end - m_pos);
        m_pos = end < m_text.size() ? end + 1 : end;
        return out;
    }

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

int maskOf(std::string_view record) { return record.size() < 2 ? 0 : maskValue(record[1]); }
}  // namespace

int maskValue(char digit) {
    int value = 0;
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

AlbumRecord splitAlbum(std::string_view record) {
    FieldReader reader(record);
    AlbumRecord out;
    out.mask = maskOf(record);
    out.cover = platform::leadingNumber(reader.field());
    out.ukDate = reader.date();
    out.usDate = reader.date();
    out.chart = reader.take(16);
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
    if (reader.rest().size() >= 2) out.lyrics = reader.rest();
    return out;
}

std::array<bool, 4> litThumbnails(int mask) {
    std::array<bool, 4> lit{};
    for (const band::Member& member : band::members)
        lit[member.thumbnail - 1] = (mask & member.maskBit) != 0;
    return lit;
}

bool wordByOrlan(std::string_view credits) { return cp1252::upper(credits) == "WORD BY ORLAN"; }

}  // namespace browse
