#pragma once
// The start-up path from the shipped data file to a loaded Catalogue: the existence
// check, the expansion into the temporary file, the reading and the removal of it.

#include <functional>
#include <string>
#include <string_view>

#include "database/loader.h"

namespace database {

inline constexpr const char* kDataFileName = "TAVRO.DAT";
// The one temporary file every start of earlier versions wrote.
inline constexpr std::string_view kLegacyTempFileName = "Tavro.Tmp";

// Whether a file of that name is one the loader writes: a start's own, "Tavro-", twelve
// hexadecimal digits and ".Tmp", or kLegacyTempFileName.
bool isTemporaryFileName(std::string_view name);

// Both folders end with a separator. The temporary file, one of each start's own, goes into
// the program folder, or into the cache folder (made when missing) when the program folder
// cannot be written. expanded, when given, runs between the expansion and the reading. No
// temporary file of this start is left in either folder afterwards, on the error paths
// too, and the ones killed starts left go; another start's stays while it runs.
LoadOutcome loadDataFile(const std::string& programFolder, const std::string& cacheFolder,
                         const std::function<void()>& expanded = {});

}  // namespace database
