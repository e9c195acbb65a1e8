// The menu "Boot&legs" on the real main window, driven as a user drives it: tabs, clicks,
// the menu opening, shortcut keys and answers typed into the input dialog.

#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <deque>

#include "browse/shell/browse_fixture.h"
#include "folders/bootleg_menu.h"
#include "folders/shell/bootlegs.h"
#include "folders/shell/folder_dialog.h"
#include "ui/shell/main_menus.h"

using platform::OutlineModel;

namespace {

// The dialog's wording and the text in its box, as they stood when the question came up.
struct Asked {
    QString caption, prompt, proposed;
};

// Plays the user on the main window. A shortcut or menu entry that needs a name opens the folder
// dialog, the modal hook calls `answer`, and that types the next queued text with key events.
// Tests therefore queue their answers first, trigger the command, and then read the store, list 3
// and the recorded questions. Message boxes are not recorded in `asked`; they show up in
// `prompts.shown`.
class Bootlegs : public testing_support::BrowseFixture {
  protected:
    // What the user types at each question in turn, then Enter; none presses Esc, and
    // an empty text takes the proposed one.
    std::deque<std::optional<QString>> typed;
    // One record for each folder dialog opened during the test, oldest first, so those opened by
    // `createFolder` count as well.
    std::vector<Asked> asked;

    void SetUp() override {
        BrowseFixture::SetUp();
        // The command waits inside the modal dialog, so the test body cannot type after triggering
        // it; the keys have to come from this hook.
        prompts.onModal = [this](QDialog&) { answer(); };
    }

    ui::MainMenus& menus() { return window().menus(); }
    // The live store of the running program, fetched anew at each call, so it also works after the
    // program has been restarted.
    std::vector<std::string>& lines() { return program->faveArray().lines; }

    void answer() {
        folders::FolderControls& d = program->folderDialog()->controls();
        // Recorded before any key is sent, because typing overwrites the proposed text.
        asked.push_back(
            {program->folderDialog()->windowTitle(), d.Label1->text(), d.Text1->text()});
        // With nothing queued the answer is Esc, just as for a queued nullopt, so an unexpected
        // question is cancelled instead of being left open.
        const std::optional<QString> next = typed.empty() ? std::nullopt : typed.front();
        if (!typed.empty()) typed.pop_front();
        if (!next) return QTest::keyClick(d.Text1, Qt::Key_Escape);
        // Empty text sends no keys here, so Return accepts the proposal. Other text replaces the
        // proposal, since the dialog opens with it selected.
        QTest::keyClicks(d.Text1, *next);
        QTest::keyClick(d.Text1, Qt::Key_Return);
    }

    // The menu opens (and prepares itself), is read, and closes again.
    void withMenuOpen(const std::function<void()>& read) {
        // `popup` returns at once, where `exec` would wait for a choice, so `read` runs while the
        // menu is open.
        menus().FaveMenu->popup(QPoint(0, 0));
        read();
        menus().FaveMenu->hide();
    }

    // "&Add This Song..." > the submenu's entry k.
    void addTo(int k) {
        // k counts folders, not lines. The action is picked while the menu is open, since opening
        // fills the submenu, and is triggered after the menu has closed; it must still exist by
        // then. A k past the last entry makes `at` throw.
        QAction* entry = nullptr;
        withMenuOpen([&] { entry = menus().AddSong.at(static_cast<size_t>(k)); });
        entry->trigger();
    }

    // The name is queued before the key because F2 runs the whole question before it returns. List
    // 3 must be up: elsewhere F2 asks nothing, and the name would stay queued for a later
    // question.
    void createFolder(const QString& name) {
        typed.push_back(name);
        pressOnMainWindow(Qt::Key_F2);
    }

    // Songs get two leading blanks, so a comparison covers the shape of the tree as well as its
    // texts.
    std::vector<std::string> shownTexts() {
        std::vector<std::string> out;
        for (int i = 0; i < model(3).count(); ++i)
            out.push_back(std::string(model(3).level(i) == 2 ? "  " : "") + model(3).text(i));
        return out;
    }

