#include "platform/sound/shell/sound.h"

#include <dlfcn.h>
#include <pulse/context.h>
#include <pulse/mainloop.h>
#include <pulse/stream.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "platform/files/regular_file.h"
#include "platform/sound/wave.h"

namespace platform {

namespace {
// A start-up sound is seconds long; a file far larger is not one.
constexpr std::size_t kMaxSoundBytes = std::size_t{16} << 20;
// How long a stop waits for the player to let go of the server. It takes well under a
// millisecond whatever the server does; this only bounds a library call that never returns.
constexpr auto kLettingGo = std::chrono::milliseconds(50);

// The calls of the server's client this player makes, looked up in its library. The
// library stays loaded: a player that a stop could not wait for may still be inside it.
// clang-format off
#define TAVRO_SERVER_CALLS(CALL)                \
    CALL(pa_mainloop_new)                       \
    CALL(pa_mainloop_get_api)                   \
    CALL(pa_mainloop_iterate)                   \
    CALL(pa_mainloop_wakeup)                    \
    CALL(pa_mainloop_free)                      \
    CALL(pa_context_new)                        \
    CALL(pa_context_connect)                    \
    CALL(pa_context_get_state)                  \
    CALL(pa_context_disconnect)                 \
    CALL(pa_context_unref)                      \
    CALL(pa_stream_new)                         \
    CALL(pa_stream_connect_playback)            \
    CALL(pa_stream_get_state)                   \
    CALL(pa_stream_writable_size)               \
    CALL(pa_stream_write)                       \
    CALL(pa_stream_drain)                       \
    CALL(pa_stream_disconnect)                  \
    CALL(pa_stream_unref)                       \
    CALL(pa_operation_get_state)                \
    CALL(pa_operation_unref)
// clang-format on

struct ServerCalls {
#define TAVRO_DECLARE(name) decltype(&::name) name = nullptr;
    TAVRO_SERVER_CALLS(TAVRO_DECLARE)
#undef TAVRO_DECLARE

    static std::optional<ServerCalls> load(const std::string& library) {
        void* handle = ::dlopen(library.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!handle) return std::nullopt;
        ServerCalls calls;
#define TAVRO_LOOK_UP(name)                                                   \
    calls.name = reinterpret_cast<decltype(&::name)>(::dlsym(handle, #name)); \
    if (!calls.name) return std::nullopt;
        TAVRO_SERVER_CALLS(TAVRO_LOOK_UP)
#undef TAVRO_LOOK_UP
        return calls;
    }
};
#undef TAVRO_SERVER_CALLS
}  // namespace

// Plays on a thread of its own, on a main loop of its own that a stop wakes: no call made
// there waits for the server, so a server that accepts the connection and never answers
// (frozen, or a stale socket) holds neither the stop nor the end of the program.
struct BackgroundSound::Player {
    QByteArray samples;
    pa_sample_spec sampleFormat{};
    std::string library;

    std::mutex mutex;
    std::condition_variable finished;
    bool stopping = false;
    bool done = false;
    // While it runs: the loop a stop wakes, and how.
    pa_mainloop* loop = nullptr;
    decltype(&pa_mainloop_wakeup) wakeUp = nullptr;

    bool stopped() {
        std::lock_guard lock(mutex);
        return stopping;
    }

    void stop() {
        std::lock_guard lock(mutex);
        stopping = true;
        if (loop) wakeUp(loop);
    }

    // True when the thread has let go of everything within the time.
    bool waitDone(std::chrono::milliseconds time) {
        std::unique_lock lock(mutex);
        return finished.wait_for(lock, time, [this] { return done; });
    }

    void run() {
        if (const std::optional<ServerCalls> calls = ServerCalls::load(library);
            calls && !stopped())
            play(*calls);
        std::lock_guard lock(mutex);
        done = true;
        finished.notify_all();
    }

