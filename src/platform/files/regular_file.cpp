#include "platform/files/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <optional>

namespace platform {

namespace {

// The calls of a write, each the system's own where WriteCalls leaves it empty; 0 or errno.
class Calls {
  public:
    explicit Calls(const WriteCalls& calls) : m_calls(calls) {}
    long write(int fd, const char* bytes, std::size_t size) const {
        return m_calls.write ? m_calls.write(fd, bytes, size) : ::write(fd, bytes, size);
    }
    int fsync(int fd) const {
        return (m_calls.fsync ? m_calls.fsync(fd) : ::fsync(fd)) == 0 ? 0 : errno;
    }
    int close(int fd) const {
        return (m_calls.close ? m_calls.close(fd) : ::close(fd)) == 0 ? 0 : errno;
    }
    // The room beyond the file's end is taken without moving its end, so that a program
    // killed before the rewrite leaves the old file as it was.
    int allocate(int fd, std::size_t length) const {
        const long size = static_cast<long>(length);
        return (m_calls.allocate ? m_calls.allocate(fd, size)
                                 : ::fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, size)) == 0
                   ? 0
                   : errno;
    }

  private:
    const WriteCalls& m_calls;
};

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
    int close(const Calls& call) {
        const int fd = m_fd;
        m_fd = -1;
        return call.close(fd);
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
    if (static_cast<std::uintmax_t>(st.st_size) > maxBytes)
        return failed(FileRead::Outcome::TooLarge,
                      "it is " + std::to_string(st.st_size) + " bytes long");
    return std::nullopt;
}

}  // namespace

// The kind and size are looked at before the file is opened, and again on what was opened
// (without blocking), so that a pipe or device swapped in between is refused as well.
FileRead readRegularFile(const std::string& path, std::size_t maxBytes, const ReadCall& read) {
    const auto readSome = [&read](int fd, char* buffer, std::size_t size) -> long {
        return read ? read(fd, buffer, size) : ::read(fd, buffer, size);
    };
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0) {
        if (std::optional<FileRead> refused = unfit(st, maxBytes)) return std::move(*refused);
    }
    const Descriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (fd.get() < 0) return systemError(errno);
    if (::fstat(fd.get(), &st) != 0) return systemError(errno);
    if (std::optional<FileRead> refused = unfit(st, maxBytes)) return std::move(*refused);

    FileRead result;
    result.bytes.resize(static_cast<std::size_t>(st.st_size));
    std::size_t done = 0;
    // One byte beyond the size shows a file that grew while it was read.
    char beyond = 0;
    for (;;) {
        const bool atEnd = done == result.bytes.size();
        const long n =
            atEnd ? readSome(fd.get(), &beyond, 1)
                  : readSome(fd.get(), result.bytes.data() + done, result.bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return systemError(errno);
        if (n == 0) break;
        if (atEnd) return failed(FileRead::Outcome::Failed, "File changed while being read");
        done += static_cast<std::size_t>(n);
    }
    if (done != result.bytes.size())
        return failed(FileRead::Outcome::Failed, "File changed while being read");
    result.outcome = FileRead::Outcome::Read;
    return result;
}

