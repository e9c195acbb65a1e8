#pragma once
// The start-up path from the shipped data file to a loaded Catalogue: the existence
// check, the expansion into the temporary file, the reading and the removal of it.

#include <functional>
#include <string>

#include "database/loader.h"

namespace database {

inline constexpr const char* kDataFileName = "TAVRO.DAT";
inline constexpr const char* kTempFileName = "Tavro.Tmp";

// programFolder ends with a separator. expanded, when given, runs between the expansion
// and the reading. The temporary file is gone afterwards, on the error path too.
LoadOutcome loadDataFile(const std::string& programFolder, const std::function<void()>& expanded = {});

}  // namespace database
