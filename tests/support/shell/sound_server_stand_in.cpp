// A stand-in for the sound server's simple client library: it takes a stream's format and
// samples, waits for each write as long as the state's pace asks, as a server playing them
// would, and keeps what it was given for the test to read.

#include "support/shell/sound_server_stand_in.h"

#include <pulse/simple.h>

#include <chrono>
#include <thread>

namespace {
SoundServerStandIn g_state;
}

extern "C" {

SoundServerStandIn* tavro_sound_server_stand_in() { return &g_state; }

pa_simple* pa_simple_new(const char*, const char*, pa_stream_direction_t, const char*, const char*,
                         const pa_sample_spec* spec, const pa_channel_map*, const pa_buffer_attr*,
                         int* error) {
    if (g_state.refuse) {
        if (error) *error = PA_ERR_CONNECTIONREFUSED;
        return nullptr;
    }
    g_state.spec = *spec;
    ++g_state.opened;
    return reinterpret_cast<pa_simple*>(&g_state);
}

int pa_simple_write(pa_simple*, const void*, size_t bytes, int*) {
    const double perSecond = double(g_state.spec.rate) * g_state.spec.channels *
                             (g_state.spec.format == PA_SAMPLE_U8 ? 1 : 2);
    std::this_thread::sleep_for(std::chrono::duration<double>(g_state.pace * bytes / perSecond));
    g_state.written += bytes;
    return 0;
}

pa_usec_t pa_simple_get_latency(pa_simple*, int*) { return 0; }

void pa_simple_free(pa_simple*) { ++g_state.closed; }
}
