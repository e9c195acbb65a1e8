#pragma once
// Reads the expanded data text (calendar lists, catalogue lists, text records) into a
// Catalogue in one pass. It knows nothing of files: see data_file.h for those.

#include <string>
#include <string_view>

#include "database/catalogue.h"

namespace database {

struct LoadOutcome {
    Catalogue catalogue;
    std::string error;  // empty on success; else what was wrong and where, for a person
    bool ok() const { return error.empty(); }
};

LoadOutcome loadCatalogue(std::string_view text);

}  // namespace database
