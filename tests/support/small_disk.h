#pragma once
// A full disk without filling a real one: a small tmpfs mounted over a folder for as long as
// this lives, and a file that takes all the room it has. Mounting takes root; error() says
// why it did not mount.

#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <string>

namespace testing_support {

class SmallDisk {
  public:
    explicit SmallDisk(std::string folder) : m_folder(std::move(folder)) {
        m_error = ::mount("tmpfs", m_folder.c_str(), "tmpfs", 0, "size=64k") == 0 ? 0 : errno;
    }
    ~SmallDisk() {
        if (m_error == 0) ::umount2(m_folder.c_str(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;
    int error() const { return m_error; }

    // Writes file on the disk until the disk takes no more; whether it came to that.
    static bool fill(const std::string& file) {
        const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
        if (fd < 0) return false;
        const char block[4096] = {};
        ssize_t n = 0;
        while ((n = ::write(fd, block, sizeof block)) > 0) {
        }
        const bool full = n < 0 && errno == ENOSPC;
        ::close(fd);
        return full;
    }

  private:
    std::string m_folder;
    int m_error = 0;
};

}  // namespace testing_support
