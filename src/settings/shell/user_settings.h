#pragma once
// The user's settings on the main window: the "Show &Graphics" check mark, the three
// "&Text Size" items and the fonts of the four article panes, and the settings file that
// carries them, with the folder store and the entry to reopen, from one run to the next.
// It reads the file once at start-up and writes it once at the end. The folders and the
// entry to reopen belong to others: restore() hands them back as a value, save() is told
// them, and a click on Show Graphics is a signal.

#include <QObject>
#include <QString>
#include <array>
#include <string>
#include <vector>

#include "platform/files/regular_file.h"
#include "settings/settings_file.h"

class QAction;

namespace ui {
class TextPane;
}

namespace settings {

// Why the end left the settings file unwritten.
enum class NotSaved {
    Unreadable,  // it could not be read at the start, so it may hold folders this run lacks
    Failed,      // writing it failed, and the one there is as it was
    Damaged,     // writing it in place failed, and its old text could not be put back
};
// What the user is told of it: the file, why (the system's reason), and what became of
// this session's folders and settings and of the file there. Every such text comes from here.
QString notSavedMessage(NotSaved what, const std::string& file, const QString& why);

struct UserSettingsParts {
    std::string file;               // the settings file, as the system names it
    platform::FileReader readFile;  // how it is read; empty: from the disk
    QAction& showGraphics;
    std::array<QAction*, 3> textSize;
    std::array<ui::TextPane*, 4> panes;  // InfoText, AlbumText, Comments, SongText
};

class UserSettings : public QObject {
    Q_OBJECT
  public:
    explicit UserSettings(UserSettingsParts parts, QObject* parent = nullptr);

    // Start-up: reads the file, sets the Show Graphics mark and the text size from it, and
    // returns all it holds, for the folders and the entry to reopen to go where they
    // belong. Nothing in the file can stop it.
    Settings restore();
    // The end: writes the file whole, or leaves the one there. Empty when written, else
    // what to tell the user (notSavedMessage). Before restore() nothing is written: the
    // file still holds folders that this run never read.
    QString save(const std::string& reopenKey, const std::vector<std::string>& folderLines) const;

    // A Text Size item, 0 to 2: Arial at 7, 8.25 or 9.75 points on the four panes, that
    // item ticked and the others cleared. Other positions change nothing.
    void setTextSize(int position);

  signals:
    // Show Graphics was clicked: the page on show puts up or takes down its picture.
    void graphicsToggled();

  private:
    UserSettingsParts m_parts;
    bool m_restored = false;
    QString m_unreadable;  // why the file there could not be read, if it could not
};

}  // namespace settings
