/*
 * Connects the Bootlegs menu to the store's lines and to list 3. A command checks that it may run,
 * asks the user where needed, changes the lines through the functions of folder_lines.h and then
 * redraws the list. An entry's index in list 3 is also its line's index in the store, so each
 * change of the lines must be followed by a redraw before either is indexed again. The submenu of
 * folders is built afresh whenever the menu opens.
 */
#include "folders/shell/bootlegs.h"

#include <QAction>
#include <QApplication>
#include <QMenu>

#include "browse/shell/browser.h"
#include "database/catalogue.h"
#include "folders/bootleg_list.h"
#include "folders/bootleg_menu.h"
#include "folders/fave_array.h"
#include "folders/folder_lines.h"
#include "folders/shell/folder_dialog.h"
#include "platform/outline/shell/outline_list.h"
#include "platform/prompts/shell/prompts.h"
#include "platform/text/shell/text.h"
#include "ui/shell/main_controls.h"
#include "ui/shell/main_menus.h"
#include "ui/shell/main_view.h"

namespace folders {

namespace {

// List 3, the one the folders are shown in.
constexpr int kBootlegs = database::Bootlegs;
using platform::Answer;
using platform::Buttons;
using platform::Icon;
using platform::OutlineModel;
using platform::prompts;

// A menu caption shows the name as it is: "&" marks no access key here.
QString caption(const std::string& name) { return platform::fromCp1252(name).replace('&', "&&"); }

}  // namespace

Bootlegs::Bootlegs(BootlegParts parts, QObject* parent)
    : QObject(parent), m_parts(std::move(parts)) {
    connectMenus();
}

void Bootlegs::connectMenus() {
    ui::MainMenus& menus = m_parts.menus;
    connect(menus.FaveMenu, &QMenu::aboutToShow, this, &Bootlegs::prepareMenu);
    // The menu's enabling holds while it is open; closed, the commands stay open to their
    // keys and check for themselves.
    connect(menus.FaveMenu, &QMenu::aboutToHide, this, [&menus] {
        // Qt does not fire the shortcut of a disabled action, so the state set by prepareMenu
        // would otherwise block the keys until the menu opened again.
        for (QAction* command :
             {menus.DeleteIt, menus.RenameFolder, menus.NewFolder, menus.MoveUp, menus.MoveDown})
            command->setEnabled(true);
    });
    // A run of folders only opens; the entries of its folders come here too.
    connect(menus.AddSong2, &QMenu::triggered, this, [this](QAction* entry) {
        // The data is the folder's line index, where 0 is a real folder; -1 marks the placeholder
        // and the runs.
        if (const int folder = entry->data().toInt(); folder >= 0) addSong(folder);
    });
    connect(menus.NewFolder, &QAction::triggered, this, &Bootlegs::createFolder);
    connect(menus.RenameFolder, &QAction::triggered, this, &Bootlegs::rename);
    connect(menus.DeleteIt, &QAction::triggered, this, &Bootlegs::deleteItem);
    connect(menus.MoveUp, &QAction::triggered, this, &Bootlegs::moveUp);
    connect(menus.MoveDown, &QAction::triggered, this, &Bootlegs::moveDown);
}

OutlineModel& Bootlegs::list(int n) const {
    return m_parts.lists.Outline[static_cast<size_t>(n)]->model();
}

Standing Bootlegs::standing() const {
    Standing standing;
    // While the game is open the visible list stays -1, which leaves every command disabled.
    if (!m_parts.view.gameOpen()) standing.visibleList = m_parts.view.tab();
    if (standing.visibleList >= 0) {
        const std::optional<database::Entry> current =
            m_parts.browser.entry(standing.visibleList, list(standing.visibleList).current());
        standing.songCurrent = current && current->kind == database::EntryKind::Song;
    }
    const int current = list(kBootlegs).current();
    // The commands use this index on the store's lines without another check, so it must be valid
    // in both the list and the store.
    standing.bootlegCurrent =
        list(kBootlegs).isValid(current) && current < static_cast<int>(m_parts.store.lines.size());
    return standing;
}

void Bootlegs::rebuildFolders() { drawFolders(list(kBootlegs), m_parts.store.lines); }

// Call this after the lines have changed: count is positive for lines that came in, negative for
// lines that went, and 0 when they were only altered in place.
void Bootlegs::redraw(int at, int count) {
    redrawFolders(list(kBootlegs), m_parts.store.lines, at, count);
}

// Adds the lines behind those already in the store instead of replacing them. The argument must
// not be the store's own vector, which insert cannot take as its source.
void Bootlegs::restoreFolders(const std::vector<std::string>& lines) {
    m_parts.store.lines.insert(m_parts.store.lines.end(), lines.begin(), lines.end());
    rebuildFolders();
}

void Bootlegs::prepareMenu() {
    ui::MainMenus& menus = m_parts.menus;
    // The first action is permanent and is reused below; deleting the others also takes them out
    // of the menu.
    while (menus.AddSong.size() > 1) {
        delete menus.AddSong.back();
        menus.AddSong.pop_back();
    }
    // Submenus nested inside a run are its children in Qt and are deleted with it.
    qDeleteAll(m_runs);
    m_runs.clear();
    // Kept as a member because a run's submenu is filled later, when it opens, from positions in
    // this table.
    m_folders = folderLines(m_parts.store.lines);
    QAction* first = menus.AddSong.front();
    // Starts as the placeholder. Up to kMenuEntries folders, offerFolders turns it into the first
    // folder's entry; beyond that the menu begins with a run and the action has to be hidden.
    first->setVisible(m_folders.size() <= static_cast<size_t>(kMenuEntries));
    first->setText(QStringLiteral("[no folders]"));
    first->setData(-1);
    first->setEnabled(false);
    offerFolders(*menus.AddSong2, 0, static_cast<int>(m_folders.size()));

    const Enabled enabled = enabledCommands(standing());
    menus.AddSong2->menuAction()->setEnabled(enabled.addSong);
    menus.DeleteIt->setEnabled(enabled.deleteIt);
    menus.RenameFolder->setEnabled(enabled.rename);
    menus.NewFolder->setEnabled(enabled.newFolder);
    menus.MoveUp->setEnabled(enabled.moveUp);
    menus.MoveDown->setEnabled(enabled.moveDown);
}

// Fills one menu with count folders from position first on: the top menu from prepareMenu, a run's
// menu when it is opened. Positions count folders in m_folders, while the data of an entry is the
// index of its line in the store.
void Bootlegs::offerFolders(QMenu& menu, int first, int count) {
    ui::MainMenus& menus = m_parts.menus;
    // Only what is added to the top menu is recorded for deletion by prepareMenu; deeper entries
    // go with their menu.
    const bool top = &menu == menus.AddSong2;
    const auto name = [this](int k) {
        return caption(m_parts.store.lines[static_cast<size_t>(m_folders[static_cast<size_t>(k)])]);
    };
    for (const MenuRun& run : menuRuns(first, count)) {
        if (run.count > 1) {
            QMenu* more = menu.addMenu(name(run.first) + QStringLiteral(" \u2013 ") +
                                       name(run.first + run.count - 1));
            // An action without data would read as 0 and be taken for the folder on the first
            // line.
            more->menuAction()->setData(-1);
            if (top) m_runs.push_back(more);
            // Filling on opening keeps the cost to the menus really visited. The emptiness test
            // stops a second opening from adding the entries twice; run is captured by value since
            // the vector is gone by then.
            connect(more, &QMenu::aboutToShow, this, [this, more, run] {
                if (more->isEmpty()) offerFolders(*more, run.first, run.count);
            });
            continue;
        }
        // Position 0 takes over the permanent action. With 501 folders the top menu holds a run of
        // 500 and then a plain entry for position 500.
        QAction* entry = top && run.first == 0 ? menus.AddSong.front() : menu.addAction(QString());
        if (top && run.first > 0) menus.AddSong.push_back(entry);
        entry->setObjectName(QStringLiteral("AddSong(%1)").arg(run.first));
        entry->setText(name(run.first));
        entry->setData(m_folders[static_cast<size_t>(run.first)]);
        entry->setEnabled(true);
    }
}

void Bootlegs::addSong(int folder) {
    if (!enabledCommands(standing()).addSong) return;
    // The check above lets only these two lists through, so whatever is not Band is Solo.
    const int source = m_parts.view.tab() == database::Band ? database::Band : database::Solo;
    const std::optional<database::Entry> song =
        m_parts.browser.entry(source, list(source).current());
    if (!song || !song->record) return;
    if (m_parts.store.lines.empty()) {
        prompts().message(&m_parts.window, "You haven't created any bootleg folders!",
                          Icon::Exclamation);
        return;
    }
    const QString name = m_parts.dialog().ask(
        "Add Song",
        "You can call this song a different name if you wish:", platform::fromCp1252(song->title));
    if (name.isEmpty()) return;

    // Qt stacks override cursors, so no return may come between this and the restore below.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const std::optional<int> added =
        folders::addSong(m_parts.store.lines, folder, *song->record, platform::toCp1252(name));
    if (added) redraw(*added, 1);
    QApplication::restoreOverrideCursor();
}

void Bootlegs::createFolder() {
    if (!enabledCommands(standing()).newFolder) return;
    const QString typed =
        m_parts.dialog().ask("Create Folder", "Enter a name for your new Bootleg folder:", {});
    // An empty answer ends the command with nothing changed.
    if (typed.isEmpty()) return;
    const std::optional<int> created =
        folders::createFolder(m_parts.store.lines, platform::toCp1252(typed));
    if (!created) {
        prompts().message(&m_parts.window, "You've already got a folder of that name.",
                          Icon::Exclamation);
        return;
    }
    redraw(*created, 1);
}

void Bootlegs::rename() {
    if (!enabledCommands(standing()).rename) return;
    OutlineModel& bootlegs = list(kBootlegs);
    const int entry = bootlegs.current();
    const QString typed = m_parts.dialog().ask(
        "Rename", "Enter a new name for the item:", platform::fromCp1252(bootlegs.text(entry)));
    const bool song = !isFolderLine(m_parts.store.lines[static_cast<size_t>(entry)]);
    const std::optional<std::string> name =
        folders::rename(m_parts.store.lines, entry, platform::toCp1252(typed));
    if (!name) return;
    redraw(entry, 0);
    if (!song) return;
    // The song's folder is closed and opened again, so that it is drawn anew.
    const int folder = bootlegs.parent(entry);
    if (folder >= 0) {
        // toggleEntry is told only the list, so the folder has to be made current first.
        bootlegs.setCurrent(folder);
        m_parts.browser.toggleEntry(kBootlegs);
        // Runs only when the first toggle left the folder closed, so that a folder it has just
        // opened is not shut again.
        if (bootlegs.picture(folder) == OutlineModel::Closed)
            m_parts.browser.toggleEntry(kBootlegs);
    }
    // The steps above made the folder current. The song's index still holds, since a rename moves
    // no lines.
    bootlegs.setCurrent(entry);
    m_parts.browser.display(kBootlegs);
}

void Bootlegs::deleteItem() {
    if (!enabledCommands(standing()).deleteIt) return;
    OutlineModel& bootlegs = list(kBootlegs);
    const int entry = bootlegs.current();
    // Read before the removal, after which this index may hold a different line or none.
    const bool song = !isFolderLine(m_parts.store.lines[static_cast<size_t>(entry)]);
    const QString question = song ? QStringLiteral("Are you sure you want to delete this song?")
                                  : QStringLiteral("Are you sure you want to delete this folder?");
    if (prompts().message(&m_parts.window, question, Icon::Question, Buttons::YesNo) != Answer::Yes)
        return;
    // The removal runs first, as an argument, so the list is redrawn from the shortened lines.
    // Deleting a folder with three songs gives a count of -4.
    redraw(entry, -removeEntry(m_parts.store.lines, entry));
    // After a song is deleted another entry may be current, and its page is then shown.
    if (song && bootlegs.isValid(bootlegs.current())) m_parts.browser.display(kBootlegs);
}

// Step is -1 for up and 1 for down.
void Bootlegs::moveSong(int step) {
    const Enabled enabled = enabledCommands(standing());
    if (!(step < 0 ? enabled.moveUp : enabled.moveDown)) return;
    OutlineModel& bootlegs = list(kBootlegs);
    const int entry = bootlegs.current();
    const std::optional<int> moved = folders::moveSong(m_parts.store.lines, entry, step);
    if (!moved) return;
    // Two songs change places: nothing else moves.
    redraw(entry, 0);
    // The old index now holds the neighbour, so the current entry has to follow the song to its
    // new place before it is displayed.
    bootlegs.setCurrent(*moved);
    m_parts.browser.display(kBootlegs);
}

}  // namespace folders
