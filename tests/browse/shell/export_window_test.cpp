#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstring>

#include "browse/shell/browse_fixture.h"
#include "browse/shell/browser.h"
#include "platform/prompts/shell/prompts.h"
#include "support/small_disk.h"

using testing_support::BrowseFixture;

class ExportArticle : public BrowseFixture {
  protected:
    QString folder = root.path() + "/exports/";
    // The user's home for the test; the working folder is another one.
    QString home = root.path() + "/home";
    QByteArray homeBefore = qgetenv("HOME");

    void SetUp() override {
        BrowseFixture::SetUp();
        QDir().mkpath(folder);
        QDir().mkpath(home);
        qputenv("HOME", home.toLocal8Bit());
        ASSERT_NE(QDir::currentPath(), QDir::homePath());
    }
    void TearDown() override { qputenv("HOME", homeBefore); }

    // Chooses file in the dialog, then Ctrl+S as the user presses it.
    void save(const QString& file) {
        prompts.files.push_back(file);
        QTest::keyClick(&window(), Qt::Key_S, Qt::ControlModifier);
    }

    QByteArray contents(const QString& file) {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
};

TEST_F(ExportArticle, TheDialogAsksWithItsTitleFilterAndProposedName) {
    showEntry(2, 2);  // "Solo Song": the name takes eight characters, blanks made "_"
    QTest::keyClick(&window(), Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(prompts.fileRequests.size(), 1u);
    const platform::FileRequest& asked = prompts.fileRequests[0];
    EXPECT_EQ(asked.title, "Save/Append As...");
    EXPECT_EQ(asked.filter, "Text Files (*.txt)|*.txt|All Files (*.*)|*.*");
    EXPECT_EQ(asked.proposedName, "Solo_Son.txt");
    EXPECT_EQ(asked.folder, home);
    EXPECT_TRUE(asked.refuseReadOnly);
    EXPECT_TRUE(asked.pathMustExist);
    EXPECT_TRUE(prompts.shown.empty());  // cancelled: nothing written, nothing said
}

TEST_F(ExportArticle, TheDialogStartsAtHomeThenInTheFolderOfTheLastExport) {
    const QString other = root.path() + "/other";
    ASSERT_TRUE(QDir().mkpath(other));
    auto startedIn = [&] { return prompts.fileRequests.back().folder; };
    save(folder + "first.txt");
    EXPECT_EQ(startedIn(), home);
    save(other + "/second.txt");
    EXPECT_EQ(startedIn(), QDir::cleanPath(folder));
    QTest::keyClick(&window(), Qt::Key_S, Qt::ControlModifier);  // cancelled: no export
    EXPECT_EQ(startedIn(), other);
    save(folder.chopped(1));  // a folder as the file: not written
    ASSERT_EQ(prompts.shown.size(), 1u);
    save(folder + "third.txt");
    EXPECT_EQ(startedIn(), other);
    ASSERT_TRUE(QDir(folder).removeRecursively());  // the last folder has gone
    QTest::keyClick(&window(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(startedIn(), home);
}

TEST_F(ExportArticle, TheInformationPageTwiceGivesTwoCopies) {
    const QString file = folder + "Tavro.txt";
    save(file);
    save(file);
    const QByteArray once =
        "TAVRO : Welcome to Tavro\r\n\r\nWelcome to Tavro.\r\nPick an entry.\r\n";
    EXPECT_EQ(contents(file), once + once);
    EXPECT_TRUE(prompts.shown.empty());
}

TEST_F(ExportArticle, AnAlbumPageWritesItsFilledBoxes) {
    showEntry(1, 0);
    const QString file = folder + "album.txt";
    save(file);
    EXPECT_EQ(contents(file),
              "WOLF HOUR\r\n\r\n"
              "UK Release Date: 28 October 1977\r\n"
              "US Release Date: Sometime in 1995?\r\n"
              "UK Chart Info: 1  (12 weeks on chart) - Gold\r\n"
              "\r\n"
              "Wolf Hour text.\r\nSecond paragraph.\r\n");
}

TEST_F(ExportArticle, ASongPageWritesCreditsCommentsAndTrimmedLyrics) {
    showEntry(1, 1);
    const QString file = folder + "song.txt";
    save(file);
    EXPECT_EQ(contents(file),
              "HARBOUR SONG\r\n\r\n"
              "Credits:\r\nWORD by Orlan\r\n\r\n"
              "Comments:\r\nRecorded in one take.\r\n\r\n"
              "Down at the quay\r\nthe boats come home\r\n");
}

TEST_F(ExportArticle, TheFileIsWindowsTextAndAMissingOneIsCreated) {
    showEntry(2, 2);
    ASSERT_FALSE(QFile::exists(folder + "solo.txt"));
    save(folder + "solo.txt");
    EXPECT_EQ(contents(folder + "solo.txt"),
              "SOLO SONG\r\n\r\nCredits:\r\nHalvard\r\n\r\nComments:\r\nSolo comment.\r\n\r\n"
              "Solo lyric, caf\xe9\r\n");
}

// Whatever came before, Save writes the page the window shows under the title it shows.
TEST_F(ExportArticle, SaveTakesThePageShown) {
    struct Case {
        const char* name;
        std::function<void()> reach;
        QString proposed;
        QByteArray text;
    };
    const QByteArray song =
        "HARBOUR SONG\r\n\r\nCredits:\r\nWORD by Orlan\r\n\r\nComments:\r\nRecorded in one "
        "take.\r\n\r\nDown at the quay\r\nthe boats come home\r\n";
    const Case cases[] = {
        {"a song under a game that ended",
         [&] {
             showEntry(1, 1);
             window().menus().OpenQuoteGame->trigger();
             window().menus().EndGame->trigger();
         },
         "Harbour_.txt", song},
        {"a song, then a heading", [&] { showEntry(1, 7); }, "Harbour_.txt", song},
        {"an article of the band list, under the heading it leaves", [&] { showEntry(1, 8); },
         "Info_in_.txt", "INFO IN THE BAND LIST : Welcome to Tavro\r\n\r\nReferenced article.\r\n"},
    };
    int n = 0;
    for (const Case& way : cases) {
        way.reach();
        const QString file = folder + QString::number(++n) + ".txt";
        save(file);
        EXPECT_EQ(prompts.fileRequests.back().proposedName, way.proposed) << way.name;
        EXPECT_EQ(contents(file), way.text) << way.name;
    }
    EXPECT_EQ(c().info.ProBio->text(), "Welcome to Tavro");
}

TEST_F(ExportArticle, NotWhileTheQuizPageIsUp) {
    // The game hides the menu and its key; the command still checks for itself.
    window().view().setGameOpen(true);
    window().menus().SaveAs->trigger();
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].text, "Sorry, you cannot send this to a file.");
    EXPECT_EQ(prompts.shown[0].icon, platform::Icon::Exclamation);
    EXPECT_TRUE(prompts.fileRequests.empty());
}

TEST_F(ExportArticle, AFileThatCannotBeWrittenIsReportedAndNothingElseChanges) {
    // Permissions do not stop root, so the failures are ones no user can bypass: a folder
    // given as the file, a file inside something that is a plain file, not a folder, and
    // a pipe or a device put in the file's place after the dialog took the name (a pipe
    // nobody reads would otherwise hold the whole program up).
    QFile plain(folder + "plain");
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    ASSERT_EQ(::mkfifo(QFile::encodeName(folder + "pipe.txt").constData(), 0644), 0);
    ASSERT_TRUE(QFile::link("/dev/null", folder + "null.txt"));
    showEntry(1, 1);
    const QString title = c().title.Title->text(), lyrics = c().song.SongText->toPlainText();
    const int current = model(1).current();
    const struct {
        QString file;
        QString why;
    } cases[] = {
        {folder.chopped(1), "It is a folder, not a file."},
        {folder + "plain/article.txt", "Not a directory."},
        {folder + "pipe.txt", "It is a pipe, not a file."},
        {folder + "null.txt", "It is a device, not a file."},
    };
    for (const auto& bad : cases) {
        prompts.shown.clear();
        save(bad.file);
        ASSERT_EQ(prompts.shown.size(), 1u) << bad.file.toStdString();
        EXPECT_EQ(prompts.shown[0].text,
                  "There was an error writing to the file " + bad.file + ".\r\n\r\n" + bad.why);
        EXPECT_EQ(prompts.shown[0].icon, platform::Icon::Exclamation);
    }
    EXPECT_EQ(page(), 2);
    EXPECT_EQ(c().title.Title->text(), title);
    EXPECT_EQ(c().song.SongText->toPlainText(), lyrics);
    EXPECT_EQ(model(1).current(), current);
    EXPECT_EQ(contents(folder + "plain"), "");
}

// A disk that takes part of the article and then no more: the file is cut back to what it
// held, and the box gives the system's reason.
TEST_F(ExportArticle, AFullDiskLeavesTheFileAsItWasAndSaysWhy) {
    testing_support::SmallDisk disk(QFile::encodeName(folder).toStdString());
    if (disk.error() != 0)
        GTEST_SKIP() << "mounting a small tmpfs needs root: " << std::strerror(disk.error());
    const QString file = folder + "articles.txt";
    QFile earlier(file);
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    const QByteArray before(4000, 'x');  // most of one block: the song's text needs another
    earlier.write(before);
    earlier.close();
    ASSERT_TRUE(
        testing_support::SmallDisk::fill(QFile::encodeName(folder + "filler").toStdString()));
    showEntry(1, 1);
    save(file);
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].text, "There was an error writing to the file " + file +
                                         ".\r\n\r\nNo space left on device.");
    EXPECT_EQ(contents(file), before);
}

