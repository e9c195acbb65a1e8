#include "database/data_file.h"

#include <cerrno>
#include <cstring>
#include <fstream>

#include "database/expansion.h"
#include "platform/files.h"

namespace database {

namespace {

LoadOutcome failed(std::string why) {
    LoadOutcome outcome;
    outcome.error = std::move(why);
    return outcome;
}

LoadOutcome expandAndRead(const std::filesystem::path& source, const std::filesystem::path& temp,
                          const std::function<void()>& expanded) {
    if (std::string error = expandFile(source, temp); !error.empty()) return failed(error);
    if (expanded) expanded();
    std::string text;
    if (!readWholeFile(temp, text)) return failed("The temporary file " + temp.string() + " cannot be read.");
    return loadCatalogue(text);
}

}  // namespace

LoadOutcome loadDataFile(const std::string& programFolder, const std::function<void()>& expanded) {
    const std::filesystem::path folder(programFolder);
    const std::filesystem::path source = platform::findNoCase(folder, kDataFileName);
    {
        std::ifstream probe(source, std::ios::binary);
        if (!probe) return failed(std::string(std::strerror(ENOENT)) + ": " + source.string());
    }
    const std::filesystem::path temp = platform::findNoCase(folder, kTempFileName);
    LoadOutcome outcome = expandAndRead(source, temp, expanded);
    std::error_code ec;
    std::filesystem::remove(temp, ec);
    return outcome;
}

}  // namespace database
