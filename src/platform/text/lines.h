#pragma once
// Hands out a text's lines one at a time, without their line breaks. The data text ends its
// lines with CR LF (a lone LF does too, and a lone CR stays in the line); the settings file
// is read as any editor may leave it, so there a lone CR ends a line as well. Nothing after
// the last line break is no line.

#include <optional>
#include <string_view>

namespace platform {

class LineReader {
  public:
    enum class Breaks { LineFeed, AnyBreak };

    explicit LineReader(std::string_view text, Breaks breaks = Breaks::LineFeed)
        : m_rest(text), m_breaks(breaks) {}

    std::optional<std::string_view> next();

    // The line next() handed out last, counted from 1.
    int lineNumber() const { return m_lineNumber; }

    // True when nothing but empty lines is left, as an editor may leave at the end.
    bool onlyEmptyLinesLeft() const;

  private:
    std::string_view m_rest;
    Breaks m_breaks;
    int m_lineNumber = 0;
};

}  // namespace platform
