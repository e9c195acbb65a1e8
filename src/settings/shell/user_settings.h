#pragma once
// The user's settings on the main window: the "Show &Graphics" check mark, the three
// "&Text Size" items and the fonts of the four article panes, and the settings file that
// carries them, with the folder store and the entry to reopen, from one run to the next.
// It reads the file once at start-up and writes it once at the end. The folder list, the
// reopening and the page's pictures belong to others: it is handed what to call.

#include <QObject>
#include <QString>
#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/regular_file.h"
#include "settings/settings_file.h"

class QAction;

namespace ui {
class TextPane;
}

namespace settings {

struct UserSettingsParts {
    QString file;  // the settings file
    platform::FileReader readFile;  // how it is read; empty: from the disk
    QAction& showGraphics;
    std::array<QAction*, 3> textSize;
    std::array<ui::TextPane*, 4> panes;  // InfoText, AlbumText, Comments, SongText
    std::vector<std::string>& folderLines;
    std::function<void()> rebuildFolders;
    // Opens entry reference (";" and the index) of list, as GoToItem does.
    std::function<void(int list, std::string_view reference)> goToItem;
    // The position key to reopen at the next start.
    std::function<std::string()> reopenKey;
    // Show Graphics was clicked: the page on show puts up or takes down its picture.
    std::function<void()> graphicsToggled;
};

class UserSettings : public QObject {
    Q_OBJECT
  public:
    explicit UserSettings(UserSettingsParts parts, QObject* parent = nullptr);

    // Start-up: reads the file and applies it, the Show Graphics mark, the folders, the
    // text size and the entry to reopen, in that order. Nothing in the file can stop it.
    void restore();
    // The end: writes the file whole, or leaves the one there. Empty when written, else
    // what to tell the user: the platform's reason, or that a file which could not be read
    // at the start was left as it was. Before restore() nothing is written: the file still
    // holds folders that this run never read.
    QString save() const;

    // A Text Size item, 0 to 2: Arial at 7, 8.25 or 9.75 points on the four panes, that
    // item ticked and the others cleared. Other positions change nothing.
    void setTextSize(int position);

  private:
    Settings current() const;

    UserSettingsParts m_parts;
    bool m_restored = false;
    QString m_unreadable;  // why the file there could not be read, if it could not
};

}  // namespace settings
