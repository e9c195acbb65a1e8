// The real program on the shipped data, used at random from a seed for many events:
// nothing may crash, and whenever the program ends (an exit chosen at random, or the
// orderly end after the last event) its settings file must read back to the state it
// ended in, folders the run made included; then the user starts it again and goes on.
// TAVRO_RANDOM_EVENTS sets the events per seed, TAVRO_RANDOM_SEED one seed of its own
// (scripts/random-use runs it long under the sanitizers).

#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <cstdio>
#include <cstdlib>

#include "settings/settings_file.h"
#include "support/shell/program_fixture.h"
#include "support/shell/random_user.h"
#include "ui/shell/main_menus.h"

namespace {

int fromEnvironment(const char* name, int otherwise) {
    const char* value = std::getenv(name);
    return value && *value ? std::atoi(value) : otherwise;
}

class RandomUse : public testing_support::ProgramFixture,
                  public ::testing::WithParamInterface<std::uint32_t> {
  protected:
    QString filesFolder = root.path() + "/files";

    // The program has ended: its settings file reads back, in the program's own layout,
    // to the state it ended in; a new start finds the same folders.
    void checkEndAndStartAgain() {
        ASSERT_EQ(endedWith, 0);
        QFile file(settingsFolder + "TAVRO.INI");
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        settings::Settings read;
        read.parse(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
        EXPECT_EQ(read.serialize(), bytes.toStdString());

        const std::vector<std::string> lines = program->faveArray().lines;
        EXPECT_EQ(read.folderLines, lines);
        ui::MainMenus& menus = window().menus();
        EXPECT_EQ(read.showGraphics, menus.ShowGraphics->isChecked());
        for (int size = 0; size < 3; ++size)
            EXPECT_EQ(read.textSize == size,
                      menus.TextSize[static_cast<std::size_t>(size)]->isChecked())
                << size;

        endedWith = -1;
        ASSERT_TRUE(start());
        EXPECT_EQ(program->faveArray().lines, lines);
    }
};

TEST_P(RandomUse, NothingBreaksAndTheSettingsKeepTheFolders) {
    const int events = fromEnvironment("TAVRO_RANDOM_EVENTS", 1000);
    shipFiles();
    ASSERT_TRUE(QDir().mkpath(filesFolder));
    ASSERT_TRUE(start());
    testing_support::RandomUser user(GetParam(), prompts, clock, filesFolder);
    QElapsedTimer elapsed;
    elapsed.start();
    int starts = 1;
    while (user.figures().events < events) {
        user.act(*program);
        if (!program->hasEnded()) continue;
        SCOPED_TRACE("the program ended after\n" + user.trail().toStdString());
        checkEndAndStartAgain();
        if (HasFatalFailure()) return;
        ++starts;
    }
    program->saveSettingsAndEnd();
    checkEndAndStartAgain();
    // A run of this length always makes folders, so the round trip above covered them.
    if (events >= 500) {
        EXPECT_FALSE(user.figures().foldersMade.empty());
    }

    const testing_support::RandomUseFigures& f = user.figures();
    std::printf(
        "random use, seed %u: %d events in %.1f s (%d presses, %d keys, %d menu choices, "
        "%d dialogs, %zu messages), %d starts, %zu folders made\n",
        GetParam(), f.events, elapsed.elapsed() / 1000.0, f.mousePresses, f.keyPresses,
        f.menuChoices, f.dialogs, prompts.shown.size(), starts, f.foldersMade.size());
    for (const auto& [name, count] : f.dialogsByClass)
        std::printf("  %s: %d\n", name.c_str(), count);
    RecordProperty("events", f.events);
    RecordProperty("foldersMade", static_cast<int>(f.foldersMade.size()));
}

std::vector<std::uint32_t> seeds() {
    if (const int seed = fromEnvironment("TAVRO_RANDOM_SEED", 0))
        return {static_cast<std::uint32_t>(seed)};
    return {1, 2};
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomUse, ::testing::ValuesIn(seeds()));

}  // namespace
