/*
 * Reads, replaces and appends to files through POSIX calls, turning away whatever is not a regular
 * file. Reading and appending check the kind by path before opening and again on the open
 * descriptor, since the path may name something else by then. Replacing writes a temporary file
 * beside the target and renames it over the target, with a rewrite in place as the fallback. Reads
 * report through FileRead, writes through 0 or an errno, and Descriptor closes the file on every
 * early return.
 */
#include "platform/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <optional>

namespace platform {

namespace {

// Owns one descriptor and closes it at the end of its scope. Copying is deleted because two owners
// would close the same number twice.
class Descriptor {
  public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    ~Descriptor() {
        if (m_fd >= 0) ::close(m_fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return m_fd; }
    // Closes now, for the error a close may report; 0 or its errno.
    int close() {
        // The number is given up before closing, whether or not that succeeds: the destructor
        // would otherwise close it again, and it may belong to another file by then.
        const int fd = m_fd;
        m_fd = -1;
        return ::close(fd) == 0 ? 0 : errno;
    }

  private:
    int m_fd;
};

FileRead failed(FileRead::Outcome outcome, std::string why) {
    FileRead result;
    result.outcome = outcome;
    result.why = std::move(why);
    return result;
}

// No such file, and none can be there when its folder is a file.
FileRead systemError(int error) {
    const bool missing = error == ENOENT || error == ENOTDIR;
    return failed(missing ? FileRead::Outcome::Missing : FileRead::Outcome::Failed,
                  std::strerror(error));
}

// What stands in a file's place, in words; empty for a regular file.
std::string notAFile(const struct stat& st) {
    if (S_ISREG(st.st_mode)) return {};
    if (S_ISDIR(st.st_mode)) return "it is a folder, not a file";
    if (S_ISFIFO(st.st_mode)) return "it is a pipe, not a file";
    if (S_ISSOCK(st.st_mode)) return "it is a socket, not a file";
    if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode)) return "it is a device, not a file";
    return "it is not an ordinary file";
}

// Why a file of this kind and size cannot be read whole, or nothing when it can.
std::optional<FileRead> unfit(const struct stat& st, std::size_t maxBytes) {
    if (std::string why = notAFile(st); !why.empty())
        return failed(FileRead::Outcome::NotAFile, std::move(why));
    // A file of exactly maxBytes still passes.
    if (static_cast<std::uintmax_t>(st.st_size) > maxBytes)
        return failed(FileRead::Outcome::TooLarge,
                      "it is " + std::to_string(st.st_size) + " bytes long");
    return std::nullopt;
}

}  // namespace

// The kind and size are looked at before the file is opened, and again on what was opened
// (without blocking), so that a pipe or device swapped in between is refused as well.
FileRead readRegularFile(const std::string& path, std::size_t maxBytes, const ReadCall& read) {
    // An empty std::function throws when called, so an empty read selects the system call here.
    const auto readSome = [&read](int fd, char* buffer, std::size_t size) -> long {
        return read ? read(fd, buffer, size) : ::read(fd, buffer, size);
    };
    struct stat st {};
    // A failing stat is passed over, because the open below meets the same trouble and reports its
    // errno.
    if (::stat(path.c_str(), &st) == 0) {
        if (std::optional<FileRead> refused = unfit(st, maxBytes)) return std::move(*refused);
    }
    // O_NONBLOCK lets the open of a pipe without a writer return at once, and O_NOCTTY keeps a
    // terminal from becoming the controlling one.
    const Descriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (fd.get() < 0) return systemError(errno);
    if (::fstat(fd.get(), &st) != 0) return systemError(errno);
    // From here st describes the file that is open, and its size sets the length of the buffer.
    if (std::optional<FileRead> refused = unfit(st, maxBytes)) return std::move(*refused);

    FileRead result;
    result.bytes.resize(static_cast<std::size_t>(st.st_size));
    std::size_t done = 0;
    // One byte beyond the size shows a file that grew while it was read.
    char beyond = 0;
    // A 10-byte file may come as 6 and 4 bytes; then done equals the size and a one-byte probe
    // follows. The probe returns 0 at the true end, and 1 when the file has grown.
    for (;;) {
        const bool atEnd = done == result.bytes.size();
        const long n =
            atEnd ? readSome(fd.get(), &beyond, 1)
                  : readSome(fd.get(), result.bytes.data() + done, result.bytes.size() - done);
        // A signal interrupted the call before it moved any data, so the same read is tried again.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return systemError(errno);
        if (n == 0) break;
        if (atEnd) return failed(FileRead::Outcome::Failed, "File changed while being read");
        done += static_cast<std::size_t>(n);
    }
    // The end came before the size fstat gave, so the file shrank meanwhile.
    if (done != result.bytes.size())
        return failed(FileRead::Outcome::Failed, "File changed while being read");
    result.outcome = FileRead::Outcome::Read;
    return result;
}

int writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return errno;
        // Without this a write that takes nothing and reports no error would repeat for ever.
        if (n == 0) return EIO;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return 0;
}

namespace {

std::string resolvedLink(const std::string& path) {
    char* real = ::realpath(path.c_str(), nullptr);
    // realpath fails for a file that does not exist yet, and the path is then used as given.
    if (!real) return path;
    std::string resolved(real);
    std::free(real);
    return resolved;
}

int writeAndSync(int fd, std::string_view bytes) {
    if (const int error = writeAll(fd, bytes); error != 0) return error;
    // write returns once the system has the bytes; fsync waits until they have been handed to the
    // disk.
    return ::fsync(fd) == 0 ? 0 : errno;
}

int rewriteInPlace(const std::string& path, std::string_view bytes) {
    // O_TRUNC drops the old contents at once, so this is not all or nothing as the rename is, and
    // serves only as the fallback.
    Descriptor fd(::open(path.c_str(), O_WRONLY | O_TRUNC | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (fd.get() < 0) return errno;
    if (const int error = writeAndSync(fd.get(), bytes); error != 0) return error;
    return fd.close();
}

}  // namespace

int replaceRegularFile(const std::string& path, std::string_view bytes) {
    // rename would replace a link rather than the file it names, so the link is resolved first.
    // That also puts the temporary file in the target's own folder, as rename works only within
    // one file system.
    const std::string target = resolvedLink(path);
    struct stat st {};
    const bool exists = ::stat(target.c_str(), &st) == 0;
    if (exists && !S_ISREG(st.st_mode)) return EINVAL;
    const std::string temporary = target + std::string(kReplacementSuffix);
    ::unlink(temporary.c_str());
    // O_EXCL makes the open fail unless this call creates the file, so nothing already standing
    // under that name is written to.
    Descriptor fd(::open(temporary.c_str(),
                         O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, 0666));
    if (fd.get() < 0) {
        const int error = errno;
        if (exists && (error == EACCES || error == EPERM)) return rewriteInPlace(target, bytes);
        return error;
    }
    // The mode given to open is trimmed by the umask; this sets the old one exactly, so a 0640
    // file stays 0640.
    if (exists) ::fchmod(fd.get(), st.st_mode & 07777);
    // Each step runs only if those before it succeeded. The rename comes last, so the target's
    // name never leads to half-written bytes, and a failure removes the temporary file.
    int error = writeAndSync(fd.get(), bytes);
    if (error == 0) error = fd.close();
    if (error == 0 && ::rename(temporary.c_str(), target.c_str()) != 0) error = errno;
    if (error != 0) ::unlink(temporary.c_str());
    return error;
}

int appendToRegularFile(const std::string& path, std::string_view bytes) {
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) return EINVAL;
    // O_APPEND moves to the current end at each write, so bytes added by another writer meanwhile
    // are not overwritten.
    Descriptor fd(::open(path.c_str(),
                         O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666));
    if (fd.get() < 0) return errno;
    if (::fstat(fd.get(), &st) != 0) return errno;
    if (!S_ISREG(st.st_mode)) return EINVAL;
    if (const int error = writeAll(fd.get(), bytes); error != 0) return error;
    return fd.close();
}

}  // namespace platform
