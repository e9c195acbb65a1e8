// The program as a desktop user gets it: installed with cmake --install into a prefix of
// its own, checked by the desktop's validators, and started through bin/tavro from a
// prefix nobody can write; and as a Debian package, checked by lintian.

#include <gtest/gtest.h>
#include <unistd.h>

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/greetings.h"
#include "database/version.h"
#include "platform/clock.h"

namespace {

constexpr uid_t kNobody = 65534;
const QString kId = QStringLiteral(TAVRO_DESKTOP_ID);

struct Ran {
    int exitCode = -1;
    QString output;  // stdout and stderr together
};

Ran run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForFinished(60000)) return {-1, program + " did not run or finish"};
    const int code = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return {code, QString::fromLocal8Bit(process.readAll())};
}

// Path, size, time and mode of everything under folder: equal snapshots, nothing written.
std::vector<std::string> snapshot(const QString& folder) {
    std::vector<std::string> entries;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        entries.push_back(QStringLiteral("%1 %2 %3 %4")
                              .arg(QDir(folder).relativeFilePath(info.filePath()))
                              .arg(info.size())
                              .arg(info.lastModified().toMSecsSinceEpoch())
                              .arg(int(info.permissions()), 0, 16)
                              .toStdString());
    }
    std::sort(entries.begin(), entries.end());
    return entries;
}

void setWritable(const QString& folder, bool writable) {
    QStringList paths{folder};
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) paths << it.next();
    constexpr auto kWrite =
        QFile::WriteOwner | QFile::WriteUser | QFile::WriteGroup | QFile::WriteOther;
    for (const QString& path : paths) {
        const QFileInfo info(path);
        if (info.isSymLink()) continue;  // its mode is its target's
        const QFile::Permissions mode = info.permissions();
        QFile::setPermissions(path, writable ? mode | QFile::WriteOwner : mode & ~kWrite);
    }
}

class InstalledProgram : public testing::Test {
  protected:
    QTemporaryDir root;
    QString prefix = root.path() + "/prefix";

    void SetUp() override {
        ASSERT_TRUE(root.isValid());
        // All our files are in the one component; naming it keeps the user's own list of
        // installed files, build/install_manifest.txt, as their install left it.
        const Ran install =
            run(QStringLiteral(TAVRO_CMAKE_COMMAND),
                {"--install", TAVRO_BUILD_DIR, "--component", "Unspecified", "--prefix", prefix});
        ASSERT_EQ(install.exitCode, 0) << install.output.toStdString();
    }

    // Lets a non-root runner remove the temporary folder again.
    void TearDown() override { setWritable(prefix, true); }

    QString at(const QString& relative) const { return prefix + "/" + relative; }
    QString iconAt(int pixels) const {
        return at(QStringLiteral("share/icons/hicolor/%1x%1/apps/%2.png").arg(pixels).arg(kId));
    }
};

TEST_F(InstalledProgram, KeepsTheProgramFolderWholeAndLinksItIntoBin) {
    for (const char* shipped : {"TAVRO.DAT", "TAVRO.HLP", "tavro.wav"})
        EXPECT_TRUE(QFileInfo(at("lib/tavro/") + shipped).isFile()) << shipped;
    const QFileInfo executable(at("lib/tavro/tavro"));
    EXPECT_TRUE(executable.isFile() && executable.isExecutable());

    // Relative, so the prefix can move (a package's staging folder, say).
    const QFileInfo link(at("bin/tavro"));
    ASSERT_TRUE(link.isSymLink());
    EXPECT_EQ(link.canonicalFilePath(), executable.canonicalFilePath());
    char target[256] = {};
    ASSERT_GT(::readlink(link.filePath().toLocal8Bit().constData(), target, sizeof target - 1), 0);
    EXPECT_STREQ(target, "../lib/tavro/tavro");
}

