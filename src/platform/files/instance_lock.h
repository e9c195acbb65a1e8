#pragma once
// One running copy per user: a kernel lock (flock) on a file in the settings folder, held
// for the life of the process. The system drops it however the process ends, a crash or a
// kill -9 included, so whatever a dead copy left in the file (nothing, junk, the name of
// another machine) never stops a start: only a live copy holding the lock does. Where the
// file cannot be opened at all (a folder or a link loop in its place, a link into a missing
// folder, a folder that refuses a new file), the folder that holds it is locked instead,
// so that a second copy still ends.

#include <string>

namespace platform {

class InstanceLock {
  public:
    enum class State {
        Held,           // this process holds it
        HeldElsewhere,  // a live copy holds it
        Unavailable,    // no lock can be had there (a missing folder, say)
    };

    // Tries once, without waiting. path: the lock file, as the system names it.
    explicit InstanceLock(const std::string& path);
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    State state() const { return m_state; }

  private:
    int m_fd = -1;
    State m_state = State::Unavailable;
};

}  // namespace platform
