#include "platform/shell/sound.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QMediaDevices>

#include "platform/regular_file.h"
#include "platform/wave.h"

namespace platform {

namespace {
// A start-up sound is seconds long; a file far larger is not one.
constexpr std::size_t kMaxSoundBytes = std::size_t{16} << 20;
}  // namespace

BackgroundSound::BackgroundSound(QObject* parent) : QObject(parent) {}

// The sink reads the samples until it is closed: it goes first, not in the order the two
// were made.
BackgroundSound::~BackgroundSound() { delete m_sink; }

BackgroundSound* BackgroundSound::play(const std::string& file, QObject* parent) {
    // A link to /dev/zero or a pipe in the file's place is refused, never waited on.
    const FileRead in = readRegularFile(file, kMaxSoundBytes);
    if (!in.read()) return nullptr;
    const std::optional<WaveSound> wave = readWave(in.bytes);
    if (!wave) return nullptr;
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull()) return nullptr;
    QAudioFormat format;
    format.setSampleRate(wave->sampleRate);
    format.setChannelCount(wave->channels);
    format.setSampleFormat(wave->bitsPerSample == 8 ? QAudioFormat::UInt8 : QAudioFormat::Int16);
    if (!device.isFormatSupported(format)) return nullptr;

    auto* sound = new BackgroundSound(parent);
    sound->m_samples = new QBuffer(sound);
    sound->m_samples->setData(wave->samples.data(), static_cast<qsizetype>(wave->samples.size()));
    sound->m_samples->open(QIODevice::ReadOnly);
    sound->m_sink = new QAudioSink(device, format, sound);
    connect(sound->m_sink, &QAudioSink::stateChanged, sound, [sound](QAudio::State state) {
        if (state == QAudio::IdleState) sound->m_sink->stop();
    });
    sound->m_sink->start(sound->m_samples);
    return sound;
}

}  // namespace platform
