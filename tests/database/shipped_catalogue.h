#pragma once
// The data text that ships with Tavro, loaded once through the real loader for every test
// that checks what the windows take for granted about it.

#include <fstream>
#include <sstream>

#include "database/loader.h"

namespace testing_support {

inline const database::LoadOutcome& shippedData() {
    static const database::LoadOutcome outcome = [] {
        std::ifstream in(TAVRO_ASSETS_DIR "/data/tavro.txt", std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        return database::loadCatalogue(bytes.str());
    }();
    return outcome;
}

}  // namespace testing_support