namespace {

int writeThrough(int fd, std::string_view bytes, const Calls& call) {
    while (!bytes.empty()) {
        const long n = call.write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return errno;
        if (n == 0) return EIO;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return 0;
}

FileWrite failure(int error, std::string why = {}) {
    FileWrite result;
    result.error = error;
    result.why = why.empty() ? std::strerror(error) : std::move(why);
    return result;
}

std::string resolvedLink(const std::string& path) {
    char* real = ::realpath(path.c_str(), nullptr);
    if (!real) return path;
    std::string resolved(real);
    std::free(real);
    return resolved;
}

int writeAndSync(int fd, std::string_view bytes, const Calls& call) {
    if (const int error = writeThrough(fd, bytes, call); error != 0) return error;
    return call.fsync(fd);
}

// The file st describes, opened again by its path for a repair once its descriptor has
// gone; -1 when the path names another file by now.
int reopen(const std::string& path, const struct stat& st, int flags) {
    const int fd = ::open(path.c_str(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    struct stat now {};
    if (fd >= 0 && ::fstat(fd, &now) == 0 && now.st_dev == st.st_dev && now.st_ino == st.st_ino)
        return fd;
    if (fd >= 0) ::close(fd);
    return -1;
}

// The whole of what fd holds, read from its start; 0 or errno.
int readAll(int fd, std::size_t size, std::string& bytes) {
    bytes.resize(size);
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = ::pread(fd, bytes.data() + done, size - done, static_cast<off_t>(done));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return errno;
        if (n == 0) break;
        done += static_cast<std::size_t>(n);
    }
    bytes.resize(done);
    return 0;
}

// The room for length bytes from the file's start, before anything of it is given up. A
// file system that cannot reserve room is trusted with no more than the blocks the file
// holds already: the bytes may go where the old ones are when they are no longer and the
// file has no holes, and are refused otherwise.
int reserve(int fd, const struct stat& st, std::size_t length, const Calls& call) {
    if (length == 0) return 0;
    const int error = call.allocate(fd, length);
    if (error != EOPNOTSUPP) return error;
    const auto size = static_cast<std::uintmax_t>(st.st_size);
    const bool fits = length <= size && static_cast<std::uintmax_t>(st.st_blocks) * 512 >= size;
    return fits ? 0 : EOPNOTSUPP;
}

// bytes as the whole of the file fd is open on, down on the disk; 0 or errno.
int overwrite(int fd, std::string_view bytes, const Calls& call) {
    if (::lseek(fd, 0, SEEK_SET) != 0) return errno;
    if (const int error = writeThrough(fd, bytes, call); error != 0) return error;
    if (::ftruncate(fd, static_cast<off_t>(bytes.size())) != 0) return errno;
    return call.fsync(fd);
}

// For a folder that refuses a new file beside the file: the file is written where it stands,
// its old bytes kept until the new ones are down, so that a failure can put them back.
FileWrite rewriteInPlace(const std::string& path, std::string_view bytes, const Calls& call) {
    Descriptor fd(::open(path.c_str(), O_RDWR | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (fd.get() < 0) return failure(errno);
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0) return failure(errno);
    if (std::string why = notAFile(st); !why.empty()) return failure(EINVAL, std::move(why));
    std::string old;
    if (const int error = readAll(fd.get(), static_cast<std::size_t>(st.st_size), old); error != 0)
        return failure(error);
    if (const int error = reserve(fd.get(), st, bytes.size(), call); error != 0)
        return failure(error);
    if (const int error = overwrite(fd.get(), bytes, call); error != 0) {
        FileWrite failed = failure(error);
        failed.damaged = overwrite(fd.get(), old, call) != 0;
        return failed;
    }
    if (const int error = fd.close(call); error != 0) {
        FileWrite failed = failure(error);
        const Descriptor again(reopen(path, st, O_WRONLY));
        failed.damaged = again.get() < 0 || overwrite(again.get(), old, call) != 0;
        return failed;
    }
    return {};
}

// A file opened for appending, made when missing (made then says so); -1 with errno.
int openForAppend(const std::string& path, bool& made) {
    constexpr int kFlags = O_WRONLY | O_APPEND | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    for (int attempt = 0; attempt < 2; ++attempt) {
        const int fd = ::open(path.c_str(), kFlags);
        if (fd >= 0 || errno != ENOENT) return fd;
        const int fresh = ::open(path.c_str(), kFlags | O_CREAT | O_EXCL, 0666);
        if (fresh >= 0 || errno != EEXIST) {
            made = fresh >= 0;
            return fresh;
        }
    }
    return -1;
}

// What an append that failed leaves: the file as long as it was, or none when it made it.
bool cutBack(int fd, const std::string& path, const struct stat& st, bool made) {
    if (!made) return ::ftruncate(fd, st.st_size) == 0;
    struct stat now {};
    return ::lstat(path.c_str(), &now) == 0 && now.st_dev == st.st_dev && now.st_ino == st.st_ino &&
           ::unlink(path.c_str()) == 0;
}

}  // namespace

int writeAll(int fd, std::string_view bytes) {
    static const WriteCalls system;
    return writeThrough(fd, bytes, Calls(system));
}

FileWrite replaceRegularFile(const std::string& path, std::string_view bytes,
                             const WriteCalls& calls) {
    const Calls call(calls);
    const std::string target = resolvedLink(path);
    struct stat st {};
    const bool exists = ::stat(target.c_str(), &st) == 0;
    if (exists && !S_ISREG(st.st_mode)) return failure(EINVAL, notAFile(st));
    const std::string temporary = target + std::string(kReplacementSuffix);
    ::unlink(temporary.c_str());
    Descriptor fd(::open(temporary.c_str(),
                         O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, 0666));
    if (fd.get() < 0) {
        const int error = errno;
        if (exists && (error == EACCES || error == EPERM))
            return rewriteInPlace(target, bytes, call);
        return failure(error);
    }
    if (exists) ::fchmod(fd.get(), st.st_mode & 07777);
    int error = writeAndSync(fd.get(), bytes, call);
    if (const int closed = fd.close(call); error == 0) error = closed;
    if (error == 0 && ::rename(temporary.c_str(), target.c_str()) != 0) error = errno;
    if (error == 0) return {};
    ::unlink(temporary.c_str());
    return failure(error);
}

FileWrite appendToRegularFile(const std::string& path, std::string_view bytes,
                              const WriteCalls& calls) {
    const Calls call(calls);
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode))
        return failure(EINVAL, notAFile(st));
    bool made = false;
    Descriptor fd(openForAppend(path, made));
    if (fd.get() < 0) return failure(errno);
    if (::fstat(fd.get(), &st) != 0) return failure(errno);
    if (std::string why = notAFile(st); !why.empty()) return failure(EINVAL, std::move(why));
    if (const int error = writeAndSync(fd.get(), bytes, call); error != 0) {
        FileWrite failed = failure(error);
        failed.damaged = !cutBack(fd.get(), path, st, made);
        return failed;
    }
    if (const int error = fd.close(call); error != 0) {
        FileWrite failed = failure(error);
        const Descriptor again(reopen(path, st, O_WRONLY));
        failed.damaged = again.get() < 0 || !cutBack(again.get(), path, st, made);
        return failed;
    }
    return {};
}

}  // namespace platform
