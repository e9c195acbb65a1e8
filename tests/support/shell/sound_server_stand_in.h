#pragma once
// What the stand-in for the sound server's client library (sound_server_stand_in.cpp, a
// library of its own that the sound loads in place of the real one) was given, and how it
// behaves. The test reaches these through dlsym on the same library.

#include <pulse/sample.h>

#include <atomic>
#include <cstddef>

struct SoundServerStandIn {
    // How it behaves: refuse every connection, and seconds of waiting for each second
    // written beyond the tenth of a second its buffer takes at once (0: no waiting).
    std::atomic<bool> refuse = false;
    std::atomic<double> pace = 0;
    // What it was given.
    std::atomic<int> opened = 0;  // streams connected
    std::atomic<int> closed = 0;  // streams disconnected
    std::atomic<int> writes = 0;
    std::atomic<std::size_t> written = 0;
    std::atomic<int> held = 0;  // loops, connections, streams and operations not let go
    pa_sample_spec sampleFormat{};
};

// The library's one instance.
using StandInAccess = SoundServerStandIn* (*)();
inline constexpr const char* kStandInAccess = "tavro_sound_server_stand_in";
