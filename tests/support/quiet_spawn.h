#pragma once
// Starts a program with its output and errors thrown away, as a helper process or a
// child to be timed; or with its errors kept in a file, from a working folder of its own.

#include <fcntl.h>
#include <spawn.h>

#include <string>
#include <vector>

namespace testing_support {

// arguments: the program (looked up in PATH) first; environment: the child's whole
// environment, as bytes. errors: the file that takes its standard error. workingFolder:
// where it starts, empty for this process's own. The child's process id, or -1 when it
// could not start.
inline pid_t spawnQuiet(std::vector<std::string> arguments, std::vector<std::string> environment,
                        const std::string& errors = "/dev/null",
                        const std::string& workingFolder = {}) {
    std::vector<char*> argv, envp;
    for (std::string& a : arguments) argv.push_back(a.data());
    argv.push_back(nullptr);
    for (std::string& e : environment) envp.push_back(e.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (!workingFolder.empty()) posix_spawn_file_actions_addchdir_np(&quiet, workingFolder.c_str());
    pid_t pid = -1;
    if (posix_spawnp(&pid, argv[0], &quiet, nullptr, argv.data(), envp.data()) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&quiet);
    return pid;
}

}  // namespace testing_support
