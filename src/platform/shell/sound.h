#pragma once
// The start-up sound: a WAVE file played once, in the background, through the default audio
// output. A missing or unplayable file, or a machine without sound, stays silent. (Qt's
// QSoundEffect is not used: its sample cache can deadlock at exit while a sound still loads.)

#include <QObject>
#include <QString>
#include <string>

class QAudioSink;
class QBuffer;

namespace platform {

class BackgroundSound : public QObject {
    Q_OBJECT
  public:
    // The sound of file (as the system names it) now playing, or nullptr when there is
    // nothing to play it with. Only a readable regular file of sane size is played.
    static BackgroundSound* play(const std::string& file, QObject* parent);
    // Stops the sound at once.
    ~BackgroundSound() override;

  private:
    explicit BackgroundSound(QObject* parent);

    QBuffer* m_samples = nullptr;
    QAudioSink* m_sink = nullptr;
};

}  // namespace platform
