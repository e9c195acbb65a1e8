// The program folder as a careless user or a hostile disk leaves it: what stands in the
// place of the jingle or the help file, a file of the user's own beside the temporary one,
// a folder whose name is not valid UTF-8, and two accounts starting one copy at once.
// Start-up never hangs or stops over it, and every shipped file is still found.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <filesystem>
#include <fstream>

#include "app/greetings.h"
#include "app/shell/program.h"
#include "database/data_file.h"
#include "platform/clock.h"
#include "platform/help/shell/help_viewer.h"
#include "support/fixed_clock.h"
#include "support/shell/real_program.h"
#include "support/shell/scripted_prompts.h"
#include "ui/shell/controls.h"
#include "ui/shell/main_menus.h"
#include "ui/shell/main_window.h"
#include "ui/shell/splash.h"

namespace {

namespace fs = std::filesystem;

struct FolderCase {
    const char* name;
    const char* folder;  // the program folder's name, as bytes
    void (*prepare)(const fs::path& folder);
    void (*check)(app::Program& program, const fs::path& folder);
};

void PrintTo(const FolderCase& c, std::ostream* os) { *os << c.name; }

void replaceWithFifo(const fs::path& file) {
    fs::remove(file);
    ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0);
}

void helpSays(app::Program& program, const QString& part) {
    program.mainWindow()->menus().Contents->trigger();
    ASSERT_NE(program.helpViewer(), nullptr);
    EXPECT_TRUE(program.helpViewer()->browser().toPlainText().contains(part))
        << program.helpViewer()->browser().toPlainText().toStdString();
}

void nothingMore(app::Program&, const fs::path&) {}

bool holdsTemporaryFile(const fs::path& folder) {
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        if (database::isTemporaryFileName(entry.path().filename().string())) return true;
    return false;
}

class ProgramFolder : public testing::TestWithParam<FolderCase> {
  protected:
    QTemporaryDir root;
    fs::path base = QFile::encodeName(root.path()).toStdString();
    testing_support::ScriptedPrompts prompts;
    testing_support::FixedClock clock;
};

TEST_P(ProgramFolder, StartsAndFindsEveryShippedFile) {
    const fs::path folder = base / GetParam().folder;
    fs::create_directories(folder);
    for (const char* name : {"TAVRO.DAT", "TAVRO.HLP", "tavro.wav"})
        fs::copy_file(fs::path(TAVRO_BUILD_DIR) / name, folder / name);
    ASSERT_NO_FATAL_FAILURE(GetParam().prepare(folder));
    const QString settings = root.path() + "/settings/";
    ASSERT_TRUE(QDir().mkpath(settings));

    app::Program program({folder.string() + "/",
                          settings.toStdString(),
                          (base / "cache/").string(),
                          {"tavro", "/F"},
                          &clock,
                          [](int) {}});
    ASSERT_TRUE(program.startUp());
    EXPECT_TRUE(program.mainWindow()->isVisible());
    EXPECT_TRUE(prompts.shown.empty());
    EXPECT_EQ(program.helpFile(), (folder / "TAVRO.HLP").string());
    EXPECT_EQ(program.soundFile(), (folder / "tavro.wav").string());
    // The temporary file went beside the data file, not to the cache folder, and went again.
    EXPECT_FALSE(fs::exists(base / "cache"));
    EXPECT_FALSE(holdsTemporaryFile(folder));
    GetParam().check(program, folder);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ProgramFolder,
    testing::Values(
        FolderCase{"JingleLinkedToDevZero", "program",
                   [](const fs::path& folder) {
                       fs::remove(folder / "tavro.wav");
                       fs::create_symlink("/dev/zero", folder / "tavro.wav");
                   },
                   nothingMore},
        FolderCase{"JingleFifo", "program",
                   [](const fs::path& folder) { replaceWithFifo(folder / "tavro.wav"); },
                   nothingMore},
        FolderCase{"HelpFifo", "program",
                   [](const fs::path& folder) { replaceWithFifo(folder / "TAVRO.HLP"); },
                   [](app::Program& program, const fs::path&) {
                       helpSays(program, "could not be opened");
                   }},
        FolderCase{"UsersOwnTemporaryFiles", "program",
                   [](const fs::path& folder) {
                       for (const char* name : {"tavro.tmp", "TAVRO.TMP"})
                           std::ofstream(folder / name) << "the user's own";
                   },
                   [](app::Program&, const fs::path& folder) {
                       EXPECT_TRUE(fs::exists(folder / "tavro.tmp"));
                       EXPECT_TRUE(fs::exists(folder / "TAVRO.TMP"));
                   }},
        // "café" in Latin-1: the é is one byte that UTF-8 does not allow there.
        FolderCase{"NameNotUtf8", "caf\xe9", [](const fs::path&) {},
                   [](app::Program& program, const fs::path&) {
                       helpSays(program, "Contents");
                       QString released;
                       testing_support::ScriptedPrompts about;
                       about.onModal = [&](QDialog& dialog) {
                           released = static_cast<ui::Splash&>(dialog).controls().Label8->text();
                       };
                       program.showAbout();
                       EXPECT_GT(released.size(), QString("Release Date: ").size())
                           << released.toStdString();
                   }}),
    [](const auto& info) { return std::string(info.param.name); });

