#include "platform/shell/sound.h"

#include <dlfcn.h>
#include <pulse/simple.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "platform/regular_file.h"
#include "platform/wave.h"

namespace platform {

namespace {
// A start-up sound is seconds long; a file far larger is not one.
constexpr std::size_t kMaxSoundBytes = std::size_t{16} << 20;

// The calls of the server's simple client this player makes, looked up in its library. The
// library stays loaded: its own threads may still be winding down when the sound ends.
struct ServerCalls {
    decltype(&pa_simple_new) open = nullptr;
    decltype(&pa_simple_write) write = nullptr;
    decltype(&pa_simple_get_latency) latency = nullptr;
    decltype(&pa_simple_flush) flush = nullptr;
    decltype(&pa_simple_free) close = nullptr;

    static std::optional<ServerCalls> load(const std::string& library) {
        void* handle = ::dlopen(library.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!handle) return std::nullopt;
        ServerCalls calls;
        calls.open = reinterpret_cast<decltype(open)>(::dlsym(handle, "pa_simple_new"));
        calls.write = reinterpret_cast<decltype(write)>(::dlsym(handle, "pa_simple_write"));
        calls.latency =
            reinterpret_cast<decltype(latency)>(::dlsym(handle, "pa_simple_get_latency"));
        calls.flush = reinterpret_cast<decltype(flush)>(::dlsym(handle, "pa_simple_flush"));
        calls.close = reinterpret_cast<decltype(close)>(::dlsym(handle, "pa_simple_free"));
        if (!calls.open || !calls.write || !calls.latency || !calls.flush || !calls.close)
            return std::nullopt;
        return calls;
    }
};
}  // namespace

struct BackgroundSound::Player {
    QByteArray samples;
    pa_sample_spec sampleFormat{};
    std::string library;
    std::mutex mutex;
    std::condition_variable wake;
    bool stopping = false;
    // While open: how a stop empties the server's buffer, which ends a write waiting on it.
    pa_simple* open = nullptr;
    decltype(&pa_simple_flush) flush = nullptr;
    std::atomic<bool> done = false;
    std::thread thread;

    // False when a stop came first.
    bool setOpen(pa_simple* stream, decltype(&pa_simple_flush) flushCall) {
        std::lock_guard lock(mutex);
        open = stream;
        flush = flushCall;
        return !stopping;
    }

    bool stopped() {
        std::lock_guard lock(mutex);
        return stopping;
    }

    void run() {
        if (const std::optional<ServerCalls> calls = ServerCalls::load(library)) {
            int error = 0;
            if (pa_simple* stream =
                    calls->open(nullptr, "Tavro", PA_STREAM_PLAYBACK, nullptr, "Start-up sound",
                                &sampleFormat, nullptr, nullptr, &error)) {
                if (setOpen(stream, calls->flush)) playThrough(*calls, stream);
                setOpen(nullptr, nullptr);
                calls->close(stream);
            }
        }
        done = true;
    }

    // Written a tenth of a second at a time, so that a stop is heard at once; then what the
    // server still holds is waited out, unless a stop comes first.
    void playThrough(const ServerCalls& calls, pa_simple* stream) {
        const qsizetype frame =
            qsizetype(sampleFormat.channels) * (sampleFormat.format == PA_SAMPLE_U8 ? 1 : 2);
        const qsizetype chunk = frame * std::max<qsizetype>(1, sampleFormat.rate / 10);
        int error = 0;
        for (qsizetype at = 0; at < samples.size(); at += chunk) {
            if (stopped()) return;
            const size_t bytes = size_t(std::min(chunk, samples.size() - at));
            if (calls.write(stream, samples.constData() + at, bytes, &error) < 0) return;
        }
        const pa_usec_t left = calls.latency(stream, &error);
        std::unique_lock lock(mutex);
        wake.wait_for(lock, std::chrono::microseconds(left == pa_usec_t(-1) ? 0 : left),
                      [this] { return stopping; });
    }
};

BackgroundSound::BackgroundSound(QObject* parent)
    : QObject(parent), m_player(std::make_unique<Player>()) {}

BackgroundSound::~BackgroundSound() {
    {
        std::lock_guard lock(m_player->mutex);
        m_player->stopping = true;
        // The client library serialises its calls; a write that waits for room returns.
        int error = 0;
        if (m_player->open) m_player->flush(m_player->open, &error);
    }
    m_player->wake.notify_all();
    if (m_player->thread.joinable()) m_player->thread.join();
}

bool BackgroundSound::finished() const { return m_player->done; }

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
    player.thread = std::thread([&player] { player.run(); });
    return sound;
}

}  // namespace platform
