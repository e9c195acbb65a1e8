#include "platform/text/lines.h"

namespace platform {

std::optional<std::string_view> LineReader::next() {
    if (m_rest.empty()) return std::nullopt;
    ++m_lineNumber;
    const std::size_t end =
        m_breaks == Breaks::LineFeed ? m_rest.find('\n') : m_rest.find_first_of("\r\n");
    std::string_view line = m_rest.substr(0, end);
    if (end == std::string_view::npos) {
        m_rest = {};
    } else {
        const bool pair = m_rest[end] == '\r' && end + 1 < m_rest.size() && m_rest[end + 1] == '\n';
        m_rest.remove_prefix(end + (pair ? 2 : 1));
    }
    // A CR LF read as a line feed leaves its CR behind, also on a last line without the LF.
    if (m_breaks == Breaks::LineFeed && !line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line;
}

bool LineReader::onlyEmptyLinesLeft() const {
    LineReader rest = *this;
    while (auto line = rest.next())
        if (!line->empty()) return false;
    return true;
}

}  // namespace platform
