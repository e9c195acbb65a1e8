#pragma once
// Sound servers of one's own, on a socket in a folder of their own, to see what the program
// does while its sound plays, or while it waits for a server that never answers. The
// program finds one through PULSE_SERVER=address().

#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "support/quiet_spawn.h"

namespace testing_support {

// Whether a stream plays now on the server at address (a PULSE_SERVER value).
inline bool streamPlaying(const std::string& address) {
    if (address.empty()) return false;
    const std::string command =
        "PULSE_SERVER='" + address + "' pactl list short sink-inputs 2>/dev/null";
    FILE* pactl = ::popen(command.c_str(), "r");
    if (!pactl) return false;
    char line[256];
    const bool any = std::fgets(line, sizeof line, pactl) != nullptr;
    ::pclose(pactl);
    return any;
}

class SoundServer {
  public:
    // folder: made here, for the server's socket and its own files.
    explicit SoundServer(const std::string& folder) {
        namespace fs = std::filesystem;
        fs::create_directories(folder);
        fs::permissions(folder, fs::perms::owner_all, fs::perm_options::replace);
        const std::string socket = folder + "/native";
        m_pid = spawnQuiet({"pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1",
                            "--disable-shm=yes", "-L", "module-null-sink", "-L",
                            "module-native-protocol-unix auth-anonymous=1 socket=" + socket},
                           {"HOME=" + folder, "XDG_RUNTIME_DIR=" + folder, "PATH=/usr/bin:/bin"});
        for (int k = 0; m_pid > 0 && k < 500 && !fs::exists(socket); ++k) ::usleep(10000);
        if (fs::exists(socket)) m_address = "unix:" + socket;
    }
    ~SoundServer() {
        if (m_pid <= 0) return;
        ::kill(m_pid, SIGTERM);
        ::waitpid(m_pid, nullptr, 0);
    }
    SoundServer(const SoundServer&) = delete;
    SoundServer& operator=(const SoundServer&) = delete;

    // Empty when the server did not start (pulseaudio missing, say).
    const std::string& address() const { return m_address; }

    bool playing() const { return streamPlaying(m_address); }

  private:
    pid_t m_pid = -1;
    std::string m_address;
};

// A server that takes every connection and never says a word, as a frozen PulseAudio or
// PipeWire does, or a stale socket: what a client sends it stays unread.
class SilentSoundServer {
  public:
    // folder: made here, for the socket.
    explicit SilentSoundServer(const std::string& folder) {
        std::filesystem::create_directories(folder);
        const std::string socket = folder + "/native";
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        if (socket.size() >= sizeof address.sun_path || ::pipe(m_stop) != 0) return;
        std::memcpy(address.sun_path, socket.c_str(), socket.size() + 1);
        m_listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (m_listener < 0 ||
            ::bind(m_listener, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
            ::listen(m_listener, 16) != 0)
            return;
        m_address = "unix:" + socket;
        m_thread = std::thread([this] { takeConnections(); });
    }
    ~SilentSoundServer() {
        if (m_thread.joinable()) {
            [[maybe_unused]] const ssize_t written = ::write(m_stop[1], "x", 1);
            m_thread.join();
        }
        for (int fd : m_held) ::close(fd);
        for (int fd : {m_listener, m_stop[0], m_stop[1]})
            if (fd >= 0) ::close(fd);
    }
    SilentSoundServer(const SilentSoundServer&) = delete;
    SilentSoundServer& operator=(const SilentSoundServer&) = delete;

    // Empty when the socket could not be made.
    const std::string& address() const { return m_address; }

    // How many clients have connected so far.
    int clients() const { return m_clients; }
    // Whether a client has connected within milliseconds.
    bool waitForClient(int milliseconds) const {
        const auto deadline =
            std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
        while (m_clients == 0 && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        return m_clients > 0;
    }

  private:
    void takeConnections() {
        for (;;) {
            pollfd waits[2] = {{m_listener, POLLIN, 0}, {m_stop[0], POLLIN, 0}};
            if (::poll(waits, 2, -1) < 0 || waits[1].revents) return;
            const int client = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
            if (client < 0) continue;
            m_held.push_back(client);
            ++m_clients;
        }
    }

    int m_listener = -1;
    int m_stop[2] = {-1, -1};
    std::vector<int> m_held;  // the thread's alone until it is joined
    std::atomic<int> m_clients = 0;
    std::string m_address;
    std::thread m_thread;
};

}  // namespace testing_support
