// A stand-in for the sound server's simple client library: it takes a stream's format and
// samples, holds each write as long as the state's pace asks, as a server playing them
// would, lets a flush end that wait, and keeps what it was given for the test to read.

#include "support/shell/sound_server_stand_in.h"

#include <pulse/simple.h>

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace {
SoundServerStandIn g_state;
std::mutex g_mutex;
std::condition_variable g_room;
bool g_flushing = false;
}  // namespace

extern "C" {

SoundServerStandIn* tavro_sound_server_stand_in() { return &g_state; }

pa_simple* pa_simple_new(const char*, const char*, pa_stream_direction_t, const char*, const char*,
                         const pa_sample_spec* sampleFormat, const pa_channel_map*,
                         const pa_buffer_attr*, int* error) {
    if (g_state.refuse) {
        if (error) *error = PA_ERR_CONNECTIONREFUSED;
        return nullptr;
    }
    g_state.sampleFormat = *sampleFormat;
    ++g_state.opened;
    return reinterpret_cast<pa_simple*>(&g_state);
}

// As a server whose buffer is full: the write waits while the samples play (times the
// pace), or until a flush from another thread empties the buffer.
int pa_simple_write(pa_simple*, const void*, size_t bytes, int*) {
    const double perSecond = double(g_state.sampleFormat.rate) * g_state.sampleFormat.channels *
                             (g_state.sampleFormat.format == PA_SAMPLE_U8 ? 1 : 2);
    std::unique_lock lock(g_mutex);
    ++g_state.writesBegun;
    g_room.wait_for(lock, std::chrono::duration<double>(g_state.pace * bytes / perSecond),
                    [] { return g_flushing; });
    g_flushing = false;
    g_state.written += bytes;
    return 0;
}

int pa_simple_flush(pa_simple*, int*) {
    std::lock_guard lock(g_mutex);
    ++g_state.flushed;
    g_flushing = true;
    g_room.notify_all();
    return 0;
}

pa_usec_t pa_simple_get_latency(pa_simple*, int*) { return 0; }

void pa_simple_free(pa_simple*) { ++g_state.closed; }
}
