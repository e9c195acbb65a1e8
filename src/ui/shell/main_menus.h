#pragma once
// The main window's menu bar under the names of its items. Each QMenu and QAction has
// its name as objectName; "&Search" and "Boot&legs" do their work when they open
// (QMenu::aboutToShow). AddSong grows to one item per folder, AddSong(0) first, while the
// folders fit in one menu; more come in runs of folders, submenus that AddSong leaves out.
// ShowGraphics and TextSize(0..2) carry check marks; Qt flips a mark itself before it
// emits triggered(), so a handler reads the new state, or sets all three sizes itself.

#include <QString>
#include <array>
#include <vector>

class QAction;
class QMenu;
class QMenuBar;

namespace ui {

struct MainMenus {
    QMenu* QuoteGameMenu = nullptr;
    QAction* RestartGame = nullptr;
    QAction* EndGame = nullptr;
    QAction* ExitThruGame = nullptr;
    QMenu* File = nullptr;
    QAction* OpenQuoteGame = nullptr;
    QAction* OpenCalendar = nullptr;
    QAction* SaveAs = nullptr;
    QMenu* TextSizex = nullptr;
    std::array<QAction*, 3> TextSize{};
    QAction* ShowGraphics = nullptr;
    QAction* Exit = nullptr;
    QMenu* Searchy = nullptr;
    QAction* Find = nullptr;
    QAction* FindNxt = nullptr;
    QMenu* FaveMenu = nullptr;
    QMenu* AddSong2 = nullptr;
    std::vector<QAction*> AddSong;
    QAction* DeleteIt = nullptr;
    QAction* RenameFolder = nullptr;
    QAction* NewFolder = nullptr;
    QAction* MoveUp = nullptr;
    QAction* MoveDown = nullptr;
    QMenu* HelpMenu = nullptr;
    QAction* Contents = nullptr;
    QAction* About = nullptr;
};

// Fills bar with the whole menu bar, in order, and returns its items.
MainMenus buildMainMenus(QMenuBar& bar);

}  // namespace ui
