#include "database/data_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <new>

#include "database/expansion.h"
#include "platform/files.h"

namespace database {

namespace {

namespace fs = std::filesystem;

LoadOutcome failed(std::string why) {
    LoadOutcome outcome;
    outcome.error = std::move(why);
    return outcome;
}

std::string reason(int error) { return std::strerror(error); }

class Descriptor {
  public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    ~Descriptor() {
        if (m_fd >= 0) ::close(m_fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return m_fd; }

  private:
    int m_fd;
};

// Why a file of this kind and size cannot be the data, or "" when it can be.
std::string unfit(const struct stat& st) {
    if (S_ISDIR(st.st_mode)) return "it is a folder, not a file";
    if (S_ISFIFO(st.st_mode)) return "it is a pipe, not a file";
    if (S_ISSOCK(st.st_mode)) return "it is a socket, not a file";
    if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode)) return "it is a device, not a file";
    if (!S_ISREG(st.st_mode)) return "it is not an ordinary file";
    if (static_cast<std::uintmax_t>(st.st_size) > kMaxDataBytes)
        return "it is " + std::to_string(st.st_size) +
               " bytes long, more than the 16 MiB Tavro's data can ever take";
    return {};
}

// The whole of a file that must be an ordinary one of at most kMaxDataBytes; "" on
// success, else what went wrong. Its kind and size are looked at before it is opened,
// and it is opened without blocking, so that a pipe or device in its place (even one
// swapped in between) can neither hold start-up up nor make it allocate without end.
std::string readBounded(const fs::path& file, const char* what, std::string& bytes) {
    const auto damaged = [&](const std::string& why) {
        return std::string("The ") + what + " " + file.string() + " is damaged: " + why + ".";
    };
    struct stat st {};
    if (::stat(file.c_str(), &st) == 0) {
        if (std::string why = unfit(st); !why.empty()) return damaged(why);
    }
    const Descriptor fd(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (fd.get() < 0) return reason(errno) + ": " + file.string();
    if (::fstat(fd.get(), &st) != 0) return reason(errno) + ": " + file.string();
    if (std::string why = unfit(st); !why.empty()) return damaged(why);
    bytes.resize(static_cast<std::size_t>(st.st_size));
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::read(fd.get(), bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return reason(errno) + ": " + file.string();
        if (n == 0) break;
        done += static_cast<std::size_t>(n);
    }
    bytes.resize(done);
    return {};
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
    // Every entry named Tavro.Tmp in any case; folders and other people's files stay.
    static void removeIn(const std::string& folder) noexcept {
        try {
            while (::unlink(platform::findNoCase(folder, kTempFileName).c_str()) == 0) {
            }
        } catch (...) {
            // Out of memory while cleaning up: the file stays, the load's own result stands.
        }
    }

    // 0 on success, else the errno of the step that failed. The file is made anew, so a
    // link left in its place is replaced rather than followed.
    int writeNew(const std::string& folder, const std::string& text) {
        removeIn(folder);
        const fs::path file = fs::path(folder) / kTempFileName;
        const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd < 0) return errno;
        int error = 0;
        for (std::size_t done = 0; done < text.size();) {
            const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) {
                error = n < 0 ? errno : EIO;
                break;
            }
            done += static_cast<std::size_t>(n);
        }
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
