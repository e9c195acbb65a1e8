// A stand-in for the sound server's client library: a main loop whose every pass moves one
// step on (the connection, the stream, the end of playing), a server that makes room for
// samples as the state's pace asks, as one playing them would, and a wake-up that ends a
// pass at once. It keeps what it was given for the test to read.

#include "support/shell/sound_server_stand_in.h"

#include <pulse/context.h>
#include <pulse/mainloop.h>
#include <pulse/stream.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <utility>

namespace {

using Clock = std::chrono::steady_clock;

SoundServerStandIn g_state;

double bytesPerSecond() {
    return double(g_state.sampleFormat.rate) * g_state.sampleFormat.channels *
           (g_state.sampleFormat.format == PA_SAMPLE_U8 ? 1 : 2);
}

}  // namespace

struct pa_mainloop {
    std::mutex mutex;
    std::condition_variable woken;
    bool wake = false;
    pa_mainloop_api api{};
    pa_context* context = nullptr;
};

struct pa_context {
    pa_mainloop* loop;
    pa_context_state_t state = PA_CONTEXT_UNCONNECTED;
    pa_stream* stream = nullptr;
};

struct pa_stream {
    pa_context* context;
    pa_stream_state_t state = PA_STREAM_UNCONNECTED;
    Clock::time_point since = Clock::now();
    std::size_t written = 0;
    pa_operation* drain = nullptr;

    // How much the server has taken by now: a tenth of a second at once, then as it plays.
    double taken(Clock::time_point at) const {
        const double pace = g_state.pace;
        if (pace <= 0) return 1e12;
        return bytesPerSecond() * (0.1 + std::chrono::duration<double>(at - since).count() / pace);
    }
};

struct pa_operation {
    pa_stream* stream;
    pa_operation_state_t state = PA_OPERATION_RUNNING;
};

extern "C" {

SoundServerStandIn* tavro_sound_server_stand_in() { return &g_state; }

pa_mainloop* pa_mainloop_new() {
    ++g_state.held;
    auto* loop = new pa_mainloop;
    loop->api.userdata = loop;
    return loop;
}

pa_mainloop_api* pa_mainloop_get_api(pa_mainloop* loop) { return &loop->api; }

void pa_mainloop_wakeup(pa_mainloop* loop) {
    std::lock_guard lock(loop->mutex);
    loop->wake = true;
    loop->woken.notify_all();
}

// One step on, or a wait for the server's room while the samples play, which a wake-up ends.
int pa_mainloop_iterate(pa_mainloop* loop, int, int*) {
    std::unique_lock lock(loop->mutex);
    if (std::exchange(loop->wake, false)) return 0;
    pa_context* context = loop->context;
    if (!context) return 0;
    if (context->state == PA_CONTEXT_CONNECTING) {
        context->state = g_state.refuse ? PA_CONTEXT_FAILED : PA_CONTEXT_READY;
        return 1;
    }
    pa_stream* stream = context->stream;
    if (!stream) return 0;
    if (stream->state == PA_STREAM_CREATING) {
        stream->state = PA_STREAM_READY;
        return 1;
    }
    if (stream->drain) {
        if (stream->taken(Clock::now()) >= double(stream->written)) {
            stream->drain->state = PA_OPERATION_DONE;
            return 1;
        }
    } else if (stream->taken(Clock::now()) >= double(stream->written) + bytesPerSecond() / 10) {
        return 1;
    }
    // A tenth of a second more played, or the wake-up.
    const auto seconds = g_state.pace * 0.1;
    loop->woken.wait_for(lock, std::chrono::duration<double>(seconds), [&] { return loop->wake; });
    loop->wake = false;
    return 0;
}

void pa_mainloop_free(pa_mainloop* loop) {
    --g_state.held;
    delete loop;
}

pa_context* pa_context_new(pa_mainloop_api* api, const char*) {
    ++g_state.held;
    auto* loop = static_cast<pa_mainloop*>(api->userdata);
    auto* context = new pa_context{loop};
    loop->context = context;
    return context;
}

int pa_context_connect(pa_context* context, const char*, pa_context_flags_t, const pa_spawn_api*) {
    context->state = PA_CONTEXT_CONNECTING;
    return 0;
}

pa_context_state_t pa_context_get_state(const pa_context* context) { return context->state; }

void pa_context_disconnect(pa_context* context) { context->state = PA_CONTEXT_TERMINATED; }

void pa_context_unref(pa_context* context) {
    --g_state.held;
    context->loop->context = nullptr;
    delete context;
}

pa_stream* pa_stream_new(pa_context* context, const char*, const pa_sample_spec* format,
                         const pa_channel_map*) {
    ++g_state.held;
    g_state.sampleFormat = *format;
    context->stream = new pa_stream{context};
    return context->stream;
}

int pa_stream_connect_playback(pa_stream* stream, const char*, const pa_buffer_attr*,
                               pa_stream_flags_t, const pa_cvolume*, pa_stream*) {
    ++g_state.opened;
    stream->state = PA_STREAM_CREATING;
    stream->since = Clock::now();
    return 0;
}

pa_stream_state_t pa_stream_get_state(const pa_stream* stream) { return stream->state; }

size_t pa_stream_writable_size(const pa_stream* stream) {
    const double room = stream->taken(Clock::now()) - double(stream->written);
    return room <= 0 ? 0 : std::size_t(std::min(room, 65536.0));
}

int pa_stream_write(pa_stream* stream, const void*, size_t bytes, pa_free_cb_t, int64_t,
                    pa_seek_mode_t) {
    ++g_state.writes;
    stream->written += bytes;
    g_state.written += bytes;
    return 0;
}

pa_operation* pa_stream_drain(pa_stream* stream, pa_stream_success_cb_t, void*) {
    ++g_state.held;
    stream->drain = new pa_operation{stream};
    return stream->drain;
}

pa_operation_state_t pa_operation_get_state(const pa_operation* operation) {
    return operation->state;
}

void pa_operation_unref(pa_operation* operation) {
    --g_state.held;
    operation->stream->drain = nullptr;
    delete operation;
}

int pa_stream_disconnect(pa_stream* stream) {
    ++g_state.closed;
    stream->state = PA_STREAM_TERMINATED;
    return 0;
}

void pa_stream_unref(pa_stream* stream) {
    --g_state.held;
    stream->context->stream = nullptr;
    delete stream;
}
}
