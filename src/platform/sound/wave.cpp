/*
 * Walks the file's chunks in order, remembering the format chunk until the first data chunk
 * completes the result. A data chunk that comes before any format ends the reading with nothing,
 * as does running out of chunks.
 */
#include "platform/sound/wave.h"

#include <cstdint>

namespace platform {

namespace {

// Assembles size bytes from the last to the first, so the lowest address ends up lowest: 44 AC
// gives 0xAC44, 44100. It checks no bounds; callers make sure the bytes exist.
std::uint32_t le(std::string_view bytes, std::size_t at, int size) {
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = value << 8 | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
    return value;
}

}  // namespace

std::optional<WaveSound> readWave(std::string_view bytes) {
    if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE")
        return std::nullopt;
    std::optional<WaveSound> format;
    // Chunks follow one another, each padded to an even length.
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::string_view id = bytes.substr(at, 4);
        const std::uint32_t size = le(bytes, at + 4, 4);
        const std::size_t body = at + 8;
        // The loop condition keeps body within bytes, so this subtraction cannot wrap.
        if (size > bytes.size() - body) {
            // A data chunk cut short still plays what it holds; any other is damage.
            if (id != "data" || !format) return std::nullopt;
        }
        const std::string_view content = bytes.substr(body, size);
        if (id == "fmt ") {
            if (content.size() < 16 || le(content, 0, 2) != 1) return std::nullopt;  // PCM only
            WaveSound sound;
            sound.channels = static_cast<int>(le(content, 2, 2));
            sound.sampleRate = static_cast<int>(le(content, 4, 4));
            sound.bitsPerSample = static_cast<int>(le(content, 14, 2));
            if (sound.channels < 1 || sound.channels > 2 || sound.sampleRate < 1000 ||
                sound.sampleRate > 192000 ||
                (sound.bitsPerSample != 8 && sound.bitsPerSample != 16))
                return std::nullopt;
            format = sound;
        } else if (id == "data") {
            if (!format) return std::nullopt;
            const std::size_t frame =
                static_cast<std::size_t>(format->channels * format->bitsPerSample / 8);
            // Drops a partial last frame: 16-bit stereo has 4-byte frames, so 10 bytes keep 8. The
            // view points into bytes, which must outlive the result.
            format->samples = content.substr(0, content.size() / frame * frame);
            if (format->samples.empty()) return std::nullopt;
            return format;
        }
        // The pad byte is not counted in size: 3 bytes at 20 put the next chunk at 24.
        at = body + size + (size & 1);
    }
    return std::nullopt;
}

}  // namespace platform
