#pragma once
// Which lyric line the quote game shows for a pick, which lines it refuses, and the draw of
// one quote from a song.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class Clock;
}

namespace game {

// The number of picks a song record offers (the game draws k from 1 to this): its lyrics'
// line breaks that have text after them. Below 2 the song can never be quoted.
int quotePickCount(std::string_view record);

// The quote that pick k shows, as the game would show it, or nothing when the game
// refuses the line and draws again.
std::optional<std::string> quoteForPick(std::string_view record, std::string_view title, int k);

// Every quote the song can show, for k = 1 to quotePickCount in turn.
std::vector<std::string> quotableLines(std::string_view record, std::string_view title);

// One quote of the song, each accepted pick as likely as drawing k until a line passes,
// but in one draw: a song either yields a quote at once or is known to yield none.
std::optional<std::string> pickQuote(std::string_view record, std::string_view title,
                                     platform::Clock& clock);

}  // namespace game
