#include "database/data_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <new>

#include "database/expansion.h"
#include "platform/files.h"
#include "platform/regular_file.h"

namespace database {

namespace {

namespace fs = std::filesystem;

LoadOutcome failed(std::string why) {
    LoadOutcome outcome;
    outcome.error = std::move(why);
    return outcome;
}

std::string reason(int error) { return std::strerror(error); }

// The whole of a file that must be an ordinary one of at most kMaxDataBytes; "" on
// success, else what went wrong. A pipe or device in its place can neither hold start-up
// up nor make it allocate without end.
std::string readBounded(const fs::path& file, const char* what, std::string& bytes) {
    platform::FileRead read = platform::readRegularFile(file.string(), kMaxDataBytes);
    switch (read.outcome) {
        case platform::FileRead::Outcome::Read:
            bytes = std::move(read.bytes);
            return {};
        case platform::FileRead::Outcome::NotAFile:
            return std::string("The ") + what + " " + file.string() + " is damaged: " + read.why +
                   ".";
        case platform::FileRead::Outcome::TooLarge:
            return std::string("The ") + what + " " + file.string() + " is damaged: " + read.why +
                   ", more than the 16 MiB Tavro's data can ever take.";
        case platform::FileRead::Outcome::Missing:
        case platform::FileRead::Outcome::Failed:
            break;
    }
    return read.why + ": " + file.string();
}

// Where the temporary file is written, and its removal from both folders whichever way
// the load ends: a stale one from an earlier run may sit in either.
class TemporaryFile {
  public:
    TemporaryFile(std::string programFolder, std::string cacheFolder)
        : m_program(std::move(programFolder)), m_cache(std::move(cacheFolder)) {}
    ~TemporaryFile() {
        removeIn(m_program);
        if (!m_cache.empty()) removeIn(m_cache);
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    // Writes text in the program folder, or in the cache folder when the program folder
    // cannot take it (a system-wide install, read-only media). "" on success.
    std::string write(const std::string& text) {
        const int inProgram = writeNew(m_program, text);
        if (inProgram == 0) return {};
        const fs::path inProgramFolder = fs::path(m_program) / kTempFileName;
        if (m_cache.empty())
            return "The temporary file " + inProgramFolder.string() +
                   " cannot be written: " + reason(inProgram) + ".";
        std::error_code ec;
        fs::create_directories(m_cache, ec);
        const int inCache = ec ? ec.value() : writeNew(m_cache, text);
        if (inCache == 0) return {};
        return std::string("The temporary file ") + kTempFileName + " can be written neither in " +
               m_program + " (" + reason(inProgram) + ") nor in " + m_cache + " (" +
               reason(inCache) + ").";
    }

    const fs::path& path() const { return m_path; }

  private:
    // Only the name this program writes: a user's own tavro.tmp beside it stays.
    static void removeIn(const std::string& folder) noexcept {
        ::unlink((fs::path(folder) / kTempFileName).c_str());
    }

    // 0 on success, else the errno of the step that failed. The file is made anew, so a
    // link left in its place is replaced rather than followed.
    int writeNew(const std::string& folder, const std::string& text) {
        removeIn(folder);
        const fs::path file = fs::path(folder) / kTempFileName;
        const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd < 0) return errno;
        int error = platform::writeAll(fd, text);
        if (::close(fd) != 0 && error == 0) error = errno;
        if (error != 0) {
            ::unlink(file.c_str());
            return error;
        }
        m_path = file;
        return 0;
    }

    std::string m_program;
    std::string m_cache;
    fs::path m_path;
};

LoadOutcome expandAndRead(const fs::path& source, TemporaryFile& temp,
                          const std::function<void()>& expanded) {
    std::string bytes;
    if (std::string error = readBounded(source, "data file", bytes); !error.empty())
        return failed(error);
    Expanded text = isCompressed(bytes) ? expand(bytes) : Expanded{std::move(bytes), {}};
    if (!text.error.empty())
        return failed("The data file " + source.string() + " is damaged: " + text.error + ".");
    std::string().swap(bytes);
    if (std::string error = temp.write(text.text); !error.empty()) return failed(error);
    std::string().swap(text.text);
    if (expanded) expanded();
    std::string read;
    if (std::string error = readBounded(temp.path(), "temporary file", read); !error.empty())
        return failed(error);
    return loadCatalogue(read);
}

}  // namespace

LoadOutcome loadDataFile(const std::string& programFolder, const std::string& cacheFolder,
                         const std::function<void()>& expanded) {
    const fs::path source = platform::findNoCase(programFolder, kDataFileName);
    try {
        TemporaryFile temp(programFolder, cacheFolder);
        return expandAndRead(source, temp, expanded);
    } catch (const std::bad_alloc&) {
        return failed("There is not enough memory to load the data file " + source.string() + ".");
    }
}

}  // namespace database