// The real executable in such a folder, started through a link as bin/tavro is: the
// folder comes from the system's bytes, and the data, the temporary file and the jingle
// are all read from it.
TEST(ProgramFolderOfTheRealProgram, ANameThatIsNotUtf8IsKeptAsTheSystemGivesIt) {
    if (!app::birthdayGreetings(platform::SystemClock().today()).empty())
        GTEST_SKIP() << "a member's birthday greeting waits for a click before start-up goes on";
    QTemporaryDir root;
    const fs::path base = QFile::encodeName(root.path()).toStdString();
    const fs::path folder = base / "caf\xe9";
    const fs::path executable = testing_support::shipProgram(folder);
    fs::create_symlink(executable, base / "tavro");
    const QString config = root.path() + "/config";
    ASSERT_TRUE(QDir().mkpath(config + "/tavro"));

    testing_support::ReadWatch reads(folder);
    QProcess tavro;
    testing_support::startRealProgram(tavro, root.path() + "/tavro", config,
                                      root.path() + "/cache");
    ASSERT_TRUE(tavro.waitForStarted());
    EXPECT_TRUE(reads.waitFor(database::isTemporaryFileName))
        << "the data was not expanded beside it";
    EXPECT_TRUE(reads.waitFor("tavro.wav")) << "the jingle was not found";
    tavro.terminate();
    ASSERT_TRUE(tavro.waitForFinished(20000));
    EXPECT_EQ(tavro.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(tavro.exitCode(), 0);
    // Written at the end: start-up got past the data to the main window.
    EXPECT_TRUE(QFile::exists(config + "/tavro/TAVRO.INI"));
    EXPECT_FALSE(holdsTemporaryFile(folder));
}

// Two accounts start one shared copy, whose folder both may write, at the same moment: both
// get to their main windows (each reads its settings file there) and both end in order.
// Many pairs, since a start rarely meets the other half way.
TEST(ProgramFolderOfTheRealProgram, TwoAccountsStartingOneCopyAtOnceBothGetGoing) {
    if (!app::birthdayGreetings(platform::SystemClock().today()).empty())
        GTEST_SKIP() << "a member's birthday greeting waits for a click before start-up goes on";
    QTemporaryDir root;
    ASSERT_TRUE(QFile::setPermissions(
        root.path(), QFile::permissions(root.path()) | QFile::ReadOther | QFile::ExeOther));
    const fs::path base = QFile::encodeName(root.path()).toStdString();
    const fs::path folder = base / "shared";
    const QString executable =
        QString::fromStdString(testing_support::shipProgram(folder).string());
    fs::permissions(folder, fs::perms::all);
    struct Account {
        QString config, cache;
        bool nobody;
    };
    std::vector<Account> accounts;
    for (bool nobody : {false, true}) {
        const QString home = root.path() + (nobody ? "/nobody" : "/own");
        Account account{home + "/config", home + "/cache", nobody};
        ASSERT_TRUE(QDir().mkpath(account.config + "/tavro") && QDir().mkpath(account.cache));
        QFile settings(account.config + "/tavro/TAVRO.INI");
        ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
        settings.close();
        if (nobody && ::geteuid() == 0) {
            for (const QString& path : {home, account.config, account.config + "/tavro",
                                        settings.fileName(), account.cache})
                ASSERT_EQ(::chown(QFile::encodeName(path).constData(), 65534, 65534), 0);
        }
        accounts.push_back(account);
    }

    constexpr int kPairs = 50;
    int stuck = 0;
    for (int pair = 0; pair < kPairs; ++pair) {
        std::vector<std::unique_ptr<testing_support::ReadWatch>> watches;
        std::vector<std::unique_ptr<QProcess>> starts;
        for (const Account& account : accounts) {
            watches.push_back(
                std::make_unique<testing_support::ReadWatch>(account.config + "/tavro"));
            starts.push_back(std::make_unique<QProcess>());
        }
        for (size_t k = 0; k < accounts.size(); ++k)
            testing_support::startRealProgram(*starts[k], executable, accounts[k].config,
                                              accounts[k].cache, {.asNobody = accounts[k].nobody});
        for (size_t k = 0; k < accounts.size(); ++k) {
            ASSERT_TRUE(starts[k]->waitForStarted());
            if (!watches[k]->waitFor("TAVRO.INI", 10000)) ++stuck;
            starts[k]->terminate();
        }
        for (const std::unique_ptr<QProcess>& start : starts) {
            if (!start->waitForFinished(10000)) start->kill();
            start->waitForFinished(10000);
        }
    }
    EXPECT_EQ(stuck, 0) << "of " << 2 * kPairs << " starts never got to the main window";
    EXPECT_FALSE(holdsTemporaryFile(folder));
}

}  // namespace