TEST_F(InstalledProgram, PassesTheDesktopValidators) {
    const Ran desktop =
        run("desktop-file-validate", {at("share/applications/" + kId + ".desktop")});
    EXPECT_EQ(desktop.exitCode, 0) << desktop.output.toStdString();
    EXPECT_EQ(desktop.output, "") << "warnings count too";
    // validate-tree also finds the desktop entry the metainfo launches.
    const Ran tree = run("appstreamcli", {"validate-tree", "--no-net", "--no-color", prefix});
    EXPECT_EQ(tree.exitCode, 0) << tree.output.toStdString();
    const Ran metainfo = run("appstreamcli", {"validate", "--no-net", "--no-color",
                                              at("share/metainfo/" + kId + ".metainfo.xml")});
    EXPECT_EQ(metainfo.exitCode, 0) << metainfo.output.toStdString();
}

TEST_F(InstalledProgram, DesktopEntryRunsTheInstalledCommandWithItsIcon) {
    QFile entry(at("share/applications/" + kId + ".desktop"));
    ASSERT_TRUE(entry.open(QIODevice::ReadOnly | QIODevice::Text));
    QStringList keys;
    for (const QString& line : QString::fromUtf8(entry.readAll()).split('\n'))
        if (line.startsWith("Exec=") || line.startsWith("Icon=")) keys << line;
    EXPECT_EQ(keys, QStringList({"Exec=tavro", "Icon=" + kId}));
    EXPECT_TRUE(QFileInfo(at("bin/tavro")).isExecutable());
}

QByteArray gunzipped(const QString& file) {
    QProcess gunzip;
    gunzip.start("gzip", {"-dc", file});
    return gunzip.waitForFinished(10000) && gunzip.exitCode() == 0 ? gunzip.readAllStandardOutput()
                                                                   : QByteArray();
}

TEST_F(InstalledProgram, HasItsManualPageLicenceAndChangelogAndManFindsThePage) {
    const QString page = at("share/man/man6/tavro.6.gz");
    ASSERT_TRUE(QFileInfo(page).isFile());
    QProcess man;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("MANPATH");  // man looks beside each folder of PATH, as a user's shell has it
    env.insert("PATH", at("bin") + ":/usr/bin:/bin");
    env.insert("MANWIDTH", "80");
    man.setProcessEnvironment(env);
    man.start("man", {"-w", "tavro"});
    ASSERT_TRUE(man.waitForFinished(10000));
    EXPECT_EQ(QFileInfo(QString::fromLocal8Bit(man.readAllStandardOutput()).trimmed()),
              QFileInfo(page));
    man.start("man", {"-l", page});
    ASSERT_TRUE(man.waitForFinished(10000));
    EXPECT_EQ(man.exitCode(), 0);
    const QString shown = QString::fromUtf8(man.readAllStandardOutput());
    for (const char* part : {"TAVRO(6)", "tavro - companion", "/F", "--version", "TAVRO.INI"})
        EXPECT_TRUE(shown.contains(part)) << part;
    EXPECT_EQ(man.readAllStandardError(), "");

    QFile copyright(at("share/doc/tavro/copyright"));
    ASSERT_TRUE(copyright.open(QIODevice::ReadOnly));
    const QByteArray licence = copyright.readAll();
    EXPECT_TRUE(licence.startsWith(
        "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"));
    EXPECT_TRUE(licence.contains("\nLicense: MIT\n MIT License\n .\n"));
    // The changelog's and the metainfo's latest release are the program's version.
    const QByteArray version(database::version.data(), database::version.size());
    EXPECT_TRUE(
        gunzipped(at("share/doc/tavro/changelog.gz")).startsWith("tavro (" + version + ")"));
    QFile metainfo(at("share/metainfo/" + kId + ".metainfo.xml"));
    ASSERT_TRUE(metainfo.open(QIODevice::ReadOnly));
    const QByteArray xml = metainfo.readAll();
    EXPECT_TRUE(xml.contains("<project_license>MIT</project_license>"));
    EXPECT_TRUE(xml.contains("<release version=\"" + version + "\""));
}

