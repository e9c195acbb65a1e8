#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "database/data_file.h"
#include "database/expansion.h"

namespace {

const QByteArray kText =
    "*\r\n*\r\n000|Tavro\r\n001Welcome\r\n*\r\n*\r\n*\r\n#`\r\n~50`Hello there, hello there, hello there.`\r\n";

class DataFileTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString folder = dir.path() + "/";

    void write(const QString& name, const QByteArray& bytes) {
        QFile f(folder + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QByteArray read(const QString& name) {
        QFile f(folder + name);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // The data text compressed by mscompress, the tool the build uses.
    QByteArray compressed(const QByteArray& text) {
        write("plain.txt", text);
        EXPECT_EQ(QProcess::execute("mscompress", {folder + "plain.txt"}), 0);
        QByteArray bytes = read("plain.txt_");
        QFile::remove(folder + "plain.txt");
        QFile::remove(folder + "plain.txt_");
        return bytes;
    }
    database::LoadOutcome load() { return database::loadDataFile(folder.toStdString()); }
    bool tempFileLeft() { return QDir(folder).entryList({"*.tmp", "*.TMP", "*.Tmp"}).size() > 0; }
};

}  // namespace

TEST_F(DataFileTest, CompressedAndPlainFilesLoadAlike) {
    for (const QByteArray& stored : {compressed(kText), kText}) {
        write("TAVRO.DAT", stored);
        auto outcome = load();
        ASSERT_TRUE(outcome.ok()) << outcome.error;
        EXPECT_EQ(outcome.catalogue.lists[0][1].text, "Welcome");
        EXPECT_EQ(outcome.catalogue.records[1], "~50`Hello there, hello there, hello there.");
        EXPECT_FALSE(tempFileLeft());
    }
}

TEST_F(DataFileTest, TheShippedFileExpandsToTheDataText) {
    QFile shipped(TAVRO_BUILD_DIR "/TAVRO.DAT");
    ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
    QFile source(TAVRO_ASSETS_DIR "/data/tavro.txt");
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    write("TAVRO.DAT", shipped.readAll());
    ASSERT_EQ(database::expandFile((folder + "TAVRO.DAT").toStdString(), (folder + "out").toStdString()), "");
    EXPECT_EQ(read("out"), source.readAll());
}

TEST_F(DataFileTest, FileNamesAreMatchedWithoutCase) {
    write("tavro.dat", kText);
    EXPECT_TRUE(load().ok());
}

TEST_F(DataFileTest, AStaleTemporaryFileIsReplaced) {
    write("Tavro.Tmp", "*\r\n*\r\n*\r\n*\r\n*\r\n~1`left over from a crash, much longer than the data`\r\n");
    write("TAVRO.DAT", compressed(kText));
    auto outcome = load();
    ASSERT_TRUE(outcome.ok()) << outcome.error;
    EXPECT_EQ(outcome.catalogue.records[0], "#");
    EXPECT_FALSE(tempFileLeft());
}

TEST_F(DataFileTest, AMissingFileIsFileNotFoundAndCreatesNoTemporaryFile) {
    auto outcome = load();
    ASSERT_FALSE(outcome.ok());
    EXPECT_NE(outcome.error.find("No such file or directory"), std::string::npos) << outcome.error;
    EXPECT_NE(outcome.error.find("TAVRO.DAT"), std::string::npos);
    EXPECT_FALSE(tempFileLeft());
}

TEST_F(DataFileTest, ADamagedCompressedFileIsAnErrorNotAHalfLoad) {
    const QByteArray good = compressed(kText);
    QByteArray lyingHeader = good;
    lyingHeader[10] = static_cast<char>(lyingHeader[10] + 7);  // the expanded length, low byte
    for (const QByteArray& bad : {good.left(good.size() / 2), good.left(12), lyingHeader}) {
        write("TAVRO.DAT", bad);
        auto outcome = load();
        EXPECT_FALSE(outcome.ok());
        EXPECT_NE(outcome.error.find("damaged"), std::string::npos) << outcome.error;
        EXPECT_TRUE(outcome.catalogue.lists[0].empty());
        EXPECT_FALSE(tempFileLeft());
    }
}