    void play(const ServerCalls& pa) {
        pa_mainloop* made = pa.pa_mainloop_new();
        if (!made) return;
        {
            std::lock_guard lock(mutex);
            loop = made;
            wakeUp = pa.pa_mainloop_wakeup;
        }
        if (pa_context* context = pa.pa_context_new(pa.pa_mainloop_get_api(made), "Tavro")) {
            // A jingle never starts a server: spawning one would wait on its start.
            if (pa.pa_context_connect(context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) >= 0)
                playThrough(pa, made, context);
            pa.pa_context_disconnect(context);
            pa.pa_context_unref(context);
        }
        {
            std::lock_guard lock(mutex);
            loop = nullptr;
        }
        pa.pa_mainloop_free(made);
    }

    // Each pass of the loop waits for the server's next word or for a stop, then moves on
    // as far as it can: the stream once connected, the samples as the server makes room,
    // and once all are written, the wait until it has played them.
    void playThrough(const ServerCalls& pa, pa_mainloop* loop, pa_context* context) {
        pa_stream* stream = nullptr;
        pa_operation* drain = nullptr;
        std::size_t at = 0;
        const auto size = static_cast<std::size_t>(samples.size());
        while (!stopped() && pa.pa_mainloop_iterate(loop, 1, nullptr) >= 0 && !stopped()) {
            const pa_context_state_t joined = pa.pa_context_get_state(context);
            if (!PA_CONTEXT_IS_GOOD(joined)) break;
            if (joined != PA_CONTEXT_READY) continue;
            if (!stream) {
                stream = pa.pa_stream_new(context, "Start-up sound", &sampleFormat, nullptr);
                if (!stream ||
                    pa.pa_stream_connect_playback(stream, nullptr, nullptr, PA_STREAM_NOFLAGS,
                                                  nullptr, nullptr) < 0)
                    break;
                continue;
            }
            const pa_stream_state_t state = pa.pa_stream_get_state(stream);
            if (!PA_STREAM_IS_GOOD(state)) break;
            if (state != PA_STREAM_READY) continue;
            if (at < size) {
                const std::size_t room = pa.pa_stream_writable_size(stream);
                if (room == std::size_t(-1)) break;
                const std::size_t bytes = std::min(room, size - at);
                if (bytes > 0 && pa.pa_stream_write(stream, samples.constData() + at, bytes,
                                                    nullptr, 0, PA_SEEK_RELATIVE) < 0)
                    break;
                at += bytes;
            }
            if (at == size && !drain && !(drain = pa.pa_stream_drain(stream, nullptr, nullptr)))
                break;
            if (drain && pa.pa_operation_get_state(drain) != PA_OPERATION_RUNNING) break;
        }
        if (drain) pa.pa_operation_unref(drain);
        if (stream) {
            pa.pa_stream_disconnect(stream);
            pa.pa_stream_unref(stream);
        }
    }
};

BackgroundSound::BackgroundSound(QObject* parent)
    : QObject(parent), m_player(std::make_shared<Player>()) {}

BackgroundSound::~BackgroundSound() {
    m_player->stop();
    if (!m_thread.joinable()) return;
    // A thread still inside the library after the bound keeps the player to itself and
    // ends on its own; the program does not wait for it.
    if (m_player->waitDone(kLettingGo))
        m_thread.join();
    else
        m_thread.detach();
}

bool BackgroundSound::finished() const {
    std::lock_guard lock(m_player->mutex);
    return m_player->done;
}

BackgroundSound* BackgroundSound::play(const std::string& file, QObject* parent,
                                       const char* library) {
    // A link to /dev/zero or a pipe in the file's place is refused, never waited on.
    const FileRead in = readRegularFile(file, kMaxSoundBytes);
    if (!in.read()) return nullptr;
    const std::optional<WaveSound> wave = readWave(in.bytes);
    if (!wave) return nullptr;

    auto* sound = new BackgroundSound(parent);
    Player& player = *sound->m_player;
    player.samples = QByteArray(wave->samples.data(), qsizetype(wave->samples.size()));
    player.sampleFormat.format = wave->bitsPerSample == 8 ? PA_SAMPLE_U8 : PA_SAMPLE_S16LE;
    player.sampleFormat.rate = uint32_t(wave->sampleRate);
    player.sampleFormat.channels = uint8_t(wave->channels);
    player.library = library;
    sound->m_thread = std::thread([player = sound->m_player] { player->run(); });
    return sound;
}

}  // namespace platform
