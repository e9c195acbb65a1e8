// The settings file against the real program: what a start makes of it, and what Exit
// writes.

#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>

#include "browse/shell/browse_fixture.h"
#include "platform/screen/shell/fonts.h"
#include "settings/written_head.h"
#include "ui/shell/controls.h"
#include "ui/shell/main_menus.h"
#include "ui/shell/picture_store.h"

using testing_support::ProgramFixture;

namespace {

// Held as a QByteArray so that + joins it to the literals below and left() can cut it; two plain
// char arrays could not be added.
const QByteArray kHead = testing_support::kWrittenHead;

// A test puts a file in place with writeSettings() before the start, since that is when it is
// read, then triggers Exit, and only after that compares written() byte for byte.
class SettingsFileTest : public ProgramFixture {
  protected:
    // Put together on each call, so a test may point settingsFolder elsewhere before it starts the
    // program; settingsFolder has to end in a slash.
    QString file() { return settingsFolder + "TAVRO.INI"; }
    ui::MainMenus& menus() { return window().menus(); }
    ui::MainControls& c() { return window().controls(); }
    platform::OutlineModel& model(int n) {
        return c().lists.Outline[static_cast<size_t>(n)]->model();
    }

    // Replaces whatever the file held. The bytes are surely on disk only when out is closed on
    // return, so call this before start(), not beside it.
    void writeSettings(const QByteArray& bytes) {
        QFile out(file());
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
    }
    // A file that can't be opened gives an empty array, which never equals an expectation that
    // begins with kHead, so a missing file fails the comparison.
    QByteArray written() {
        QFile in(file());
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    }
    // Starts on the small catalogue of the browsing tests.
    void startSmall() {
        writeDataText(testing_support::kBrowseData);
        ASSERT_TRUE(start());
    }
    std::vector<bool> sizesTicked() {
        std::vector<bool> out;
        for (QAction* size : menus().TextSize) out.push_back(size->isChecked());
        return out;
    }
};

}  // namespace

// With no file to read, graphics are on and no text size is ticked. The size line is then written
// empty, between the key and the dashes, and no folder lines follow.
TEST_F(SettingsFileTest, AFirstRunAndExitWriteTheFixedLines) {
    startSmall();
    EXPECT_TRUE(menus().ShowGraphics->isChecked());
    EXPECT_EQ(sizesTicked(), std::vector<bool>(3, false));
    EXPECT_EQ(model(3).count(), 0);
    menus().Exit->trigger();
    EXPECT_EQ(endedWith, 0);
    EXPECT_EQ(written(), kHead + "1\r\n014\r\n\r\n-----\r\n");
}

// The folder lines must come from memory here, as the file they were read from is gone before
// Exit.
TEST_F(SettingsFileTest, ASettingsFolderRemovedWhileRunningIsMadeAgainAtTheEnd) {
    writeSettings(kHead + "1\r\n014\r\n\r\n-----\r\nLive\r\n 12 Harbour (live)\r\n");
    startSmall();
    ASSERT_TRUE(QDir(settingsFolder).removeRecursively());
    menus().Exit->trigger();
    EXPECT_TRUE(prompts.shown.empty());
    EXPECT_EQ(written(), kHead + "1\r\n014\r\n\r\n-----\r\nLive\r\n 12 Harbour (live)\r\n");
}

TEST_F(SettingsFileTest, TheFileSetsShowGraphicsTheTextSizeAndTheFolders) {
    writeSettings(kHead + "0\r\n014\r\n 2 \r\n-----\r\nLive\r\n 12 Harbour (live)\r\n\r\n");
    startSmall();
    EXPECT_FALSE(menus().ShowGraphics->isChecked());
    EXPECT_EQ(sizesTicked(), (std::vector<bool>{false, false, true}));
    for (ui::TextPane* pane : textPanes()) {
        // The expected family is asked of layoutFont, so the check holds whichever family it gives
        // for Arial.
        EXPECT_EQ(pane->font().family(), platform::layoutFont("Arial", 9.75).family())
            << pane->objectName().toStdString();
        EXPECT_EQ(pane->font().pointSizeF(), 9.75) << pane->objectName().toStdString();
    }
    EXPECT_EQ(program->faveArray().lines,
              (std::vector<std::string>{"Live", " 12 Harbour (live)", ""}));
    ASSERT_EQ(model(3).count(), 3);
    EXPECT_EQ(model(3).text(1), "Harbour (live)");
    EXPECT_EQ(model(3).level(2), 1);  // an empty line is a folder without a name
}

TEST_F(SettingsFileTest, TheTextSizeMenuSetsThePanesAndTheEndWritesIt) {
    startSmall();
    // The last size is picked twice: choosing the ticked item again must leave it ticked, not
    // clear it. It is also the one the end writes, as " 1 ".
    const std::pair<int, double> sizes[] = {{0, 7}, {2, 9.75}, {1, 8.25}, {1, 8.25}};
    for (auto [item, points] : sizes) {
        menus().TextSize[static_cast<size_t>(item)]->trigger();
        std::vector<bool> ticked(3, false);
        ticked[static_cast<size_t>(item)] = true;
        EXPECT_EQ(sizesTicked(), ticked) << item;
        for (ui::TextPane* pane : textPanes()) EXPECT_EQ(pane->font().pointSizeF(), points) << item;
    }
    menus().ShowGraphics->trigger();
    menus().Exit->trigger();
    EXPECT_EQ(written(), kHead + "0\r\n014\r\n 1 \r\n-----\r\n");
}

