// Qt's own words follow the user's language: the program installs Qt's translation at
// start-up, for the language a German user's environment names.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "support/shell/program_fixture.h"

namespace {

class GermanUser : public testing_support::ProgramFixture {
  protected:
    QLocale before;
    void SetUp() override {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        shipFiles();
    }
    void TearDown() override { QLocale::setDefault(before); }
};

QString yes() { return QCoreApplication::translate("QPlatformTheme", "&Yes"); }

// The Qt translations the process has mapped, by file name.
QStringList mappedTranslations(qint64 pid) {
    QFile maps(QStringLiteral("/proc/%1/maps").arg(pid));
    QStringList found;
    if (!maps.open(QIODevice::ReadOnly)) return found;
    for (const QByteArray& line : maps.readAll().split('\n'))
        if (line.endsWith(".qm"))
            found << QString::fromLocal8Bit(line.mid(line.lastIndexOf('/') + 1));
    found.removeDuplicates();
    return found;
}

}  // namespace

TEST_F(GermanUser, QtsWordsAreGermanWhileTheProgramRuns) {
    ASSERT_EQ(yes(), "&Yes");
    ASSERT_TRUE(start());
    EXPECT_EQ(yes(), "&Ja");
    program.reset();
    EXPECT_EQ(yes(), "&Yes");
}

// The language as a German desktop session sets it, read by the built program.
TEST(LanguageOfTheSession, AGermanSessionLoadsQtsGermanWords) {
    QTemporaryDir home;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"}) environment.remove(name);
    environment.insert("LANG", "de_DE.UTF-8");
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("XDG_CONFIG_HOME", home.path() + "/config");
    environment.insert("XDG_CACHE_HOME", home.path() + "/cache");
    QProcess tavro;
    tavro.setProcessEnvironment(environment);
    tavro.setStandardErrorFile(QProcess::nullDevice());
    tavro.start(QStringLiteral(TAVRO_BUILD_DIR "/tavro"), {"/F"});
    ASSERT_TRUE(tavro.waitForStarted(10000));
    QStringList mapped;
    const bool settled = QTest::qWaitFor(
        [&] {
            mapped = mappedTranslations(tavro.processId());
            return !mapped.isEmpty() || tavro.state() != QProcess::Running;
        },
        20000);
    EXPECT_TRUE(settled) << "20 s without a translation and still running";
    tavro.kill();
    tavro.waitForFinished(10000);
    EXPECT_EQ(mapped, QStringList({"qtbase_de.qm"}));
}
