// The settings reader on any bytes at all, as a damaged or foreign TAVRO.INI may hold.
// It must not crash or hang; whatever it reads must write back in the file's own layout;
// and what it writes must read back to the same state, so that a file once written by
// the program keeps the user's settings from then on.
//
// The same bytes are read once more from a file, through a disk that fails as the input's
// last bytes tell it to (errors, interruptions, short counts, an early end): a read that
// failed anywhere must never leave the file open to being written over.

#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "database/version.h"
#include "folders/bootleg_list.h"
#include "platform/files/regular_file.h"
#include "require.h"
#include "settings/settings_file.h"

namespace {

using fuzzing::require;

// The written file cut at its CR LF pairs; nothing may follow the last one, and no CR
// or LF may stand on its own.
std::vector<std::string_view> writtenLines(std::string_view bytes) {
    std::vector<std::string_view> lines;
    while (!bytes.empty()) {
        const std::size_t end = bytes.find("\r\n");
        require(end != std::string_view::npos, "a line not ended by CR LF");
        const std::string_view line = bytes.substr(0, end);
        require(line.find_first_of("\r\n") == std::string_view::npos, "a lone CR or LF");
        lines.push_back(line);
        bytes.remove_prefix(end + 2);
    }
    return lines;
}

bool digits(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// The layout, written out here once more rather than taken from the writer.
void requireLayout(std::string_view bytes) {
    const std::vector<std::string_view> lines = writtenLines(bytes);
    require(lines.size() >= 8, "fewer than eight lines");
    require(lines[0] == "# This file is not editable, please don't even try." &&
                lines[1] == "# If Tavro seems to cock up because it tries to read this file," &&
                lines[2] == "# rename or delete it and try again!",
            "the comment lines");
    require(lines[3] == database::version, "the version line");
    require(lines[4] == "0" || lines[4] == "1", "the Show Graphics line");
    require(lines[5].empty() || (digits(lines[5]) && lines[5].size() >= 2 && lines[5][0] <= '4'),
            "the reopen key line");
    require(lines[6].empty() || lines[6] == " 0 " || lines[6] == " 1 " || lines[6] == " 2 ",
            "the text size line");
    require(lines[7] == "-----", "the separator line");
}

// A file in memory holding bytes, and its name for open().
std::string fileHolding(std::string_view bytes) {
    static const int fd = ::memfd_create("TAVRO.INI", MFD_CLOEXEC);
    require(fd >= 0 && ::ftruncate(fd, 0) == 0, "no file in memory");
    require(::pwrite(fd, bytes.data(), bytes.size(), 0) == static_cast<ssize_t>(bytes.size()),
            "the file in memory was not written");
    return "/proc/self/fd/" + std::to_string(fd);
}

// read(2) as a failing disk does it: call k does what byte k from the end of the input says.
class FailingDisk {
  public:
    FailingDisk(std::string_view script, std::size_t fileSize)
        : m_script(script), m_size(fileSize) {}

    long read(int fd, char* buffer, std::size_t size) {
        const unsigned step =
            m_calls < m_script.size()
                ? static_cast<unsigned char>(m_script[m_script.size() - 1 - m_calls])
                : 0;
        ++m_calls;
        switch (step % 8) {
            case 3:  // fewer bytes than asked for, all of them true
                size = std::min<std::size_t>(size, 1 + step / 8 % 7);
                break;
            case 4:
                errno = EINTR;
                return -1;
            case 5:
                m_failed = true;
                errno = EIO;
                return -1;
            case 6:  // an end before the file's end
                if (m_delivered < m_size) m_failed = true;
                return 0;
            case 7:
                m_failed = true;
                errno = EAGAIN;
                return -1;
            default:
                break;
        }
        const ssize_t n = ::read(fd, buffer, size);
        if (n > 0) m_delivered += static_cast<std::size_t>(n);
        return n;
    }
    bool failed() const { return m_failed; }

  private:
    std::string_view m_script;
    std::size_t m_size;
    std::size_t m_calls = 0;
    std::size_t m_delivered = 0;
    bool m_failed = false;
};

void requireNoWriteAfterAFailedRead(std::string_view bytes, const settings::Settings& whole) {
    FailingDisk disk(bytes, bytes.size());
    const settings::SettingsRead read = settings::readSettings(platform::readRegularFile(
        fileHolding(bytes), std::size_t{1} << 20,
        [&disk](int fd, char* buffer, std::size_t size) { return disk.read(fd, buffer, size); }));
    if (disk.failed()) require(!read.mayWrite(), "a failed read left the file open to a write");
    if (!disk.failed()) require(read.mayWrite(), "a whole read was refused");
    if (read.mayWrite()) require(read.settings == whole, "a read let through other settings");

    // Whatever else a reader reports, only a file read whole or one that is not there
    // may be written.
    for (const auto outcome :
         {platform::FileRead::Outcome::NotAFile, platform::FileRead::Outcome::TooLarge,
          platform::FileRead::Outcome::Failed}) {
        platform::FileRead unread;
        unread.outcome = outcome;
        require(!settings::readSettings(unread).mayWrite(), "an unread file may be written");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    settings::Settings read;
    read.parse(std::string_view(reinterpret_cast<const char*>(data), size));
    requireNoWriteAfterAFailedRead(std::string_view(reinterpret_cast<const char*>(data), size),
                                   read);
    // What the start makes of the folder lines, whatever they hold.
    require(folders::folderEntries(read.folderLines).size() == read.folderLines.size(),
            "one entry per folder line");

    const std::string written = read.serialize();
    requireLayout(written);
    settings::Settings again;
    again.parse(written);
    require(again == read, "what was written reads back to another state");
    require(again.serialize() == written, "the second write differs from the first");
    return 0;
}
