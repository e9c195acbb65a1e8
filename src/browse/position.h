#pragma once
// Where the user stands in the lists, as the settings file remembers it between runs.
// CurrentItem is the position key of the entry displayed last; ReopenItem is where the next
// start reopens, or "-99" for "at CurrentItem". A position key is the list digit followed
// at once by the entry index ("1" and "23" give "123"), kept as text so that list 0 keeps
// its digit.

#include <string>
#include <string_view>

namespace browse {

std::string positionKey(int list, int index);

class Position {
  public:
    static constexpr std::string_view kUseCurrentItem = "-99";

    // A group of the solo list or a Bootlegs folder was chosen: it has no page, and the
    // next start reopens where the user was before it.
    void groupChosen() { m_reopenItem = m_currentItem; }
    // The entry at key was displayed. tags: the first character of each record of its
    // reference chain, in order, the last being the record shown. A "#" record (a heading
    // without text) reopens at the entry displayed before it.
    void displayed(std::string_view key, std::string_view tags);

    const std::string& currentItem() const { return m_currentItem; }  // empty until a display
    const std::string& reopenItem() const { return m_reopenItem; }
    // The key the settings file keeps: ReopenItem unless it is the marker, else CurrentItem.
    const std::string& toSave() const {
        return m_reopenItem == kUseCurrentItem ? m_currentItem : m_reopenItem;
    }

  private:
    std::string m_currentItem;
    std::string m_reopenItem{kUseCurrentItem};
};

}  // namespace browse
