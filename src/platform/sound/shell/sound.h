#pragma once
// The start-up sound: a WAVE file played once, in the background, through the desktop's
// sound server (PulseAudio, or PipeWire in its place). The server's client library is
// loaded only when a sound plays, on the sound's own thread, so that nothing of it is paid
// before; a missing or unplayable file, a machine without the library or without a server,
// and a server that never answers stay silent. Deleting the sound stops it at once,
// whatever the server does.

#include <QObject>
#include <QString>
#include <memory>
#include <string>
#include <thread>

namespace platform {

class BackgroundSound : public QObject {
    Q_OBJECT
  public:
    // The sound server's client library.
    static constexpr const char* kServerLibrary = "libpulse.so.0";

    // The sound of file (as the system names it) now playing, or nullptr when the file holds
    // nothing to play: only a readable regular file of sane size is played. library: the
    // client library to load (tests give a stand-in).
    static BackgroundSound* play(const std::string& file, QObject* parent,
                                 const char* library = kServerLibrary);
    // Stops the sound at once.
    ~BackgroundSound() override;

    // Played to its end, stopped, or never reached a server.
    bool finished() const;

  private:
    struct Player;
    explicit BackgroundSound(QObject* parent);

    std::shared_ptr<Player> m_player;  // shared with its thread
    std::thread m_thread;
};

}  // namespace platform
