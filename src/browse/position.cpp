/*
 * Moves the current and reopen keys along, one tag at a time.
 */
#include "browse/position.h"

namespace browse {

std::string positionKey(int list, int index) {
    return std::to_string(list) + std::to_string(index);
}

void Position::displayed(std::string_view key, std::string_view tags) {
    for (char tag : tags) {
        // Must come before the next line, which overwrites the old m_currentItem.
        m_reopenItem = tag == '#' ? m_currentItem : std::string(kUseCurrentItem);
        m_currentItem = key;
    }
}

}  // namespace browse
