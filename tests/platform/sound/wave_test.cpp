/*
 * Builds small wave files in memory and checks what readWave makes of them, down to the shipped
 * jingle. The helpers nest: le writes numbers, chunk puts a name and a size before a body, fmt
 * makes the format chunk and riff wraps the whole. A file that cannot be played must give an empty
 * result.
 */
#include "platform/sound/wave.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

using platform::readWave;

namespace {

// Low byte first: le(22050, 4) is 0x5622 and gives the bytes 22 56 00 00.
std::string le(unsigned value, int size) {
    std::string out;
    for (int i = 0; i < size; ++i) out.push_back(static_cast<char>(value >> (8 * i) & 0xFF));
    return out;
}

// The size leaves out the padding byte: chunk("LIST", "odd") says 3 but takes 4 + 4 + 3 + 1 = 12
// bytes.
std::string chunk(std::string_view id, const std::string& body) {
    std::string out = std::string(id) + le(static_cast<unsigned>(body.size()), 4) + body;
    if (body.size() % 2) out.push_back('\0');
    return out;
}

std::string fmt(unsigned format, unsigned channels, unsigned rate, unsigned bits) {
    // The last three fields are bytes a second, bytes a frame and bits a sample: 16000, 2 and 8
    // for two channels of 8 bits at 8000.
    return chunk("fmt ", le(format, 2) + le(channels, 2) + le(rate, 4) +
                             le(rate * channels * bits / 8, 4) + le(channels * bits / 8, 2) +
                             le(bits, 2));
}

std::string riff(const std::string& chunks) {
    // The 4 added is for "WAVE", which the size counts along with the chunks.
    return "RIFF" + le(static_cast<unsigned>(chunks.size() + 4), 4) + "WAVE" + chunks;
}

}  // namespace

TEST(ReadWave, PlainPcmInOneOrTwoChannels) {
    const auto mono = readWave(riff(fmt(1, 1, 22050, 16) + chunk("data", "abcd")));
    ASSERT_TRUE(mono);
    EXPECT_EQ(mono->channels, 1);
    EXPECT_EQ(mono->sampleRate, 22050);
    EXPECT_EQ(mono->bitsPerSample, 16);
    EXPECT_EQ(mono->samples, "abcd");
    // Other chunks, odd-sized ones padded, are passed over; a half frame is dropped.
    const auto stereo =
        readWave(riff(fmt(1, 2, 8000, 8) + chunk("LIST", "odd") + chunk("data", "wxyz!")));
    ASSERT_TRUE(stereo);
    // A frame is 2 bytes here, so the 5 bytes hold two frames and the "!" goes.
    EXPECT_EQ(stereo->samples, "wxyz");
    // A data chunk cut short by the file's end plays what there is.
    std::string cut = riff(fmt(1, 1, 11025, 8) + chunk("data", "123456"));
    // The data chunk still says 6 bytes, but only 4 are left.
    cut.resize(cut.size() - 2);
    ASSERT_TRUE(readWave(cut));
    EXPECT_EQ(readWave(cut)->samples, "1234");
}

TEST(ReadWave, AnythingElseStaysSilent) {
    for (const std::string& bad : {
             std::string(),
             std::string("RIFF"),
             riff(fmt(3, 1, 22050, 32) + chunk("data", "abcd")),  // floating point
             riff(fmt(1, 6, 22050, 16) + chunk("data", "abcdabcdabcd")),
             riff(fmt(1, 1, 22050, 24) + chunk("data", "abc")),
             riff(fmt(1, 1, 0, 16) + chunk("data", "ab")),
             riff(chunk("data", "abcd") + fmt(1, 1, 22050, 16)),  // samples before their format
             riff(fmt(1, 1, 22050, 16) + chunk("data", "")),
             riff(fmt(1, 1, 22050, 16) + "LIST" + le(1000, 4) + "xy"),  // a chunk that lies
             riff(fmt(1, 1, 22050, 16)),
         })
        EXPECT_FALSE(readWave(bad)) << bad.size();
}

TEST(ReadWave, TheShippedJingle) {
    std::ifstream in(TAVRO_ASSETS_DIR "/sound/tavro.wav", std::ios::binary);
    // A file that cannot be opened gives no bytes, which readWave refuses, so the assertion below
    // catches that too.
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    const auto wave = readWave(bytes);
    ASSERT_TRUE(wave);
    EXPECT_EQ(wave->channels, 1);
    EXPECT_EQ(wave->bitsPerSample, 16);
    // 12 bytes of RIFF heading, 24 of format chunk and 8 before the samples make 44; any further
    // chunk in the file would break this sum.
    EXPECT_EQ(wave->samples.size(), bytes.size() - 44);
}
