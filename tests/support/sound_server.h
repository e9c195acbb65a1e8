#pragma once
// A sound server of one's own: PulseAudio with a null sink (it plays into nothing), on a
// socket in a folder of its own, to see what the program does while its sound plays.
// The program finds it through PULSE_SERVER=address().

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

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

}  // namespace testing_support
