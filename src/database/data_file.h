#pragma once
// The start-up path from the shipped data file to a loaded Catalogue: the existence
// check, the expansion into the temporary file, the reading and the removal of it.

#include <functional>
#include <string>

#include "database/loader.h"

namespace database {

inline constexpr const char* kDataFileName = "TAVRO.DAT";
inline constexpr const char* kTempFileName = "Tavro.Tmp";

// Both folders end with a separator. The temporary file goes into the program folder, or
// into the cache folder (made when missing) when the program folder cannot be written.
// expanded, when given, runs between the expansion and the reading. No temporary file is
// left in either folder afterwards, on the error paths too.
LoadOutcome loadDataFile(const std::string& programFolder, const std::string& cacheFolder,
                         const std::function<void()>& expanded = {});

}  // namespace database
