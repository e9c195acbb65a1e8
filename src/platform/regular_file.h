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

// Writes all of bytes to fd, going on after short writes. 0, or the errno of the write
// that failed (a disk that takes nothing more gives ENOSPC).
int writeAll(int fd, std::string_view bytes);

// Beside a file while replaceRegularFile writes it; no other program names a file so.
inline constexpr std::string_view kReplacementSuffix = ".tavro-new";

// Replaces the regular file at path (made when missing) with bytes, all or nothing: they go
// to path + kReplacementSuffix, reach the disk, and take the file's place in one rename,
// keeping its permissions. A link is followed, so the file it names is replaced. Where the
// folder refuses the new file but the file itself may be written, it is rewritten in place.
// 0, or the errno of what failed; a pipe or device in its place gives EINVAL.
int replaceRegularFile(const std::string& path, std::string_view bytes);

// Appends bytes to the regular file at path, made when missing. 0, or the errno of what
// failed; a pipe or device in its place gives EINVAL before anything is written.
int appendToRegularFile(const std::string& path, std::string_view bytes);

}  // namespace platform
