#pragma once
// Starts the real program offscreen in a folder of its own: a program folder holding the
// data file (the shipped one unless a test writes another) and an empty settings folder.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <array>
#include <functional>
#include <memory>

#include "app/shell/program.h"
#include "support/fixed_clock.h"
#include "support/shell/scripted_prompts.h"
#include "ui/shell/main_controls.h"
#include "ui/shell/main_window.h"

namespace testing_support {

class ProgramFixture : public ::testing::Test {
  protected:
    QTemporaryDir root;
    QString programFolder = root.path() + "/program/";
    QString settingsFolder = root.path() + "/settings/";
    QString cacheFolder = root.path() + "/cache/";
    ScriptedPrompts prompts;
    FixedClock clock;
    std::unique_ptr<app::Program> program;
    int endedWith = -1;
    platform::FileReader readSettings;  // empty: the settings file is read from the disk

    ProgramFixture() {
        QDir().mkpath(programFolder);
        QDir().mkpath(settingsFolder);
    }

    // Puts the shipped files beside the program: the built TAVRO.DAT, help and jingle.
    void shipFiles() {
        for (const char* name : {"TAVRO.DAT", "TAVRO.HLP", "tavro.wav"}) {
            QFile::copy(QStringLiteral(TAVRO_BUILD_DIR "/") + name, programFolder + name);
        }
    }

    // Writes a plain (not compressed) data text as TAVRO.DAT.
    void writeDataText(const QByteArray& text) {
        QFile file(programFolder + "TAVRO.DAT");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    // This fixture's folders, clock and settings reader, for a program that ends with end.
    app::Environment environment(
        std::function<void(int)> end = [](int) {}, QStringList arguments = {"tavro", "/F"}) {
        return {programFolder.toStdString(),
                settingsFolder.toStdString(),
                cacheFolder.toStdString(),
                arguments,
                &clock,
                std::move(end),
                readSettings};
    }

    bool start(QStringList arguments = {"tavro", "/F"}) {
        program = std::make_unique<app::Program>(
            environment([this](int code) { endedWith = code; }, arguments));
        if (!program->startUp()) return false;
        // What start-up leaves until the first frame: the Find window, the Calendar window.
        return QTest::qWaitFor([&] { return program->hasFinishedStartUp(); });
    }

    ui::MainWindow& window() { return *program->mainWindow(); }

    // Shortcuts reach the main window only while it is the active one. A hidden dialog may
    // still hold the focus window, the main window counting as active through it: so this
    // waits for the main window itself.
    void activateMainWindow() {
        window().activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &window(); }));
    }
    void pressOnMainWindow(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        ASSERT_NO_FATAL_FAILURE(activateMainWindow());
        QTest::keyClick(&window(), key, modifiers);
    }

    // The four panes that take the text size.
    std::array<ui::TextPane*, 4> textPanes() {
        const ui::MainControls& c = window().controls();
        return {c.info.InfoText, c.album.AlbumText, c.song.Comments, c.song.SongText};
    }
};

}  // namespace testing_support
