#pragma once
// The menu "Boot&legs" and the Bootlegs list (list 3): adding the current song of the
// band or solo list to a folder, creating, renaming and deleting folders and songs, and
// moving a song within its folder. The store's lines (FaveArray) are the list's only
// source: the core decides each change to them (folder_lines.h), this class asks the user
// and then draws list 3 anew from the lines (bootleg_list.h). Showing an entry is the
// browser's; which list is up is the main window's view state.

#include <QObject>
#include <functional>
#include <string>
#include <vector>

class QMenu;
class QWidget;

namespace browse {
class Browser;
}
namespace platform {
class OutlineModel;
}
namespace ui {
struct ListPanel;
struct MainMenus;
class MainView;
}  // namespace ui

namespace folders {

struct FaveArray;
struct Standing;
class FolderDialog;

// What the folders work on; all of it outlives them.
struct BootlegParts {
    QWidget& window;  // the parent of their message boxes
    ui::ListPanel& lists;
    ui::MainMenus& menus;
    const ui::MainView& view;
    FaveArray& store;
    // The input dialog, made the first time it is asked for.
    std::function<FolderDialog&()> dialog;
    browse::Browser& browser;
};

class Bootlegs : public QObject {
    Q_OBJECT
  public:
    explicit Bootlegs(BootlegParts parts, QObject* parent = nullptr);

    // Refills list 3 from the store, every folder closed.
    void rebuildFolders();
    // Start-up: the settings file's folder lines join the store, and list 3 shows them.
    void restoreFolders(const std::vector<std::string>& lines);
    // The menu opens: its submenu of folders, and which commands it offers. Many folders
    // come in runs, each a submenu of its own whose entries are made as it opens.
    void prepareMenu();

    // The commands; each does nothing when the menu would not offer it.
    void addSong(int folder);
    void createFolder();
    void rename();
    void deleteItem();
    void moveUp() { moveSong(-1); }
    void moveDown() { moveSong(+1); }

  private:
    void connectMenus();
    Standing standing() const;
    platform::OutlineModel& list(int n) const;
    // List 3 from the store after count lines came in at index at (negative: went).
    void redraw(int at, int count);
    void moveSong(int step);
    // Fills menu with count folders from the first on (numbered among the folders).
    void offerFolders(QMenu& menu, int first, int count);

    BootlegParts m_parts;
    std::vector<int> m_folders;  // the folder lines, as the menu last opened
    std::vector<QMenu*> m_runs;  // the submenu's runs of folders, as it last opened
};

}  // namespace folders
