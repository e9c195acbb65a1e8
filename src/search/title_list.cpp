/*
 * Walks three outline lists item by item and collects the titles that match a prefix, in chunks
 * whose size the caller picks. The position, the last heading and the progress counter live in the
 * object, so a step resumes where the previous one stopped. Titles and their turned-round forms go
 * through one prefix filter, which tags what it keeps with the current list and index. Sorting
 * waits until the entries are taken.
 */
#include "search/title_list.h"

#include <algorithm>

#include "platform/text/cp1252.h"
#include "platform/text/digits.h"

namespace search {

namespace {

bool startsWith(std::string_view text, std::string_view start) {
    return text.substr(0, start.size()) == start;
}

int itemCount(const TitleSources& sources) {
    int total = 0;
    for (const platform::OutlineModel* model : sources.lists) total += model ? model->count() : 0;
    return total;
}

}  // namespace

TitleCompile::TitleCompile(const TitleSources& sources, std::string_view prefix, bool sorted)
    : m_sources(sources), m_prefix(cp1252::upper(cp1252::trimEnd(prefix))), m_sorted(sorted) {
    m_items = itemCount(sources);
    skipReadLists();
}

std::optional<int> TitleCompile::step(int items) {
    std::optional<int> bar;
    for (; items > 0 && !done(); --items) {
        // skipReadLists has already passed over null and finished lists, so the position is on a
        // real item here.
        readItem(*m_sources.lists[m_list]);
        ++m_index;
        skipReadLists();
        ++m_read;
        // The count carries over between calls, so chunks need not be multiples of kProgressEvery.
        if (++m_counter == kProgressEvery) {
            m_counter = 0;
            bar = barWidth();
        }
    }
    return bar;
}

// Each item adds 2985 / (items - 1) to the bar, which stops at its full width; the bar
// shows the whole twips of that sum. One item or none fills it rather than divide by zero.
int TitleCompile::barWidth() const {
    if (m_items <= 1) return kProgressWidth;
    // With 201 items, 100 read give 100 * 2985 / 200 = 1492. The last item would overshoot, hence
    // the cap.
    return static_cast<int>(std::min<long long>(
        static_cast<long long>(m_read) * kProgressWidth / (m_items - 1), kProgressWidth));
}

void TitleCompile::skipReadLists() {
    while (!done()) {
        const platform::OutlineModel* model = m_sources.lists[m_list];
        if (model && m_index < model->count()) return;
        ++m_list;
        m_index = 0;
    }
}

void TitleCompile::readItem(const platform::OutlineModel& model) {
    const std::string& title = model.text(m_index);
    if (model.hasSubItems(m_index)) {
        // Kept before the noTextList check, since leaves under a heading left out still carry its
        // name.
        m_parent = title;
        if (m_sources.noTextList.find(platform::threeDigits(model.itemData(m_index))) !=
            std::string::npos)
            return;
        offer(title);
        if (startsWith(title, "A ")) offer(title.substr(2) + ", A");
        if (startsWith(title, "The ")) offer(title.substr(4) + ", The");
        return;
    }
    const std::string parent = " (" + m_parent + ")";
    offer(title + parent);
    if (startsWith(title, "A ")) offer(title.substr(2) + ", A" + parent);
    if (startsWith(title, "The ")) offer(title.substr(4) + ", The" + parent);
}

void TitleCompile::offer(std::string text) {
    if (!m_prefix.empty()) {
        // Guards the indexing below. With prefix "WA", "The Wall" fails but "Wall, The" passes.
        if (text.size() < m_prefix.size()) return;
        for (std::size_t k = 0; k < m_prefix.size(); ++k)
            if (cp1252::upper(text[k]) != m_prefix[k]) return;
    }
    m_entries.push_back({std::move(text), {m_list, m_index}});
}

std::vector<TitleEntry> TitleCompile::takeEntries() {
    if (m_sorted) {
        std::vector<std::pair<std::string, TitleEntry>> keyed;
        keyed.reserve(m_entries.size());
        for (TitleEntry& entry : m_entries) {
            std::string key = cp1252::upper(entry.text);
            keyed.emplace_back(std::move(key), std::move(entry));
        }
        // Stable, so titles with equal capitals stay in catalogue order.
        std::stable_sort(keyed.begin(), keyed.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        m_entries.clear();
        for (auto& [key, entry] : keyed) m_entries.push_back(std::move(entry));
    }
    return std::move(m_entries);
}

std::vector<TitleEntry> compileTitles(const TitleSources& sources, std::string_view prefix,
                                      bool sorted) {
    TitleCompile compile(sources, prefix, sorted);
    while (!compile.done()) compile.step(kProgressEvery);
    return compile.takeEntries();
}

}  // namespace search
