#pragma once
// Files that must be ordinary ones: the data, the settings, the sound, the help, an exported
// article. Whatever stands in a file's place (a pipe, a device, a link to /dev/zero) is
// refused without being waited on, and nothing is read without a bound. Paths are bytes,
// as the system gives them, so a folder whose name is not valid UTF-8 still works.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace platform {

struct FileRead {
    enum class Outcome {
        Read,      // bytes holds the whole file
        Missing,   // no file of that name
        NotAFile,  // a folder, pipe, socket or device
        TooLarge,  // more than the bound
        Failed,    // no permission, an I/O error, a file that changed while it was read
    };
    Outcome outcome = Outcome::Failed;
    std::string bytes;
    // Why it was not read, in words: the system's own reason for Missing and Failed
    // ("Permission denied"), "it is a pipe, not a file", "it is 17000000 bytes long".
    std::string why;

    bool read() const { return outcome == Outcome::Read; }
};

// The system's read(2), or a stand-in that fails the way a disk can.
using ReadCall = std::function<long(int fd, char* buffer, std::size_t size)>;

// The whole of the regular file at path, at most maxBytes long, read with read (the
// system's own when empty).
FileRead readRegularFile(const std::string& path, std::size_t maxBytes, const ReadCall& read = {});
// How a caller reads a whole file; tests hand in one whose reads fail.
using FileReader = std::function<FileRead(const std::string& path, std::size_t maxBytes)>;

// The calls a write goes through: the system's own where one is empty, or stand-ins that
// fail the way a disk can, as a system call does (-1 with errno set). allocate reserves
// the room for the first length bytes of a file without changing its size or contents.
struct WriteCalls {
    std::function<long(int fd, const char* bytes, std::size_t size)> write = {};
    std::function<int(int fd)> fsync = {};
    std::function<int(int fd)> close = {};
    std::function<int(int fd, long length)> allocate = {};
};

// Writes all of bytes to fd, going on after short writes. 0, or the errno of the write
// that failed (a disk that takes nothing more gives ENOSPC).
int writeAll(int fd, std::string_view bytes);

// What came of writing a file.
struct FileWrite {
    int error = 0;    // 0 when all of it reached the disk, else the errno of what failed
    std::string why;  // the reason in words: the system's, or "it is a pipe, not a file"
    // After a failure: the file is no longer what it was, since what the write had done
    // to it could not be undone (the old bytes put back, an append cut off).
    bool damaged = false;

    bool written() const { return error == 0; }
};

// Beside a file while replaceRegularFile writes it; no other program names a file so.
inline constexpr std::string_view kReplacementSuffix = ".tavro-new";

// Replaces the regular file at path (made when missing) with bytes, all or nothing: they go
// to path + kReplacementSuffix, reach the disk, and take the file's place in one rename,
// keeping its permissions. A link is followed, so the file it names is replaced. Where the
// folder refuses the new file but the file itself may be written, it is rewritten in place,
// once the room for the new bytes is reserved; a failure after that puts the old bytes back.
// A pipe or device in its place gives EINVAL.
FileWrite replaceRegularFile(const std::string& path, std::string_view bytes,
                             const WriteCalls& calls = {});

// Appends bytes to the regular file at path, made when missing, and sees them reach the
// disk. A failure cuts the file back to what it was (a file it made goes again); a pipe or
// device in its place gives EINVAL before anything is written.
FileWrite appendToRegularFile(const std::string& path, std::string_view bytes,
                              const WriteCalls& calls = {});

}  // namespace platform
