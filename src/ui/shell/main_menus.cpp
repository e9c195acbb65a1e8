/*
 * Builds the menu bar from one table, in which each row describes an entry and names the function
 * that stores the finished object in its MainMenus member. buildMainMenus walks the rows once and
 * finds each parent by name among the menus made so far, so a menu's row must come before the rows
 * placed in it. Row order is also the order on screen. Qt's parent objects own what is made; the
 * returned struct just points at it.
 */
#include "ui/shell/main_menus.h"

#include <QAction>
#include <QHash>
#include <QMenu>
#include <QMenuBar>

#include "platform/access/shell/check_menu_item.h"

namespace ui {

namespace {

enum class Kind { Menu, Item, Checked, Separator };

using M = MainMenus;

// A shortcut given as {} is Qt::Key_unknown, the default of QKeyCombination, and a row without a
// kind is a plain Item.
struct MenuRow {
    void (*bind)(M&, QObject*);
    const char* name;
    const char* caption;
    const char* container;     // "" for the menu bar
    QKeyCombination shortcut;  // Qt::Key_unknown: none
    Kind kind = Kind::Item;
};

// The form of the member decides at compile time how it is filled. With an Index one array element
// is set, so bindTo<&M::TextSize, 2> fills TextSize[2]; a member with push_back, such as AddSong,
// grows by one; a plain pointer is assigned. qobject_cast gives null if the object is not of the
// slot's type, so a row whose kind does not suit its member stores a null pointer without an
// error.
template <auto Member, int Index = -1>
void bindTo(M& menus, QObject* object) {
    auto& slot = menus.*Member;
    if constexpr (Index >= 0) {
        slot[Index] = qobject_cast<std::remove_reference_t<decltype(slot[Index])>>(object);
    } else if constexpr (requires { slot.push_back(nullptr); }) {
        slot.push_back(qobject_cast<QAction*>(object));
    } else {
        slot = qobject_cast<std::remove_reference_t<decltype(slot)>>(object);
    }
}

// For separators, which have no member, so that the loop can call bind without a test.
void none(M&, QObject*) {}

// One control a line, so that the table reads like the layout it mirrors.
// clang-format off
const MenuRow kRows[] = {
    {bindTo<&M::QuoteGameMenu>, "QuoteGameMenu", "&Quote Game", "", {}, Kind::Menu},
    {bindTo<&M::RestartGame>, "RestartGame", "&Restart Game", "QuoteGameMenu", {}},
    {bindTo<&M::EndGame>, "EndGame", "&End Game", "QuoteGameMenu", {}},
    {none, "sep20", "", "QuoteGameMenu", {}, Kind::Separator},
    {bindTo<&M::ExitThruGame>, "ExitThruGame", "E&xit Tavro", "QuoteGameMenu", {}},
    {bindTo<&M::File>, "File", "&Tavro", "", {}, Kind::Menu},
    {bindTo<&M::OpenQuoteGame>, "OpenQuoteGame", "&Quote Game", "File", Qt::CTRL | Qt::Key_Q},
    {bindTo<&M::OpenCalendar>, "OpenCalendar", "Tavro &Calendar", "File", Qt::CTRL | Qt::Key_L},
    {none, "sep02", "", "File", {}, Kind::Separator},
    {bindTo<&M::SaveAs>, "SaveAs", "&Save/Append This Article As...", "File", Qt::CTRL | Qt::Key_S},
    {none, "sep00", "", "File", {}, Kind::Separator},
    {bindTo<&M::TextSizex>, "TextSizex", "&Text Size", "File", {}, Kind::Menu},
    {bindTo<&M::TextSize, 0>, "TextSize(0)", "&Small", "TextSizex", {}, Kind::Checked},
    {bindTo<&M::TextSize, 1>, "TextSize(1)", "&Medium", "TextSizex", {}, Kind::Checked},
    {bindTo<&M::TextSize, 2>, "TextSize(2)", "&Large", "TextSizex", {}, Kind::Checked},
    {bindTo<&M::ShowGraphics>, "ShowGraphics", "Show &Graphics", "File", {}, Kind::Checked},
    {none, "sep01", "", "File", {}, Kind::Separator},
    {bindTo<&M::Exit>, "Exit", "E&xit", "File", {}},
    {bindTo<&M::Searchy>, "Searchy", "&Search", "", {}, Kind::Menu},
    {bindTo<&M::Find>, "Find", "Find...", "Searchy", Qt::CTRL | Qt::Key_F},
    {bindTo<&M::FindNxt>, "FindNxt", "Find Next", "Searchy", QKeyCombination(Qt::Key_F3)},
    {bindTo<&M::FaveMenu>, "FaveMenu", "Boot&legs", "", {}, Kind::Menu},
    {bindTo<&M::AddSong2>, "AddSong2", "&Add This Song...", "FaveMenu", {}, Kind::Menu},
    {bindTo<&M::AddSong>, "AddSong(0)", "[no folders]", "AddSong2", {}},
    {bindTo<&M::DeleteIt>, "DeleteIt", "&Delete...", "FaveMenu", QKeyCombination(Qt::Key_Delete)},
    {bindTo<&M::RenameFolder>, "RenameFolder", "&Rename...", "FaveMenu", Qt::CTRL | Qt::Key_R},
    {none, "sep30", "", "FaveMenu", {}, Kind::Separator},
    {bindTo<&M::NewFolder>, "NewFolder", "&Create Folder...", "FaveMenu",
     QKeyCombination(Qt::Key_F2)},
    {none, "sep31", "", "FaveMenu", {}, Kind::Separator},
    {bindTo<&M::MoveUp>, "MoveUp", "Move Item &Up", "FaveMenu", Qt::CTRL | Qt::Key_U},
    {bindTo<&M::MoveDown>, "MoveDown", "Move Item &Down", "FaveMenu", Qt::CTRL | Qt::Key_D},
    {bindTo<&M::HelpMenu>, "HelpMenu", "&Help", "", {}, Kind::Menu},
    {bindTo<&M::Contents>, "Contents", "Contents...", "HelpMenu", QKeyCombination(Qt::Key_F1)},
    {none, "sep40", "", "HelpMenu", {}, Kind::Separator},
    {bindTo<&M::About>, "About", "&About Tavro...", "HelpMenu", {}},
};
// clang-format on

}  // namespace

MainMenus buildMainMenus(QMenuBar& bar) {
    platform::readCheckMenuItemsAsSuch();
    MainMenus menus;
    QHash<QString, QMenu*> byName;
    for (const MenuRow& row : kRows) {
        // No row has an empty name, so "" yields null and the menu goes on the bar. TextSizex
        // finds File because File's row came earlier; the other way round it would land on the bar
        // itself.
        QMenu* container = byName.value(row.container);
        QObject* made = nullptr;
        if (row.kind == Kind::Menu) {
            QMenu* menu = container ? container->addMenu(row.caption) : bar.addMenu(row.caption);
            menu->setObjectName(row.name);
            byName.insert(row.name, menu);
            made = menu;
        } else {
            // The container is not tested for null here, so a row of these kinds must name a menu
            // already made.
            QAction* action = row.kind == Kind::Separator ? container->addSeparator()
                                                          : container->addAction(row.caption);
            action->setObjectName(row.name);
            if (row.shortcut.key() != Qt::Key_unknown) action->setShortcut(row.shortcut);
            action->setCheckable(row.kind == Kind::Checked);
            made = action;
        }
        row.bind(menus, made);
    }
    menus.ShowGraphics->setChecked(true);
    // Hides just the entry on the bar; MainView::apply shows it while a game is open.
    menus.QuoteGameMenu->menuAction()->setVisible(false);
    return menus;
}

}  // namespace ui
