// The help file is shown by a small viewer that follows only links inside the file,
// and the start-up sound is played by a player that wants plain PCM WAV.

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <cstdint>
#include <cstdlib>

namespace {

// A missing file comes back as an empty array, so each test checks emptiness or size before it
// looks inside.
QByteArray asset(const char* path) {
    QFile file(QStringLiteral(TAVRO_ASSETS_DIR "/") + QLatin1String(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(HelpFile, EveryLinkLeadsToAnAnchorInTheFile) {
    const QString html = QString::fromUtf8(asset("help/TAVRO.HLP"));
    ASSERT_FALSE(html.isEmpty());
    QSet<QString> anchors;
    for (const auto& m :
         QRegularExpression(QStringLiteral("<a\\s+name=\"([^\"]+)\"")).globalMatch(html))
        anchors.insert(m.captured(1));
    // Counted so that a file in which the pattern finds no link fails, instead of passing with an
    // empty loop.
    int links = 0;
    for (const auto& m :
         QRegularExpression(QStringLiteral("href=\"([^\"]*)\"")).globalMatch(html)) {
        const QString target = m.captured(1);
        ++links;
        ASSERT_TRUE(target.startsWith(u'#')) << "points outside the file: " << target.toStdString();
        EXPECT_TRUE(anchors.contains(target.mid(1))) << "no anchor for " << target.toStdString();
    }
    EXPECT_GT(links, 0);
    EXPECT_FALSE(html.contains(QRegularExpression(QStringLiteral("<(script|img|link|object)\\b"))));
}

// Reads a little-endian number from its highest byte down: 22 56 00 00 in hex gives 0x5622, which
// is 22050. The cast to unsigned stops a byte above 127 from spreading its sign. The range isn't
// checked here.
std::uint32_t le(const QByteArray& b, int at, int bytes) {
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | std::uint8_t(b[at + i]);
    return v;
}

TEST(StartUpSound, IsShortAudibleMonoPcm) {
    const QByteArray wav = asset("sound/tavro.wav");
    // The fixed offsets below lie within these 44 bytes, and they fit only a file whose data chunk
    // directly follows a 16-byte format chunk.
    ASSERT_GE(wav.size(), 44);
    EXPECT_EQ(wav.left(4), "RIFF");
    EXPECT_EQ(wav.mid(8, 8), "WAVEfmt ");
    EXPECT_EQ(le(wav, 20, 2), 1u);      // PCM
    EXPECT_EQ(le(wav, 22, 2), 1u);      // mono
    EXPECT_EQ(le(wav, 24, 4), 22050u);  // samples per second
    EXPECT_EQ(le(wav, 34, 2), 16u);     // bits per sample
    ASSERT_EQ(wav.mid(36, 4), "data");
    const std::uint32_t bytes = le(wav, 40, 4);
    // The data must fill the file exactly, which also keeps the sample loop from running past the
    // end.
    ASSERT_EQ(std::uint32_t(wav.size()) - 44, bytes);
    // Two bytes a sample, so 3 seconds would be 132300 bytes.
    EXPECT_LT(bytes / 2.0 / 22050, 3.0);
    int peak = 0;
    // The 16-bit cast restores the sign, and widening to int before abs lets -32768 count as
    // 32768, which the upper limit then rejects.
    for (std::uint32_t i = 0; i < bytes; i += 2)
        peak = std::max(peak, std::abs(int(std::int16_t(le(wav, 44 + int(i), 2)))));
    EXPECT_GT(peak, 8000);
    EXPECT_LT(peak, 32767);  // not clipped
}

}  // namespace
