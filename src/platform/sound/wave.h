#pragma once
// Reads a RIFF WAVE file's PCM samples, so the start-up sound can be played through a plain
// audio output. Anything that is not uncompressed PCM of 8 or 16 bits in one or two channels
// is refused: such a file stays silent rather than being played as noise.

#include <optional>
#include <string_view>

namespace platform {

struct WaveSound {
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;     // 8 (unsigned samples) or 16 (signed, little-endian)
    std::string_view samples;  // whole frames only, inside the bytes given
};

std::optional<WaveSound> readWave(std::string_view bytes);

}  // namespace platform
