/*
 * Keeps a tree as a flat list in which an entry's descendants follow it at deeper levels, so
 * parents, siblings and visibility are worked out from the levels alone. Changes that move entries
 * also adjust m_current, which is -1 when there is no current entry. The change callback runs
 * last, when list and current entry agree again.
 */
#include "platform/outline/outline_model.h"

#include <algorithm>
#include <limits>

namespace platform {

namespace {
const OutlineEntry kNoEntry{"", 0, Closed, 0, false};
}

// A bad index gives a blank entry instead of failing. The reference is good only until the list
// changes.
const OutlineModel::Entry& OutlineModel::at(int index) const {
    return isValid(index) ? m_entries[static_cast<size_t>(index)] : kNoEntry;
}

void OutlineModel::changed() const {
    if (m_onChange) m_onChange();
}

void OutlineModel::setText(int index, std::string text) {
    if (!isValid(index)) return;
    m_entries[static_cast<size_t>(index)].text = std::move(text);
    changed();
}

void OutlineModel::setPicture(int index, int picture) {
    if (!isValid(index)) return;
    m_entries[static_cast<size_t>(index)].picture = picture;
    changed();
}

// Unlike text and picture, item data changes without a call to changed().
void OutlineModel::setItemData(int index, int itemData) {
    if (!isValid(index)) return;
    m_entries[static_cast<size_t>(index)].itemData = itemData;
}

bool OutlineModel::hasSubItems(int index) const {
    return isValid(index) && isValid(index + 1) && level(index + 1) > level(index);
}

void OutlineModel::expand(int index) {
    if (!hasSubItems(index)) return;
    m_entries[static_cast<size_t>(index)].expanded = true;
    changed();
}

void OutlineModel::collapse(int index) {
    if (!isValid(index)) return;
    m_entries[static_cast<size_t>(index)].expanded = false;
    // The current entry may not stay hidden under the one just closed, so it moves up to it. If
    // the climb ends at another entry, a different closed branch hid it, and it stays.
    if (m_current > index && !isShown(m_current)) {
        // Only a descendant of the collapsed entry can have been hidden by it.
        int above = m_current;
        while (above > index && level(above) > level(index)) above = parent(above);
        if (above == index) m_current = index;
    }
    changed();
}

int OutlineModel::parent(int index) const {
    if (!isValid(index)) return -1;
    const int own = level(index);
    for (int i = index - 1; i >= 0; --i)
        if (level(i) < own) return i;
    return -1;
}

OutlineModel::Place OutlineModel::placeAmongSiblings(int index) const {
    if (!isValid(index)) return {};
    const int above = parent(index);
    const int floor = above < 0 ? 0 : level(above);
    // A sibling is an entry whose parent is the same: nothing between it and that parent
    // lies shallower than it does.
    Place place;
    // With levels 1, 3, 2, 2 and index 2, the entries after the first count as siblings 1, 2 and
    // 3, since none is deeper than the shallowest before it: position 2 of 3.
    int shallowest = std::numeric_limits<int>::max();
    for (int i = above + 1; i < count() && level(i) > floor; ++i) {
        if (level(i) <= shallowest) {
            ++place.count;
            if (i <= index) place.position = place.count;
        }
        shallowest = std::min(shallowest, level(i));
    }
    return place;
}

bool OutlineModel::isShown(int index) const {
    if (!isValid(index)) return false;
    for (int p = parent(index); p >= 0; p = parent(p))
        if (!expanded(p)) return false;
    return true;
}

std::vector<int> OutlineModel::shownEntries() const {
    // One pass: the open path holds, per level, whether everything above that level is open.
    std::vector<int> shown;
    std::vector<std::pair<int, bool>> path;  // (level, entry shown and expanded)
    for (int i = 0; i < count(); ++i) {
        // After the pops the last element is the entry's parent. With levels 1, 2, 3, 2 and only
        // the first expanded, entries 0, 1 and 3 are shown.
        const Entry& e = m_entries[static_cast<size_t>(i)];
        while (!path.empty() && path.back().first >= e.level) path.pop_back();
        const bool visible = path.empty() || path.back().second;
        if (visible) shown.push_back(i);
        path.emplace_back(e.level, visible && e.expanded);
    }
    return shown;
}

bool OutlineModel::setCurrent(int index) {
    if (index < -1 || index >= count()) return false;
    m_current = index;
    changed();
    return true;
}

void OutlineModel::append(Entry entry) { insert(count(), std::move(entry)); }

void OutlineModel::insert(int index, Entry entry) {
    if (index < 0 || index > count()) return;
    m_entries.insert(m_entries.begin() + index, std::move(entry));
    // Keeps the same entry current: with 3 current, an insert at 2 makes it 4.
    if (m_current >= index) ++m_current;
    changed();
}

int OutlineModel::remove(int index) {
    if (!isValid(index)) return 0;
    // Descendants go too. With levels 1, 2, 3, 1, remove(1) takes two entries: a current 3 becomes
    // 1, a current 2 becomes -1.
    int end = index + 1;
    while (end < count() && level(end) > level(index)) ++end;
    m_entries.erase(m_entries.begin() + index, m_entries.begin() + end);
    const int removed = end - index;
    if (m_current >= end)
        m_current -= removed;
    else if (m_current >= index)
        m_current = -1;
    changed();
    return removed;
}

void OutlineModel::assign(std::vector<Entry> entries) {
    m_entries = std::move(entries);
    m_current = -1;
    changed();
}

void OutlineModel::clear() {
    m_entries.clear();
    m_current = -1;
    changed();
}

}  // namespace platform