// The largest step in lightness between neighbouring pixels. An edge drawn at any size is
// a step of most of the range; enlarging by a factor spreads it over that many pixels.
int sharpestStep(const QImage& image) {
    int sharpest = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 1; x < image.width(); ++x)
            sharpest = std::max(sharpest,
                                std::abs(qGray(image.pixel(x, y)) - qGray(image.pixel(x - 1, y))));
    return sharpest;
}

// Over the area inside the tile's rim, which the small sizes draw a pixel thick.
double meanDifference(const QImage& a, const QImage& b) {
    double sum = 0;
    const QRect inside = a.rect().adjusted(2, 2, -2, -2);
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                   std::abs(qBlue(p) - qBlue(q));
        }
    return sum / (3.0 * inside.width() * inside.height());
}

// The icon as a desktop shows it, over a background of its own.
QImage onDesktop(const QImage& icon, int pixels) {
    QImage shown(pixels, pixels, QImage::Format_RGB32);
    shown.fill(QColor(90, 160, 90));
    QPainter painter(&shown);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRect(0, 0, pixels, pixels), icon);
    return shown;
}

TEST_F(InstalledProgram, HasTheIconAtEachSizeDrawnNotEnlargedWithCornersSeeThrough) {
    const QImage window(iconAt(32));
    ASSERT_EQ(window.size(), QSize(32, 32));
    for (int pixels : {16, 22, 24, 32, 48, 64, 128, 256, 512}) {
        const QImage icon = QImage(iconAt(pixels)).convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(icon.size(), QSize(pixels, pixels)) << pixels;
        const int last = pixels - 1;
        for (const QPoint corner :
             {QPoint(0, 0), QPoint(last, 0), QPoint(0, last), QPoint(last, last)})
            EXPECT_EQ(qAlpha(icon.pixel(corner)), 0)
                << pixels << ": corner " << corner.x() << "," << corner.y() << " not see-through";
        // The tile itself covers what is behind it, out to the middle of each edge.
        for (const QPoint inside : {QPoint(pixels / 2, pixels / 2), QPoint(pixels / 2, 0),
                                    QPoint(0, pixels / 2), QPoint(last, pixels / 2)})
            EXPECT_EQ(qAlpha(icon.pixel(inside)), 255)
                << pixels << ": " << inside.x() << "," << inside.y() << " see-through";
        if (pixels == 32) continue;
        const QImage shown = onDesktop(icon, pixels);
        EXPECT_GE(sharpestStep(shown), sharpestStep(onDesktop(window, 32)) * 4 / 5)
            << pixels << ": blurred";
        const int common = std::min(pixels, 32);
        EXPECT_LT(meanDifference(onDesktop(icon, common), onDesktop(window, common)), 10)
            << pixels << ": not the same design";
    }
}

// The Debian package as `cpack -G DEB` makes it: lintian finds no error in it, and it holds
// the papers of every Debian package beside the program.
TEST(DebianPackage, PassesLintianWithoutAnErrorAndHoldsItsPapers) {
    QTemporaryDir out;
    const Ran made =
        run(QStringLiteral(TAVRO_CPACK_COMMAND),
            {"-G", "DEB", "-B", out.path(), "--config", TAVRO_BUILD_DIR "/CPackConfig.cmake"});
    ASSERT_EQ(made.exitCode, 0) << made.output.toStdString();
    const QStringList debs = QDir(out.path()).entryList({"*.deb"}, QDir::Files);
    ASSERT_EQ(debs.size(), 1) << made.output.toStdString();
    const QString deb = out.path() + "/" + debs.front();

    const Ran lintian = run("lintian", {"--tag-display-limit", "0", deb});
    EXPECT_EQ(lintian.exitCode, 0) << lintian.output.toStdString();
    for (const QString& line : lintian.output.split('\n'))
        EXPECT_FALSE(line.startsWith("E: ")) << line.toStdString();

    const Ran contents = run("dpkg-deb", {"--contents", deb});
    ASSERT_EQ(contents.exitCode, 0) << contents.output.toStdString();
    for (const char* paper :
         {"./usr/share/doc/tavro/copyright", "./usr/share/doc/tavro/changelog.gz",
          "./usr/share/man/man6/tavro.6.gz"})
        EXPECT_TRUE(contents.output.contains(paper)) << paper;
}

