#include "database/data_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <new>
#include <random>

#include "database/expansion.h"
#include "platform/files/files.h"
#include "platform/files/regular_file.h"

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

// The file this start expands the data into, and the clean-up of what killed starts left.
// Each start has a name of its own, made anew, and holds a lock on its file for as long as
// the file is there: another start beside it (another account on a shared copy, say)
// writes its own and takes this one for no leftover.
class TemporaryFile {
  public:
    TemporaryFile(std::string programFolder, std::string cacheFolder)
        : m_program(std::move(programFolder)), m_cache(std::move(cacheFolder)) {
        removeLeftovers(m_program);
        if (!m_cache.empty()) removeLeftovers(m_cache);
    }
    // The name goes before the lock, so that no clean-up ever sees it unheld.
    ~TemporaryFile() {
        if (m_fd < 0) return;
        ::unlink(m_path.c_str());
        ::close(m_fd);
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    // Writes text in the program folder, or in the cache folder when the program folder
    // cannot take it (a system-wide install, read-only media). "" on success.
    std::string write(const std::string& text) {
        const int inProgram = writeNew(m_program, text);
        if (inProgram == 0) return {};
        if (m_cache.empty())
            return "The data's temporary file cannot be written in " + m_program + ": " +
                   reason(inProgram) + ".";
        std::error_code ec;
        fs::create_directories(m_cache, ec);
        const int inCache = ec ? ec.value() : writeNew(m_cache, text);
        if (inCache == 0) return {};
        return "The data's temporary file can be written neither in " + m_program + " (" +
               reason(inProgram) + ") nor in " + m_cache + " (" + reason(inCache) + ").";
    }

    const fs::path& path() const { return m_path; }

  private:
    // Files of the loader's names that no start holds: a killed start's. Anything else in
    // the folder, a user's own tavro.tmp or a file a running start reads, stays.
    static void removeLeftovers(const std::string& folder) noexcept {
        DIR* dir = ::opendir(folder.c_str());
        if (!dir) return;
        while (const dirent* entry = ::readdir(dir)) {
            if (!isTemporaryFileName(entry->d_name)) continue;
            const fs::path file = fs::path(folder) / entry->d_name;
            const int fd = ::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
            if (fd < 0) continue;
            struct stat held {};
            if (::fstat(fd, &held) == 0 && S_ISREG(held.st_mode) &&
                ::flock(fd, LOCK_SH | LOCK_NB) == 0 && stillNamed(file, held))
                ::unlink(file.c_str());
            ::close(fd);
        }
        ::closedir(dir);
    }

    static bool stillNamed(const fs::path& file, const struct stat& held) {
        struct stat named {};
        return ::lstat(file.c_str(), &named) == 0 && named.st_dev == held.st_dev &&
               named.st_ino == held.st_ino;
    }

    // A name no other start has, as far as chance goes; O_EXCL sees to the rest.
    static std::string freshName() {
        std::random_device random;
        const std::uint64_t bits = (std::uint64_t{random()} << 32 | random()) & 0xffffffffffffu;
        char name[32];
        std::snprintf(name, sizeof name, "Tavro-%012llx.Tmp",
                      static_cast<unsigned long long>(bits));
        return name;
    }

    // 0 on success, else the errno of the step that failed.
    int writeNew(const std::string& folder, const std::string& text) {
        for (int attempt = 0; attempt < 16; ++attempt) {
            const fs::path file = fs::path(folder) / freshName();
            const int fd =
                ::open(file.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
            if (fd < 0 && errno == EEXIST) continue;
            if (fd < 0) return errno;
            // A clean-up that looked at the new file before its lock may be taking it: it
            // is left to that, and another is made. Where the file system has no locks,
            // no clean-up can take it either.
            struct stat held {};
            const bool locked = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
            if ((!locked && errno == EWOULDBLOCK) ||
                (locked && (::fstat(fd, &held) != 0 || !stillNamed(file, held)))) {
                ::close(fd);
                continue;
            }
            if (const int error = platform::writeAll(fd, text); error != 0) {
                ::unlink(file.c_str());
                ::close(fd);
                return error;
            }
            m_fd = fd;
            m_path = file;
            return 0;
        }
        return EEXIST;
    }

    std::string m_program;
    std::string m_cache;
    int m_fd = -1;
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

bool isTemporaryFileName(std::string_view name) {
    constexpr std::string_view kHead = "Tavro-", kTail = ".Tmp";
    constexpr std::size_t kDigits = 12;
    if (name == kLegacyTempFileName) return true;
    if (name.size() != kHead.size() + kDigits + kTail.size() || !name.starts_with(kHead) ||
        !name.ends_with(kTail))
        return false;
    for (char c : name.substr(kHead.size(), kDigits))
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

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
