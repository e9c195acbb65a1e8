// Synthesises the start-up jingle: a rising arpeggio in E major that lands on a
// ringing chord, with bell-like partials and soft attacks, written as 22050 Hz
// 16-bit mono PCM. Same bytes every run: nothing random.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <numbers>
#include <vector>

namespace {

constexpr int sampleRate = 22050;
constexpr double length = 2.4;  // seconds

struct Note {
    double start;      // seconds
    double frequency;  // Hz
    double level;
    double ring;  // decay time constant, seconds
};

// E4 B4 E5 G#5 B5, then the chord E5 B5 E6 under a high G#6 sparkle.
constexpr Note notes[] = {
    {0.00, 329.63, 0.55, 0.45}, {0.13, 493.88, 0.60, 0.45},  {0.26, 659.26, 0.65, 0.45},
    {0.39, 830.61, 0.65, 0.45}, {0.52, 987.77, 0.70, 0.50},  {0.70, 659.26, 0.55, 0.90},
    {0.70, 987.77, 0.55, 0.90}, {0.70, 1318.51, 0.70, 0.85}, {0.84, 1661.22, 0.30, 0.60},
    {0.70, 164.81, 0.45, 0.80},
};

double voice(const Note& n, double t) {
    const double age = t - n.start;
    if (age < 0) return 0;
    // A 12 ms rise keeps each note from clicking; the decay makes it ring.
    const double attack = std::min(1.0, age / 0.012);
    const double body = std::exp(-age / n.ring);
    const double twoPi = 2 * std::numbers::pi;
    double s = std::sin(twoPi * n.frequency * age);
    s += 0.5 * std::sin(twoPi * n.frequency * 1.003 * age);  // a touch of chorus
    s += 0.30 * std::exp(-age / (n.ring * 0.4)) * std::sin(twoPi * n.frequency * 2 * age);
    s += 0.12 * std::exp(-age / (n.ring * 0.25)) * std::sin(twoPi * n.frequency * 3.01 * age);
    return n.level * attack * body * s;
}

void put16(std::vector<char>& out, std::uint16_t v) {
    out.push_back(char(v & 0xff));
    out.push_back(char(v >> 8));
}

void put32(std::vector<char>& out, std::uint32_t v) {
    put16(out, std::uint16_t(v & 0xffff));
    put16(out, std::uint16_t(v >> 16));
}

void tag(std::vector<char>& out, const char (&name)[5]) { out.insert(out.end(), name, name + 4); }

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_jingle OUTPUT.wav\n");
        return 2;
    }
    const int frames = int(length * sampleRate);
    std::vector<double> mix(frames);
    for (int i = 0; i < frames; ++i) {
        const double t = double(i) / sampleRate;
        double s = 0;
        for (const Note& n : notes) s += voice(n, t);
        // Fade the tail to silence so the sound ends on zero.
        const double tail = std::clamp((length - t) / 0.35, 0.0, 1.0);
        mix[i] = s * tail;
    }
    double peak = 0;
    for (double s : mix) peak = std::max(peak, std::abs(s));
    const double gain = peak > 0 ? 0.72 / peak : 0;

    const std::uint32_t dataBytes = std::uint32_t(frames) * 2;
    std::vector<char> wav;
    tag(wav, "RIFF");
    put32(wav, 36 + dataBytes);
    tag(wav, "WAVE");
    tag(wav, "fmt ");
    put32(wav, 16);
    put16(wav, 1);  // PCM
    put16(wav, 1);  // mono
    put32(wav, sampleRate);
    put32(wav, sampleRate * 2);
    put16(wav, 2);
    put16(wav, 16);
    tag(wav, "data");
    put32(wav, dataBytes);
    for (double s : mix) put16(wav, std::uint16_t(std::int16_t(std::lround(s * gain * 32767))));

    std::ofstream file(argv[1], std::ios::binary);
    file.write(wav.data(), std::streamsize(wav.size()));
    if (!file) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
