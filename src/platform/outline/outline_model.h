#pragma once
// The entries of one outline list: text, level 1 to 3, picture kind, expanded flag and
// item data per flat index (shown or not), the current entry, and which entries are
// shown. It never draws and never changes a picture kind on its own: which picture an
// entry shows is the program's decision, as the list control always left it.

#include <functional>
#include <string>
#include <vector>

namespace platform {

// An entry's item picture: a closed or an open folder, or a leaf (which never opens).
enum Picture { Closed = 0, Open = 1, Leaf = 2 };

// One line of an outline list, as the loader makes it and the list keeps it.
struct OutlineEntry {
    std::string text;
    int level = 1;
    int picture = Closed;
    int itemData = 0;
    bool expanded = false;
    bool operator==(const OutlineEntry&) const = default;
};

class OutlineModel {
  public:
    using enum Picture;
    using Entry = OutlineEntry;

    int count() const { return static_cast<int>(m_entries.size()); }
    bool isValid(int index) const { return index >= 0 && index < count(); }

    // Out-of-range indices read as an empty level-0 entry and writes to them are ignored.
    const std::string& text(int index) const { return at(index).text; }
    int level(int index) const { return at(index).level; }
    int picture(int index) const { return at(index).picture; }
    int itemData(int index) const { return at(index).itemData; }
    bool expanded(int index) const { return at(index).expanded; }
    void setText(int index, std::string text);
    void setPicture(int index, int picture);
    void setItemData(int index, int itemData);

    // An entry has sub-entries when the entry right after it is deeper.
    bool hasSubItems(int index) const;
    // Without sub-entries the entry stays collapsed.
    void expand(int index);
    // A current entry hidden by the collapse moves up to the collapsed entry.
    void collapse(int index);

    // Shown: every entry above it of a lower level, up to level 1, is expanded.
    bool isShown(int index) const;
    std::vector<int> shownEntries() const;
    // The nearest entry above it of a lower level; -1 when there is none.
    int parent(int index) const;
    // Where an entry stands among the entries of the same parent: 1-based, and how many
    // there are; {0, 0} for no entry.
    struct Place {
        int position = 0;
        int count = 0;
        bool operator==(const Place&) const = default;
    };
    Place placeAmongSiblings(int index) const;

    // -1 when there is none.
    int current() const { return m_current; }
    // False (and nothing changes) for an index outside -1..count()-1.
    bool setCurrent(int index);

    void append(Entry entry);
    // Replaces every entry at once; nothing is current afterwards.
    void assign(std::vector<Entry> entries);
    // index count() appends; outside 0..count() nothing happens.
    void insert(int index, Entry entry);
    // Removes the entry with the deeper entries right below it, as the list control did.
    // Returns how many entries went.
    int remove(int index);
    void clear();

    // Called after every change, so a view can refresh itself.
    void setOnChange(std::function<void()> onChange) { m_onChange = std::move(onChange); }

  private:
    const Entry& at(int index) const;
    void changed() const;

    std::vector<Entry> m_entries;
    int m_current = -1;
    std::function<void()> m_onChange;
};

}  // namespace platform
