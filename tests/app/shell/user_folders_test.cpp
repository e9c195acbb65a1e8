// The settings and cache folders as a hostile environment leaves them, through the real
// program: a home whose name is not valid UTF-8, relative XDG variables, no HOME at all, a
// lock file that cannot be opened. Each time the settings are written where they belong at
// the end and read back from there at the next start, the temporary data file goes where it
// should, and a second copy started meanwhile ends silently.

#include <gtest/gtest.h>
#include <pwd.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/greetings.h"
#include "platform/clock.h"
#include "settings/written_head.h"
#include "support/shell/real_program.h"

namespace {

namespace fs = std::filesystem;

const std::string kHead = testing_support::kWrittenHead;
// What a first run writes, with nothing chosen.
const std::string kFirst = kHead + "1\r\n014\r\n\r\n-----\r\n";
// A file of the user's, and what the program writes back after reading it.
const std::string kSaved = kHead + "1\r\n123\r\n2\r\n-----\r\nLive\r\n 40 Quay\r\n";
const std::string kReadBack = kHead + "1\r\n014\r\n 2 \r\n-----\r\nLive\r\n 40 Quay\r\n";

std::string contents(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void giveToNobody(const fs::path& path) {
    if (::geteuid() == 0) {
        ASSERT_EQ(::chown(path.c_str(), 65534, 65534), 0) << path;
    }
}

// How one case starts the program, and where its folders must turn out.
struct Setting {
    std::vector<std::string> wrapper;  // what runs the program (setpriv, unshare), if anything
    std::vector<std::string> environment;
    fs::path programFolder;
    fs::path workingFolder;
    fs::path settingsFolder;       // where TAVRO.INI must be
    fs::path cacheFolder;          // where Tavro.Tmp must go; empty: beside the data
    std::vector<fs::path> unused;  // where nothing may be made
    fs::path secondFrom;           // empty: no second copy is started
};

// Runs a command in a mount namespace of its own with home in place of the account's home,
// and the program folder and then the whole system read-only.
std::vector<std::string> homeInPlace(const fs::path& home, const fs::path& accountHome,
                                     const fs::path& programFolder) {
    const char* script =
        "mount --bind \"$1\" \"$2\" && mount --bind \"$3\" \"$3\" && "
        "mount -o remount,bind,ro \"$3\" && mount -o remount,bind,ro / && shift 3 && exec \"$@\"";
    return {"unshare", "--mount", "--propagation", "private",    "sh", "-c", script,
            "sh",      home,      accountHome,     programFolder};
}

class UserFolders;

struct FolderCase {
    const char* name;
    void (*prepare)(UserFolders&, Setting&);
};

void PrintTo(const FolderCase& c, std::ostream* os) { *os << c.name; }

class UserFolders : public testing::TestWithParam<FolderCase> {
  public:
    QTemporaryDir root;
    fs::path base = QFile::encodeName(root.path()).toStdString();

    // A folder of nobody's own, made here.
    fs::path nobodys(const fs::path& folder) {
        fs::create_directories(folder);
        giveToNobody(folder);
        return folder;
    }
    // The environment of a desktop session, without HOME or XDG folders.
    std::vector<std::string> session() const {
        return {"PATH=/usr/sbin:/usr/bin:/sbin:/bin", "LANG=C.UTF-8", "QT_QPA_PLATFORM=offscreen",
                "PULSE_SERVER=unix:" + (base / "no_server").string()};
    }
    static std::vector<std::string> asNobody() {
        return {"setpriv", "--reuid=nobody", "--regid=nogroup", "--clear-groups"};
    }

  protected:
    void SetUp() override {
        if (!app::birthdayGreetings(platform::SystemClock().today()).empty())
            GTEST_SKIP() << "a member's birthday greeting waits for a click before start-up";
        ASSERT_EQ(::chmod(base.c_str(), 0755), 0);
    }

    // One run: started, let get going, perhaps a second copy beside it, then stopped.
    void run(const Setting& s) {
        std::vector<std::string> command = s.wrapper;
        command.push_back((s.programFolder / "tavro").string());
        command.push_back("/F");
        testing_support::ReadWatch jingle(s.programFolder);  // read at the end of start-up
        testing_support::ByteProcess tavro(command, s.environment, s.workingFolder);
        ASSERT_GT(tavro.pid(), 0);
        ASSERT_TRUE(jingle.waitFor("tavro.wav")) << "never got going: " << tavro.errors();
        if (!s.secondFrom.empty()) {
            testing_support::ByteProcess second(command, s.environment, s.secondFrom);
            EXPECT_TRUE(second.endsWithin(20000)) << "a second copy ran: " << second.errors();
        }
        ASSERT_EQ(::kill(tavro.pid(), SIGTERM), 0);
        ASSERT_TRUE(tavro.endsWithin(20000)) << tavro.errors();
    }
};

TEST_P(UserFolders, WritesTheSettingsWhereTheyBelongAndReadsThemBackFromThere) {
    Setting s;
    ASSERT_NO_FATAL_FAILURE(GetParam().prepare(*this, s));
    if (IsSkipped()) return;
    const fs::path file = s.settingsFolder / "TAVRO.INI";

    ASSERT_NO_FATAL_FAILURE(run(s));
    EXPECT_EQ(contents(file), kFirst);
    EXPECT_FALSE(fs::exists(s.programFolder / "Tavro.Tmp"));
    if (!s.cacheFolder.empty()) {
        EXPECT_TRUE(fs::is_directory(s.cacheFolder)) << "the data was not expanded there";
        EXPECT_FALSE(fs::exists(s.cacheFolder / "Tavro.Tmp"));
    }
    for (const fs::path& unused : s.unused) EXPECT_FALSE(fs::exists(unused)) << unused;

    std::ofstream(file, std::ios::binary | std::ios::trunc) << kSaved;
    testing_support::ReadWatch settingsRead(s.settingsFolder);
    ASSERT_NO_FATAL_FAILURE(run(s));
    EXPECT_TRUE(settingsRead.waitFor("TAVRO.INI", 0)) << "not read from " << s.settingsFolder;
    EXPECT_EQ(contents(file), kReadBack);
}

// "josé" in Latin-1: its é is a byte UTF-8 does not allow there. The ordinary user nobody
// owns the home; root would write anywhere.
void latin1Home(UserFolders& t, Setting& s, bool installed) {
    if (::geteuid() != 0) GTEST_SKIP() << "running as nobody takes root";
    const fs::path home = t.nobodys(t.base / "jos\xe9");
    s.wrapper = UserFolders::asNobody();
    s.environment = t.session();
    s.environment.push_back("HOME=" + home.string());
    // Installed, the program folder is root's and read-only to the user.
    s.programFolder = installed ? t.base / "installed" : t.nobodys(t.base / "copy");
    testing_support::shipProgram(s.programFolder);
    s.workingFolder = home;
    s.settingsFolder = home / ".config" / "tavro";
    if (installed)
        s.cacheFolder = home / ".cache" / "tavro";
    else
        s.unused = {home / ".cache"};
}

// A lock file that cannot be opened, in the folder under HOME that the XDG defaults give.
void unusableLock(UserFolders& t, Setting& s, void (*put)(const fs::path& lock)) {
    const fs::path home = t.base / "home";
    s.environment = t.session();
    s.environment.push_back("HOME=" + home.string());
    s.programFolder = t.base / "copy";
    testing_support::shipProgram(s.programFolder);
    s.workingFolder = t.base;
    s.settingsFolder = home / ".config" / "tavro";
    fs::create_directories(s.settingsFolder);
    put(s.settingsFolder / "tavro.lock");
    s.secondFrom = t.base;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UserFolders,
    testing::Values(
        FolderCase{"HomeNotUtf8WritableCopy",
                   [](UserFolders& t, Setting& s) { latin1Home(t, s, false); }},
        FolderCase{"HomeNotUtf8InstalledCopy",
                   [](UserFolders& t, Setting& s) { latin1Home(t, s, true); }},
        // Relative to the working folder, so that copies started from two folders would
        // each see their own settings and miss each other's lock: ignored.
        FolderCase{"RelativeXdgFolders",
                   [](UserFolders& t, Setting& s) {
                       if (::geteuid() != 0) GTEST_SKIP() << "running as nobody takes root";
                       const fs::path home = t.nobodys(t.base / "home");
                       s.wrapper = UserFolders::asNobody();
                       s.environment = t.session();
                       s.environment.insert(s.environment.end(),
                                            {"HOME=" + home.string(), "XDG_CONFIG_HOME=config",
                                             "XDG_CACHE_HOME=cache"});
                       s.programFolder = t.base / "installed";
                       testing_support::shipProgram(s.programFolder);
                       s.workingFolder = t.nobodys(t.base / "here");
                       s.secondFrom = t.nobodys(t.base / "there");
                       s.settingsFolder = home / ".config" / "tavro";
                       s.cacheFolder = home / ".cache" / "tavro";
                       for (const char* relative : {"config", "cache"})
                           for (const fs::path& from : {s.workingFolder, s.secondFrom})
                               s.unused.push_back(from / relative);
                   }},
        // A session started without HOME: the password database names the home. The test
        // puts a folder of its own in place of root's home, in a mount namespace of the
        // program's own, and makes the program folder read-only there, as installed, and
        // the rest of the system too, so that no run writes outside the test's folders.
        FolderCase{"HomeUnsetInstalledCopy",
                   [](UserFolders& t, Setting& s) {
                       if (::geteuid() != 0 || std::system("unshare --mount true 2>/dev/null"))
                           GTEST_SKIP() << "a mount namespace of its own takes root";
                       const passwd* account = ::getpwuid(0);
                       ASSERT_NE(account, nullptr);
                       const fs::path home = t.base / "home";
                       fs::create_directories(home);
                       s.programFolder = t.base / "installed";
                       testing_support::shipProgram(s.programFolder);
                       s.wrapper = homeInPlace(home, account->pw_dir, s.programFolder);
                       s.environment = t.session();
                       s.workingFolder = t.base;
                       s.settingsFolder = home / ".config" / "tavro";
                       s.cacheFolder = home / ".cache" / "tavro";
                   }},
        FolderCase{"LockFileIsAFolder",
                   [](UserFolders& t, Setting& s) {
                       unusableLock(t, s, [](const fs::path& lock) { fs::create_directory(lock); });
                   }},
        FolderCase{"LockFileIsALinkLoop",
                   [](UserFolders& t, Setting& s) {
                       unusableLock(t, s, [](const fs::path& lock) {
                           fs::create_symlink(lock.filename(), lock);
                       });
                   }},
        FolderCase{"LockFileLinksIntoAMissingFolder",
                   [](UserFolders& t, Setting& s) {
                       unusableLock(t, s, [](const fs::path& lock) {
                           fs::create_symlink(lock.parent_path() / "gone" / "tavro.lock", lock);
                       });
                   }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
