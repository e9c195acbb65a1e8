#pragma once
// The title list of the Find window: every heading and leaf title of the three catalogue
// lists that starts with the typed letters, "A ..." and "The ..." titles once more turned
// round, leaves with their heading in parentheses, each with the entry it came from. The
// work is resumable, a few items at a time, so that the window can stay responsive and
// start again when the letters change; when to run a chunk is the window's business.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/outline/outline_model.h"

namespace search {

// The progress bar at its full width, in twips.
inline constexpr int kProgressWidth = 2985;
// The bar is redrawn once per this many items.
inline constexpr int kProgressEvery = 100;

struct TitleRef {
    int list = 0;
    int index = 0;
    bool operator==(const TitleRef&) const = default;
};

struct TitleEntry {
    std::string text;
    TitleRef ref;
    bool operator==(const TitleEntry&) const = default;
};

// What the compile reads; both outlive it.
struct TitleSources {
    std::array<const platform::OutlineModel*, 3> lists{};
    std::string_view noTextList;  // "007 012 ": headings without an article
};

class TitleCompile {
  public:
    // prefix as typed: blanks at its end do not count, case never does.
    TitleCompile(const TitleSources& sources, std::string_view prefix, bool sorted);

    // Reads up to items more catalogue items. The bar's new width when it is due for a
    // redraw in this chunk.
    std::optional<int> step(int items);
    bool done() const { return m_list >= 3; }

    // The entries so far: in catalogue order, or (sorted) in the order of their capitals.
    std::vector<TitleEntry> takeEntries();

  private:
    void readItem(const platform::OutlineModel& model);
    // On to the next list when this one has been read to its end.
    void skipReadLists();
    int barWidth() const;
    void offer(std::string text);

    TitleSources m_sources;
    std::string m_prefix;
    bool m_sorted;
    int m_items = 0;  // in the three lists
    int m_read = 0;
    int m_counter = 0;
    int m_list = 0;
    int m_index = 0;
    std::string m_parent;
    std::vector<TitleEntry> m_entries;
};

// The whole list in one go.
std::vector<TitleEntry> compileTitles(const TitleSources& sources, std::string_view prefix,
                                      bool sorted);

}  // namespace search