// Messages from the platform, not the program: the offscreen platform's. Anything else the
// program writes is an error.
bool platformNoise(const QString& line) {
    static const QStringList known{
        "This plugin does not support propagateSizeHints()",
    };
    return line.trimmed().isEmpty() || known.contains(line.trimmed());
}

TEST_F(InstalledProgram, StartsFromAReadOnlyPrefixAsAnOrdinaryUser) {
    if (!app::birthdayGreetings(platform::SystemClock().today()).empty())
        GTEST_SKIP() << "a member's birthday greeting waits for a click before start-up goes on";

    // The user's own folders, theirs alone; the prefix stays root's and loses every write bit.
    const bool asRoot = ::geteuid() == 0;
    QFile::setPermissions(root.path(), QFile::permissions(root.path()) | QFile::ReadOther |
                                           QFile::ExeOther | QFile::ReadGroup | QFile::ExeGroup);
    const QString home = root.path() + "/home";
    const QString config = home + "/config";
    const QString cache = home + "/cache";
    const QString runtime = home + "/runtime";
    for (const QString& folder : {home, config, cache, runtime}) {
        ASSERT_TRUE(QDir().mkpath(folder));
        if (asRoot) {
            ASSERT_EQ(::chown(folder.toLocal8Bit().constData(), kNobody, kNobody), 0);
        }
    }
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    setWritable(prefix, false);
    const auto before = snapshot(prefix);

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("HOME", home);
    env.insert("XDG_CONFIG_HOME", config);
    env.insert("XDG_CACHE_HOME", cache);
    env.insert("XDG_RUNTIME_DIR", runtime);
    QProcess tavro;
    tavro.setProcessEnvironment(env);
    tavro.setWorkingDirectory(home);
    tavro.setStandardOutputFile(root.path() + "/stdout");
    tavro.setStandardErrorFile(root.path() + "/stderr");
    // Root ignores file modes, so the program runs as nobody, as setpriv leaves it: the
    // same process, so the signal below reaches the program itself.
    if (asRoot)
        tavro.start("setpriv",
                    {"--reuid=65534", "--regid=65534", "--clear-groups", at("bin/tavro"), "/F"});
    else
        tavro.start(at("bin/tavro"), {"/F"});
    ASSERT_TRUE(tavro.waitForStarted(10000));

    // The cache folder appears when the data file, found beside the executable the link
    // leads to, is expanded there because the program folder cannot take it.
    QElapsedTimer waited;
    waited.start();
    while (!QFileInfo::exists(cache + "/tavro") && tavro.state() == QProcess::Running &&
           waited.elapsed() < 30000)
        tavro.waitForFinished(50);
    EXPECT_TRUE(QFileInfo(cache + "/tavro").isDir()) << "the data file was not expanded";
    // The rest of start-up: showing the main window and its first article.
    tavro.waitForFinished(2000);
    ASSERT_EQ(tavro.state(), QProcess::Running)
        << "ended by itself, exit code " << tavro.exitCode();
    tavro.terminate();
    ASSERT_TRUE(tavro.waitForFinished(10000));

    // SIGTERM takes the orderly end, which writes the settings file: the program was at its
    // main window, not at an error box.
    EXPECT_EQ(tavro.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(tavro.exitCode(), 0);
    EXPECT_TRUE(QFileInfo::exists(config + "/tavro/TAVRO.INI"));
    QFile errors(root.path() + "/stderr");
    ASSERT_TRUE(errors.open(QIODevice::ReadOnly));
    for (const QString& line : QString::fromLocal8Bit(errors.readAll()).split('\n'))
        EXPECT_TRUE(platformNoise(line)) << line.toStdString();

    EXPECT_EQ(snapshot(prefix), before) << "something was written in the prefix";
    EXPECT_EQ(QDir(cache + "/tavro").entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList{})
        << "the temporary file was left behind";
}

}  // namespace
