#pragma once
// The resting text of the status line.

#include <string>

#include "database/version.h"

namespace app {

inline std::string noticeLine() {
    return "Tavro " + std::string(database::version) +
           " - an unofficial Orlan companion. Freeware: share it with a friend.";
}

}  // namespace app
