#pragma once
// The start-up sound: a WAVE file played once, in the background, through the default audio
// output. A missing or unplayable file, or a machine without sound, stays silent. (Qt's
// QSoundEffect is not used: its sample cache can deadlock at exit while a sound still loads.)

#include <QObject>
#include <QString>

class QAudioSink;
class QBuffer;

namespace platform {

class BackgroundSound : public QObject {
    Q_OBJECT
  public:
    // The sound now playing, or nullptr when there is nothing to play it with.
    static BackgroundSound* play(const QString& file, QObject* parent);
    // Stops the sound at once.
    ~BackgroundSound() override;

    const QString& file() const { return m_file; }

  private:
    BackgroundSound(QString file, QObject* parent);

    QString m_file;
    QBuffer* m_samples = nullptr;
    QAudioSink* m_sink = nullptr;
};

}  // namespace platform