// Only the first character names the list; all the rest is the position.
TEST_F(SettingsFileTest, TheReopenKeyOpensItsEntryBeforeTheStartupArticle) {
    shipFiles();
    QByteArray folders = "Live\r\n";
    // With "Live" at 0 the songs take positions 1 to 110, so both 23 and 105 exist in list 3.
    for (int i = 0; i < 110; ++i) folders += " 40 Song " + QByteArray::number(i) + "\r\n";
    const std::pair<const char*, int> keys[] = {{"123", 1}, {"3105", 3}};
    for (auto [key, list] : keys) {
        writeSettings(kHead + "1\r\n" + key + "\r\n\r\n-----\r\n" + folders);
        ASSERT_TRUE(start());
        // "3105" splits into list 3 and entry 105, "123" into list 1 and entry 23.
        const int entry = QByteArray(key).mid(1).toInt();
        EXPECT_EQ(model(list).current(), entry) << key;
        EXPECT_TRUE(model(list).isShown(entry)) << key;
        EXPECT_EQ(model(0).current(), 14) << key;  // the start-up article came after it
        EXPECT_FALSE(c().lists.Outline[0]->isHidden()) << key;
        // Its own list, brought up again, has it in sight.
        window().view().setTab(list);
        EXPECT_FALSE(c().lists.Outline[static_cast<size_t>(list)]->entryRect(entry).isEmpty())
            << key;
        // Ends this run before the next round writes its own file and starts again.
        program.reset();
    }
}

TEST_F(SettingsFileTest, AShortDamagedOrBinaryFileStartsNormally) {
    writeDataText(testing_support::kBrowseData);
    // left(60) stops seven characters into the second comment line. "199" asks for entry 99 of
    // list 1, "3999" for entry 999 of a list with no folders, and the long key's position
    // overflows an int. The binary case gives its length, 14, because its first byte is zero and
    // would otherwise end the string at once.
    const std::pair<const char*, QByteArray> files[] = {
        {"empty", ""},
        {"the comments only", kHead.left(60)},
        {"cut before the separator", kHead + "0\r\n12"},
        {"a size beyond the menu", kHead + "1\r\n014\r\n9\r\n-----\r\n"},
        {"a key naming no entry", kHead + "1\r\n199\r\n\r\n-----\r\n"},
        {"a key into an empty list", kHead + "1\r\n3999\r\n\r\n-----\r\n"},
        {"a key beyond any number", kHead + "1\r\n19999999999999999999\r\n\r\n-----\r\n"},
        {"binary", QByteArray("\x00\xff\r\n\x7f\r\r\n\xfe\xfe\xfe\n\x00\x01", 14)},
    };
    for (const auto& [what, bytes] : files) {
        writeSettings(bytes);
        ASSERT_TRUE(start()) << what;
        EXPECT_TRUE(window().isVisible()) << what;
        EXPECT_TRUE(prompts.shown.empty()) << what;
        EXPECT_EQ(c().info.InfoText->toPlainText(), "Welcome to Tavro.\nPick an entry.") << what;
        EXPECT_EQ(sizesTicked(), std::vector<bool>(3, false)) << what;
        program.reset();
    }
}

TEST_F(SettingsFileTest, AFileThatCannotBeWrittenIsReportedAndTheProgramStillEnds) {
    writeDataText(testing_support::kBrowseData);
    // A plain file stands where the settings folder should be, so any path below it fails with
    // "Not a directory", for root as well, which a folder closed by its modes would not ensure.
    QFile blocker(root.path() + "/blocked");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    settingsFolder = root.path() + "/blocked/";
    ASSERT_TRUE(start());
    menus().Exit->trigger();
    // Stops the test here if nothing was shown, as shown[0] is read next. Exactly one prompt also
    // means that the start itself said nothing.
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].text,
              "Tavro could not write its settings file (Not a directory):\r\n\r\n" +
                  settingsFolder +
                  "TAVRO.INI\r\n\r\nThe file has been left as it was, so the folders and "
                  "settings of this session have not been saved.");
    EXPECT_EQ(prompts.shown[0].icon, platform::Icon::Exclamation);
    EXPECT_EQ(endedWith, 0);
}

class ShowGraphics : public testing_support::BrowseFixture {};

TEST_F(ShowGraphics, TheCoverAndThePhotoFollowTheCheckMarkAtOnce) {
    const ui::PictureStore& store = *program->pictureStore();
    QAction& showGraphics = *window().menus().ShowGraphics;
    showEntry(0, 4);
    const QImage photo = c().info.Orlan->picture().toImage();
    // Without a real photo to begin with, the later checks for an empty and a restored picture
    // would prove nothing.
    ASSERT_FALSE(photo.isNull());
    // The album page is now on show while the photo stays set on the page behind it, so one
    // trigger has to clear and restore both.
    showEntry(1, 0);
    ASSERT_EQ(c().album.Covers->picture().toImage(), store.Covers(7).toImage());
    showGraphics.trigger();
    EXPECT_TRUE(c().album.Covers->picture().isNull());
    EXPECT_TRUE(c().info.Orlan->picture().isNull());
    showGraphics.trigger();
    EXPECT_EQ(c().album.Covers->picture().toImage(), store.Covers(7).toImage());
    EXPECT_EQ(c().info.Orlan->picture().toImage(), photo);
    EXPECT_EQ(page(), 1);  // the page on show stays
}
