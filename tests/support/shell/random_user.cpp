#include "support/shell/random_user.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QKeySequence>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <algorithm>
#include <optional>
#include <unordered_map>

#include "app/shell/program.h"
#include "folders/fave_array.h"
#include "folders/shell/folder_dialog.h"
#include "search/shell/find_window.h"
#include "support/fixed_clock.h"
#include "support/shell/scripted_prompts.h"
#include "ui/shell/main_window.h"

namespace testing_support {

namespace {

struct Key {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};

// Moving about.
const Key kMoves[] = {
    {Qt::Key_Left},
    {Qt::Key_Right},
    {Qt::Key_Up},
    {Qt::Key_Down},
    {Qt::Key_Return},
    {Qt::Key_Tab},
    {Qt::Key_Backtab, Qt::ShiftModifier},
    {Qt::Key_Escape},
    {Qt::Key_Home},
    {Qt::Key_End},
    {Qt::Key_PageUp},
    {Qt::Key_PageDown},
    {Qt::Key_Space},
    {Qt::Key_Backspace},
    {Qt::Key_Plus, Qt::KeypadModifier},
    {Qt::Key_Minus, Qt::KeypadModifier},
    {Qt::Key_Asterisk, Qt::KeypadModifier},
};

// Every shortcut the program answers.
const Key kShortcuts[] = {
    {Qt::Key_F1},
    {Qt::Key_Q, Qt::ControlModifier},
    {Qt::Key_L, Qt::ControlModifier},
    {Qt::Key_S, Qt::ControlModifier},
    {Qt::Key_F, Qt::ControlModifier},
    {Qt::Key_F3},
    {Qt::Key_F2},
    {Qt::Key_Delete},
    {Qt::Key_R, Qt::ControlModifier},
    {Qt::Key_U, Qt::ControlModifier},
    {Qt::Key_D, Qt::ControlModifier},
    {Qt::Key_1, Qt::ControlModifier},
    {Qt::Key_2, Qt::ControlModifier},
    {Qt::Key_3, Qt::ControlModifier},
    {Qt::Key_4, Qt::ControlModifier},
    {Qt::Key_Tab, Qt::ControlModifier},
    {Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier},
    {Qt::Key_PageUp, Qt::ControlModifier},
    {Qt::Key_PageDown, Qt::ControlModifier},
};

// Inside a dialog: its own keys, and typing.
const Key kDialogKeys[] = {
    {Qt::Key_Tab},    {Qt::Key_Backtab, Qt::ShiftModifier},
    {Qt::Key_Up},     {Qt::Key_Down},
    {Qt::Key_Space},  {Qt::Key_Return},
    {Qt::Key_Escape}, {Qt::Key_Backspace},
    {Qt::Key_Home},   {Qt::Key_End},
};

// Letters pressed on the main window, where they move to an entry or a button.
constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz";

// Letters of folder and search names: few enough that names meet again, with a blank, an
// ampersand, accented letters and two characters Windows-1252 lacks.
const QString kTyped = QStringLiteral("aeiorstAEThe &\u00e9\u00fc\u20ac\u0142");

// One character typed; those beyond ASCII arrive as a key event that carries only text.
void type(QWidget* target, QChar c) {
    if (c.unicode() < 0x80)
        QTest::keyClick(target, c.toLatin1());
    else
        QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// A right press on text brings up its context menu, which runs a modal loop of its own.
bool holdsText(const QWidget* widget) {
    for (; widget; widget = widget->parentWidget())
        if (qobject_cast<const QLineEdit*>(widget) ||
            qobject_cast<const QAbstractScrollArea*>(widget) ||
            qobject_cast<const QComboBox*>(widget))
            return true;
    return false;
}

std::vector<QWidget*> pressable(QWidget& window) {
    std::vector<QWidget*> out;
    for (QWidget* widget : window.findChildren<QWidget*>())
        if (widget->isVisible() && widget->isEnabled() && widget->window() == &window &&
            widget->width() > 0 && widget->height() > 0)
            out.push_back(widget);
    return out;
}

std::vector<std::string> folderNames(app::Program& program) {
    std::vector<std::string> names;
    for (const std::string& line : program.faveArray().lines)
        if (folders::isFolderLine(line)) names.push_back(line);
    return names;
}

// Where a key goes: the window's focus widget (the one it gives the keys to when it is
// active), else the window itself.
QWidget* focusIn(QWidget& window) {
    QWidget* focus = window.focusWidget();
    return focus && focus->isVisible() ? focus : &window;
}

// A control as the trail names it: its object name, else its class.
QString nameOf(const QWidget* widget) {
    return widget->objectName().isEmpty() ? QString(widget->metaObject()->className())
                                          : widget->objectName();
}

QString keyName(const Key& key) { return QKeySequence(key.modifiers | key.key).toString(); }

void settle() {
    for (int k = 0; k < 3; ++k) QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace

RandomUser::RandomUser(std::uint32_t seed, ScriptedPrompts& prompts, FixedClock& clock,
                       QString fileFolder)
    : m_random(seed), m_prompts(prompts), m_clock(clock), m_fileFolder(std::move(fileFolder)) {
    m_prompts.onModal = [this](QDialog& dialog) { playDialog(dialog); };
}

RandomUser::~RandomUser() { m_prompts.onModal = nullptr; }

int RandomUser::below(int count) {
    return count <= 1 ? 0 : std::uniform_int_distribution<int>(0, count - 1)(m_random);
}

bool RandomUser::chance(int percent) { return below(100) < percent; }

void RandomUser::supplyAnswers() {
    while (m_prompts.answers.size() < 4)
        m_prompts.answers.push_back(chance(50) ? platform::Answer::Yes : platform::Answer::No);
    static const char* const names[] = {"orlan.txt", "songs.txt", "Wolf Hour.txt"};
    while (m_prompts.files.size() < 2) {
        if (chance(30))
            m_prompts.files.push_back(std::nullopt);
        else
            m_prompts.files.push_back(m_fileFolder + "/" + names[below(3)]);
    }
    std::uniform_real_distribution<double> fraction(0.0, 1.0);
    while (m_clock.fractions.size() < 16) m_clock.fractions.push_back(fraction(m_random));
}

void RandomUser::act(app::Program& program) {
    ui::MainWindow& window = *program.mainWindow();
    supplyAnswers();
    const std::vector<std::string> before = folderNames(program);
    if (QWidget* popup = QApplication::activePopupWidget()) {
        // An open menu or drop-down list takes the next press or key.
        if (chance(50)) {
            static const Qt::Key keys[] = {Qt::Key_Up,    Qt::Key_Down,   Qt::Key_Left,
                                           Qt::Key_Right, Qt::Key_Return, Qt::Key_Escape};
            const Qt::Key key = keys[below(6)];
            note("key " + keyName({key}) + " on the open " + nameOf(popup));
            QTest::keyClick(popup, key);
            ++m_figures.keyPresses;
        } else {
            const QPoint at(below(popup->width()), below(popup->height()));
            note(QString("press on the open %1 at %2,%3")
                     .arg(nameOf(popup))
                     .arg(at.x())
                     .arg(at.y()));
            QTest::mouseClick(popup, Qt::LeftButton, {}, at);
            ++m_figures.mousePresses;
        }
    } else {
        // Another window (the help viewer) may have come up; the user comes back.
        if (QApplication::activeWindow() != &window) window.activateWindow();
        const int kind = below(100);
        if (kind < 45)
            press(window);
        else if (kind < 78)
            pressKey(window);
        else if (kind < 95)
            chooseMenuItem(window);
        else
            makeFolder(window);
    }
    ++m_figures.events;
    settle();
    if (!program.hasEnded()) noteFolders(before, folderNames(program));
}

void RandomUser::press(QWidget& window) {
    const std::vector<QWidget*> targets = pressable(window);
    if (targets.empty()) return;
    QWidget* target = targets[static_cast<std::size_t>(below(static_cast<int>(targets.size())))];
    const QPoint at(below(target->width()), below(target->height()));
    const int how = below(100);
    Qt::MouseButton button = Qt::LeftButton;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    if (how >= 90 && !holdsText(target)) button = Qt::RightButton;
    if (how >= 85 && how < 90) modifiers = chance(50) ? Qt::ShiftModifier : Qt::ControlModifier;
    ++m_figures.mousePresses;
    note(QString("%1 %2 on %3 at %4,%5")
             .arg(how >= 65 && how < 85 ? "double click" : "click")
             .arg(button == Qt::RightButton ? "right" : "left")
             .arg(nameOf(target))
             .arg(at.x())
             .arg(at.y()));
    if (how >= 65 && how < 85) {
        // A double click as the window system delivers it.
        QTest::mouseClick(target, button, modifiers, at);
        QTest::mouseDClick(target, button, modifiers, at);
        QTest::mouseRelease(target, button, modifiers, at);
        return;
    }
    QTest::mouseClick(target, button, modifiers, at);
}

void RandomUser::pressKey(QWidget& window) {
    QWidget* target = focusIn(window);
    ++m_figures.keyPresses;
    if (chance(25)) {
        const char letter = kLetters[below(static_cast<int>(std::size(kLetters)) - 1)];
        note(QString("letter %1 to %2").arg(letter).arg(nameOf(target)));
        QTest::keyClick(target, letter);
        return;
    }
    const Key& key = chance(50) ? kMoves[below(static_cast<int>(std::size(kMoves)))]
                                : kShortcuts[below(static_cast<int>(std::size(kShortcuts)))];
    note("key " + keyName(key) + " to " + nameOf(target));
    QTest::keyClick(target, key.key, key.modifiers);
}

// The user's own habit: to the Bootlegs tab and F2, so that long runs keep folders.
void RandomUser::makeFolder(QWidget& window) {
    m_figures.keyPresses += 2;
    note("keys Ctrl+4, F2");
    QTest::keyClick(focusIn(window), Qt::Key_4, Qt::ControlModifier);
    QTest::keyClick(focusIn(window), Qt::Key_F2);
}

void RandomUser::chooseMenuItem(QWidget& window) {
    QMenuBar* bar = static_cast<QMainWindow&>(window).menuBar();
    std::vector<QAction*> items;
    for (QAction* title : bar->actions()) {
        QMenu* menu = title->menu();
        if (!menu || !title->isVisible() || !title->isEnabled()) continue;
        // Opening a menu prepares it ("&Search" and "Boot&legs" set their items then).
        menu->popup(QPoint(0, 0));
        std::vector<QMenu*> open{menu};
        while (!open.empty()) {
            QMenu* at = open.back();
            open.pop_back();
            for (QAction* action : at->actions()) {
                if (action->isSeparator() || !action->isVisible() || !action->isEnabled()) continue;
                if (action->menu())
                    open.push_back(action->menu());
                else
                    items.push_back(action);
            }
        }
        menu->hide();
    }
    // This user rarely quits: most exits drawn are drawn again from the other items.
    const auto exits = [](const QAction* action) {
        return action->objectName() == "Exit" || action->objectName() == "ExitThruGame";
    };
    if (chance(80)) items.erase(std::remove_if(items.begin(), items.end(), exits), items.end());
    if (items.empty()) return;
    ++m_figures.menuChoices;
    QAction* chosen = items[static_cast<std::size_t>(below(static_cast<int>(items.size())))];
    note("menu " + chosen->objectName());
    chosen->trigger();
}

void RandomUser::playDialog(QDialog& dialog) {
    ++m_figures.dialogs;
    ++m_figures.dialogsByClass[dialog.metaObject()->className()];
    note(QString("  in the dialog ") + dialog.metaObject()->className());
    ++m_dialogDepth;
    supplyAnswers();
    auto* find = qobject_cast<search::FindWindow*>(&dialog);
    const auto typeSomething = [&] {
        QWidget* target = focusIn(dialog);
        QString text;
        for (int n = 1 + below(8); n > 0; --n)
            text += kTyped[below(static_cast<int>(kTyped.size()))];
        note("  type \"" + text + "\" into " + nameOf(target));
        for (const QChar c : text) type(target, c);
    };
    // A name asked for is mostly typed straight away and taken.
    if (qobject_cast<folders::FolderDialog*>(&dialog) && chance(60)) {
        typeSomething();
        note("  Enter");
        QTest::keyClick(focusIn(dialog), Qt::Key_Return);
    }
    for (int step = below(10); step >= 0 && dialog.isVisible() && m_dialogDepth < 4; --step) {
        const int kind = below(100);
        if (kind < 30) {
            typeSomething();
        } else if (kind < 65) {
            const std::vector<QWidget*> targets = pressable(dialog);
            if (!targets.empty()) {
                QWidget* target =
                    targets[static_cast<std::size_t>(below(static_cast<int>(targets.size())))];
                const QPoint at(below(target->width()), below(target->height()));
                note(QString("  click on %1 at %2,%3").arg(nameOf(target)).arg(at.x()).arg(at.y()));
                QTest::mouseClick(target, Qt::LeftButton, {}, at);
            }
        } else {
            QWidget* target = focusIn(dialog);
            const Key& key = kDialogKeys[below(static_cast<int>(std::size(kDialogKeys)))];
            note("  key " + keyName(key) + " to " + nameOf(target));
            QTest::keyClick(target, key.key, key.modifiers);
        }
        // The Find window compiles its titles from the event loop.
        for (int tick = 0; tick < 200 && find && find->compiling(); ++tick)
            QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }
    // Done with it: Enter on whatever has the focus, or Esc as every dialog takes it,
    // then the window's close box.
    if (dialog.isVisible() && chance(50)) {
        note("  Enter");
        QTest::keyClick(focusIn(dialog), Qt::Key_Return);
        QCoreApplication::processEvents();
    }
    if (dialog.isVisible()) {
        note("  Esc");
        QTest::keyClick(&dialog, Qt::Key_Escape);
    }
    if (dialog.isVisible()) dialog.close();
    --m_dialogDepth;
}

void RandomUser::note(const QString& what) {
    m_trail.push_back(QString("%1: %2").arg(m_figures.events).arg(what));
    if (m_trail.size() > 40) m_trail.pop_front();
}

QString RandomUser::trail() const {
    QString out;
    for (const QString& line : m_trail) out += line + "\n";
    return out;
}

void RandomUser::noteFolders(const std::vector<std::string>& before,
                             const std::vector<std::string>& after) {
    // Only a creation adds a folder; long runs hold thousands, so the lists are counted.
    if (after.size() <= before.size()) return;
    std::unordered_map<std::string, int> left;
    for (const std::string& name : before) ++left[name];
    for (const std::string& name : after)
        if (left[name]-- <= 0) m_figures.foldersMade.push_back(name);
}

}  // namespace testing_support