    // Reads the file without text translation, so line ends stay "\r\n". If the file cannot be
    // opened the result is empty and the comparison fails.
    QByteArray settingsFile() {
        QFile file(settingsFolder + "TAVRO.INI");
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

}  // namespace

TEST_F(Bootlegs, TheMenuOffersWhatTheVisibleListAllows) {
    // Read inside `withMenuOpen`, because opening the menu is what brings these states up to date.
    // The order is add, delete, rename, new folder, up, down; adding is a submenu, so its state is
    // that of its menu action.
    const auto enabled = [this] {
        return std::vector<bool>{menus().AddSong2->menuAction()->isEnabled(),
                                 menus().DeleteIt->isEnabled(),
                                 menus().RenameFolder->isEnabled(),
                                 menus().NewFolder->isEnabled(),
                                 menus().MoveUp->isEnabled(),
                                 menus().MoveDown->isEnabled()};
    };
    using V = std::vector<bool>;
    withMenuOpen([&] {
        EXPECT_EQ(enabled(), V(6, false));
        // Without folders the submenu holds one disabled placeholder instead of being empty.
        ASSERT_EQ(menus().AddSong.size(), 1u);
        EXPECT_EQ(menus().AddSong[0]->text(), "[no folders]");
        EXPECT_FALSE(menus().AddSong[0]->isEnabled());
    });
    showEntry(1, 0);  // an album
    withMenuOpen([&] { EXPECT_EQ(enabled(), V(6, false)); });
    showEntry(1, 1);  // a song
    withMenuOpen([&] { EXPECT_EQ(enabled(), (V{true, false, false, false, false, false})); });
    pressTab(3);
    withMenuOpen([&] { EXPECT_EQ(enabled(), (V{false, false, false, true, false, false})); });
    createFolder("Live");
    createFolder("Rock & Roll");
    clickText(3, 1);
    withMenuOpen([&] {
        // A current folder enables moving too, although a folder does not move; the menu looks
        // only at whether there is a current entry.
        EXPECT_EQ(enabled(), (V{false, true, true, true, true, true}));
        ASSERT_EQ(menus().AddSong.size(), 2u);
        EXPECT_EQ(menus().AddSong[0]->text(), "Live");
        EXPECT_EQ(menus().AddSong[1]->text(), "Rock && Roll");  // shown as typed, no access key
        EXPECT_TRUE(menus().AddSong[1]->isEnabled());
    });
}

TEST_F(Bootlegs, ShortcutsDoNothingWhereTheMenuWouldNotOfferThem) {
    typed = {"Never asked"};
    pressOnMainWindow(Qt::Key_F2);  // the information list is up
    EXPECT_TRUE(asked.empty());
    EXPECT_TRUE(lines().empty());
    // `createFolder` queues its name at the back, so a leftover answer would be typed in its
    // place.
    typed.clear();

    pressTab(3);
    createFolder("Live");
    ASSERT_EQ(lines(), std::vector<std::string>{"Live"});
    // No current entry in list 3.
    pressOnMainWindow(Qt::Key_Delete);
    pressOnMainWindow(Qt::Key_R, Qt::ControlModifier);
    pressOnMainWindow(Qt::Key_U, Qt::ControlModifier);
    // The one question is the one `createFolder` asked. Without a current entry the rename key
    // asks nothing, and the delete key does not even ask for confirmation.
    EXPECT_EQ(asked.size(), 1u);
    EXPECT_TRUE(prompts.shown.empty());

    clickText(3, 0);  // a folder does not move
    pressOnMainWindow(Qt::Key_U, Qt::ControlModifier);
    pressOnMainWindow(Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(lines(), std::vector<std::string>{"Live"});

    pressTab(1);  // list 3 keeps its current entry, but is not up
    pressOnMainWindow(Qt::Key_Delete);
    EXPECT_TRUE(prompts.shown.empty());
    EXPECT_EQ(lines(), std::vector<std::string>{"Live"});
}

TEST_F(Bootlegs, AFolderNameIsRefusedInAnyCaseAndACancelChangesNothing) {
    pressTab(3);
    createFolder("Live");
    // The dialog accepts the name; the refusal comes afterwards as a message box, and the store
    // still has its single folder.
    createFolder("lIVE");
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].text, "You've already got a folder of that name.");
    EXPECT_EQ(prompts.shown[0].icon, platform::Icon::Exclamation);
    typed.push_back(std::nullopt);
    pressOnMainWindow(Qt::Key_F2);
    EXPECT_EQ(lines(), std::vector<std::string>{"Live"});
    EXPECT_EQ(model(3).count(), 1);
    // The last question is the cancelled one, which shows that the dialog did open and started out
    // empty.
    EXPECT_EQ(asked.back().caption, "Create Folder");
    EXPECT_EQ(asked.back().prompt, "Enter a name for your new Bootleg folder:");
    EXPECT_EQ(asked.back().proposed, "");
}

TEST_F(Bootlegs, AFiledSongOpensItsRecordUnderItsOwnName) {
    pressTab(3);
    createFolder("Live");
    showEntry(1, 1);
    typed.push_back(std::nullopt);  // cancelled: nothing is filed
    addTo(0);
    EXPECT_EQ(lines(), std::vector<std::string>{"Live"});
    typed.push_back("Quay");
    addTo(0);
    // Folder creation, the cancelled attempt and the accepted one, so index 2 is the last
    // question.
    ASSERT_EQ(asked.size(), 3u);
    EXPECT_EQ(asked[2].caption, "Add Song");
    EXPECT_EQ(asked[2].prompt, "You can call this song a different name if you wish:");
    // The proposal is the song's own title.
    EXPECT_EQ(asked[2].proposed, "Harbour Song");
    // The number in the line is the song's record; "Quay" exists only in this line.
    EXPECT_EQ(lines(), (std::vector<std::string>{"Live", " 12 Quay"}));
    EXPECT_EQ(model(1).current(), 1);  // the band list stays where it was
    showEntry(3, 1);
    // The title comes from the store line, while the text below is still that of the song's
    // record.
    EXPECT_EQ(c().title.Title->text(), "Quay");
    EXPECT_EQ(c().song.SongText->toPlainText(), "Down at the quay\nthe boats come home  ");
}

// More folders than a menu holds: the submenu offers runs of them, named by their first and
// last folders, and a run opens into its folders, each of which files the song as one
// entry of the submenu would.
TEST_F(Bootlegs, ManyFoldersComeInRunsThatOpenIntoTheirFolders) {
    constexpr int kFolders = 2 * folders::kMenuEntries + 3;
    std::vector<std::string> saved;
    for (int k = 0; k < kFolders; ++k) {
        saved.push_back("Folder " + std::to_string(k));
        if (k == 0) saved.push_back(" 45 Encore");
    }
    program->bootlegs()->restoreFolders(saved);
    showEntry(1, 1);
    QMenu* second = nullptr;
    for (int opening = 0; opening < 2; ++opening) {
        withMenuOpen([&] {
            QStringList runs;
            for (QAction* entry : menus().AddSong2->actions())
                if (entry->isVisible()) runs << entry->text();
            EXPECT_EQ(runs, (QStringList{QStringLiteral("Folder 0 \u2013 Folder 499"),
                                         QStringLiteral("Folder 500 \u2013 Folder 999"),
                                         QStringLiteral("Folder 1000 \u2013 Folder 1002")}));
            second = menus().AddSong2->actions().at(2)->menu();
        });
    }
    ASSERT_NE(second, nullptr);
    second->popup(QPoint(0, 0));
    const QList<QAction*> folders = second->actions();
    second->hide();
    ASSERT_EQ(folders.size(), folders::kMenuEntries);
    EXPECT_EQ(folders.front()->text(), "Folder 500");
    EXPECT_EQ(folders.back()->text(), "Folder 999");
    typed.push_back("Quay");
    folders.at(1)->trigger();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].caption, "Add Song");
    // Folder 501 stands on line 502, after the first folder's song.
    EXPECT_EQ(lines().at(502), "Folder 501");
    EXPECT_EQ(lines().at(503), " 12 Quay");
    EXPECT_EQ(lines().size(), saved.size() + 1);
}

