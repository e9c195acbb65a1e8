#include "platform/sound/shell/sound.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QObject>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "platform/sound/wave.h"
#include "support/shell/sound_server_stand_in.h"
#include "support/sound_server.h"

namespace {

const QString kJingle = QStringLiteral(TAVRO_BUILD_DIR "/tavro.wav");

class SoundPlayback : public ::testing::Test {
  protected:
    QObject owner;
    SoundServerStandIn* server = nullptr;
    QByteArray jingle;
    platform::WaveSound wave;

    void SetUp() override {
        void* library = ::dlopen(TAVRO_SOUND_STAND_IN, RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(library, nullptr) << ::dlerror();
        server = reinterpret_cast<StandInAccess>(::dlsym(library, kStandInAccess))();
        // The library is not closed between tests, so its switches and counters would carry over
        // from the last one without this.
        server->refuse = false;
        server->pace = 0;
        server->opened = server->closed = server->writes = server->held = 0;
        server->written = 0;
        QFile file(kJingle);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        jingle = file.readAll();
        // Read separately from the playback, to give the size and format that the server's figures
        // are compared with.
        const auto read = platform::readWave({jingle.constData(), size_t(jingle.size())});
        ASSERT_TRUE(read);
        wave = *read;
    }

    // The caller owns the sound. As a local of the test it ends before the fixture's owner does,
    // and resetting it ends the playback early.
    std::unique_ptr<platform::BackgroundSound> play(const char* library = TAVRO_SOUND_STAND_IN) {
        return std::unique_ptr<platform::BackgroundSound>(
            platform::BackgroundSound::play(kJingle.toStdString(), &owner, library));
    }
};

}  // namespace

TEST_F(SoundPlayback, PlaysEveryFrameInTheFilesOwnFormat) {
    const auto sound = play();
    ASSERT_NE(sound, nullptr);
    // The wait runs the event loop and has a time limit, so a sound that never finishes fails
    // here.
    ASSERT_TRUE(QTest::qWaitFor([&] { return sound->finished(); }));
    EXPECT_EQ(server->opened, 1);
    EXPECT_EQ(server->closed, 1);
    EXPECT_EQ(server->held, 0);
    EXPECT_EQ(server->written, wave.samples.size());
    EXPECT_EQ(int(server->sampleFormat.rate), wave.sampleRate);
    EXPECT_EQ(int(server->sampleFormat.channels), wave.channels);
    // Wave files hold 8-bit samples unsigned and 16-bit ones signed with the low byte first.
    EXPECT_EQ(server->sampleFormat.format,
              wave.bitsPerSample == 8 ? PA_SAMPLE_U8 : PA_SAMPLE_S16LE);
}

TEST_F(SoundPlayback, EndingItStopsThePlaybackAtOnce) {
    server->pace = 10;  // the server makes room far slower than the sound plays
    auto sound = play();
    ASSERT_NE(sound, nullptr);
    // Waits for the first write, so that the reset falls in the middle of the playback and not
    // before it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return server->writes > 0; }));
    sound.reset();
    EXPECT_LT(server->written, wave.samples.size());
    // Let go of at once, while the loop waited for room: nothing is left to a thread.
    EXPECT_EQ(server->closed, 1);
    EXPECT_EQ(server->held, 0);
}

TEST_F(SoundPlayback, StaysSilentWithoutAServerOrItsLibrary) {
    server->refuse = true;
    const auto refused = play();
    const auto noLibrary = play("/nonexistent/libpulse.so.0");
    // Without a server there is still a sound object, which finishes without playing; only a file
    // that cannot be played gives null.
    ASSERT_NE(refused, nullptr);
    ASSERT_NE(noLibrary, nullptr);
    EXPECT_TRUE(QTest::qWaitFor([&] { return refused->finished() && noLibrary->finished(); }));
    EXPECT_EQ(server->opened, 0);
    EXPECT_EQ(server->held, 0);
}

// The real client library, and a server that takes the connection and never answers (it
// gives up only after half a minute): the sound stays silent, and its end does not wait.
TEST_F(SoundPlayback, AServerThatNeverAnswersHoldsNeitherTheSoundsEndNorTheCaller) {
    if (!::dlopen(platform::BackgroundSound::kServerLibrary, RTLD_NOW | RTLD_LOCAL))
        GTEST_SKIP() << "no client library of the sound server: " << ::dlerror();
    QTemporaryDir folder;
    const testing_support::SilentSoundServer server(folder.path().toStdString() + "/pulse");
    ASSERT_FALSE(server.address().empty());
    // Null if the variable is not set, which differs from set but empty; the restoring below
    // depends on that.
    const QByteArray before = qgetenv("PULSE_SERVER");
    qputenv("PULSE_SERVER", QByteArray::fromStdString(server.address()));
    auto sound = play(platform::BackgroundSound::kServerLibrary);
    // The sound's thread reads it as it connects.
    const bool connected = server.waitForClient(10000);
    // Put back before the assertions, since one that fails leaves the test at once and later tests
    // would inherit the address.
    before.isNull() ? qunsetenv("PULSE_SERVER") : qputenv("PULSE_SERVER", before);
    ASSERT_NE(sound, nullptr);
    ASSERT_TRUE(connected);
    EXPECT_FALSE(sound->finished()) << "still waiting for the server's first word";
    QElapsedTimer ending;
    ending.start();
    sound.reset();
    // In milliseconds, far below the half minute the client library would wait by itself.
    EXPECT_LT(ending.elapsed(), 1000);
}

TEST_F(SoundPlayback, AFileThatIsNoSoundPlaysNothing) {
    QFile notWave(QStringLiteral(TAVRO_BUILD_DIR "/TAVRO.HLP"));
    EXPECT_EQ(platform::BackgroundSound::play(notWave.fileName().toStdString(), &owner,
                                              TAVRO_SOUND_STAND_IN),
              nullptr);
    EXPECT_EQ(platform::BackgroundSound::play((kJingle + ".missing").toStdString(), &owner,
                                              TAVRO_SOUND_STAND_IN),
              nullptr);
    // Neither file got as far as opening a playback.
    EXPECT_EQ(server->opened, 0);
}
