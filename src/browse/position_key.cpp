/*
 * Joins a list number and an entry index into one text key.
 */
#include "browse/position_key.h"

namespace browse {

std::string positionKey(int list, int index) {
    return std::to_string(list) + std::to_string(index);
}

}  // namespace browse