TEST_F(Bootlegs, DeletingAsksAndNoLeavesEverything) {
    pressTab(3);
    createFolder("Live");
    showEntry(2, 2);
    typed.push_back("");
    addTo(0);
    showEntry(3, 0);
    // Scripts No for the first confirmation only.
    prompts.answers = {platform::Answer::No};
    pressOnMainWindow(Qt::Key_Delete);
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].text, "Are you sure you want to delete this folder?");
    EXPECT_EQ(prompts.shown[0].icon, platform::Icon::Question);
    EXPECT_EQ(prompts.shown[0].buttons, platform::Buttons::YesNo);
    EXPECT_EQ(lines(), (std::vector<std::string>{"Live", " 20 Solo Song"}));
    pressOnMainWindow(Qt::Key_Delete);  // Yes: the folder goes with its song
    EXPECT_TRUE(lines().empty());
    EXPECT_EQ(model(3).count(), 0);
}

// Everything a user does with the folders, then Exit and a new start: the same tree
// comes back, and the next Exit writes the same bytes.
TEST_F(Bootlegs, ARoundTripThroughTheWindowsKeepsEveryFolder) {
    pressTab(3);
    createFolder("Live");
    createFolder("Studio");
    // The blanks around a folder name are dropped, so the tree below shows "Demos".
    createFolder("  Demos  ");
    showEntry(1, 1);
    typed.push_back("Harbour (live)");
    addTo(0);
    showEntry(1, 5);
    typed.push_back("");  // the proposed name
    addTo(0);
    showEntry(2, 2);
    typed.push_back("Solo take");
    addTo(2);
    ASSERT_EQ(shownTexts(), (std::vector<std::string>{"Live", "  Harbour (live)", "  Chained",
                                                      "Studio", "Demos", "  Solo take"}));

    // "Chained" is at 2. Moving it up swaps it with "Harbour (live)" at 1, and the current entry
    // and the title shown go with it.
    showEntry(3, 2);
    pressOnMainWindow(Qt::Key_U, Qt::ControlModifier);
    EXPECT_EQ(model(3).current(), 1);
    EXPECT_EQ(c().title.Title->text(), "Chained");
    clickText(3, 2);
    typed.push_back("Harbour, rainy night");
    pressOnMainWindow(Qt::Key_R, Qt::ControlModifier);
    EXPECT_EQ(asked.back().proposed, "Harbour (live)");
    EXPECT_EQ(model(3).current(), 2);
    // Renaming redraws the list, and the folder around the song must still be expanded after that.
    EXPECT_TRUE(model(3).expanded(0));
    EXPECT_EQ(c().title.Title->text(), "Harbour, rainy night");
    // "Studio" is at 3. Once it is deleted "Demos" takes that index, and it has to be clicked
    // before it can be renamed.
    clickText(3, 3);
    pressOnMainWindow(Qt::Key_Delete);
    clickText(3, 3);
    typed.push_back("Demo tapes");
    pressOnMainWindow(Qt::Key_R, Qt::ControlModifier);

    const std::vector<std::string> expected = {"Live", " 17 Chained", " 12 Harbour, rainy night",
                                               "Demo tapes", " 20 Solo take"};
    EXPECT_EQ(lines(), expected);
    // Kept for comparison with the tree that the next start builds from the file.
    const std::vector<std::string> tree = shownTexts();
    // The start-up article reopens: the next start then leaves the same key to write.
    showEntry(0, 14);
    menus().Exit->trigger();
    ASSERT_EQ(endedWith, 0);
    const QByteArray written = settingsFile();
    EXPECT_TRUE(
        written.endsWith("-----\r\nLive\r\n 17 Chained\r\n 12 Harbour, rainy night\r\n"
                         "Demo tapes\r\n 20 Solo take\r\n"))
        << written.toStdString();

    // The first program has to be gone before the second starts, so that what appears next was
    // read from the file.
    program.reset();
    ASSERT_TRUE(start());
    EXPECT_EQ(lines(), expected);
    EXPECT_EQ(shownTexts(), tree);
    // Which folders were open is not carried over: after the restart the level 1 entries are all
    // closed.
    for (int i = 0; i < model(3).count(); ++i)
        EXPECT_EQ(model(3).picture(i),
                  model(3).level(i) == 1 ? OutlineModel::Closed : OutlineModel::Leaf);
    menus().Exit->trigger();
    // The second Exit writes the same bytes, so reading and writing the store loses and adds
    // nothing.
    EXPECT_EQ(settingsFile(), written);
}