// The dialog asks again rather than hand over a name it cannot take.
TEST_F(ExportArticle, TheDialogRefusesANameInAMissingFolderOrAReadOnlyFile) {
    const QString readOnly = folder + "locked.txt";
    QFile locked(readOnly);
    ASSERT_TRUE(locked.open(QIODevice::WriteOnly));
    locked.close();
    locked.setPermissions(QFileDevice::ReadOwner);
    const bool rootWrites = QFileInfo(readOnly).isWritable();  // root ignores the mode
    platform::FileRequest request{"Save/Append As...", "", "", folder, true, true};
    EXPECT_TRUE(platform::fileRefusal(request, folder + "missing/article.txt")
                    .contains("This folder does not exist."));
    EXPECT_EQ(platform::fileRefusal(request, folder + "new.txt"), "");
    EXPECT_EQ(platform::fileRefusal(request, readOnly).contains("set to read-only"), !rootWrites);
    request.pathMustExist = false;
    EXPECT_EQ(platform::fileRefusal(request, folder + "missing/article.txt"), "");
}

// An article of unusual bytes: a no-break space and the five codes Windows-1252 leaves
// unassigned, in an information text and in a song's lyrics.
class ExportBytes : public testing_support::ProgramFixture {};

TEST_F(ExportBytes, TheFileHoldsTheRecordsBytesExactly) {
    writeDataText(
        "*\r\n*\r\n"
        "000|Odd Bytes\r\n001Article\r\n*\r\n"
        "003 |Album\r\n002 Song\r\n*\r\n*\r\n"
        "#`\r\n"
        "~00`No\xa0"
        "break \x81\x8d\x8f\x90\x9d"
        " end.\r\nSecond\rline.`\r\n"
        "&0Cr\xa0"
        "edits`Com\x81"
        "ments`Lyric\xa0\x9d`\r\n"
        "|0`-----------------````Album.`\r\n");
    ASSERT_TRUE(start());
    ASSERT_NO_FATAL_FAILURE(activateMainWindow());
    program->browser()->goToItem(0, 1);
    const QString folder = root.path() + "/";
    auto exported = [&](const QString& name) {
        prompts.files.push_back(folder + name);
        QTest::keyClick(&window(), Qt::Key_S, Qt::ControlModifier);
        QFile f(folder + name);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    };
    EXPECT_EQ(exported("info.txt"),
              "ODD BYTES : Article\r\n\r\nNo\xa0"
              "break \x81\x8d\x8f\x90\x9d"
              " end.\r\n"
              "Second\rline.\r\n");
    program->browser()->goToItem(1, 1);
    EXPECT_EQ(exported("song.txt"),
              "SONG\r\n\r\nCredits:\r\nCr\xa0"
              "edits\r\n\r\nComments:\r\nCom\x81"
              "ments\r\n\r\n"
              "Lyric\xa0\x9d\r\n");
}
