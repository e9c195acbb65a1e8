// The settings file with 20 000 folder lines: read, applied to the real main window
// (offscreen, shipped data; RebuildFolders into the Bootlegs list included) and written
// back whole, beside reading the same file's lines with std::getline and writing them
// out again. And one song added to a folder of a list that size, which the window must
// take without a stall.

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <fstream>
#include <string>
#include <vector>

#include "app/shell/program.h"
#include "browse/shell/browser.h"
#include "folders/folder_lines.h"
#include "folders/shell/bootlegs.h"
#include "platform/outline/shell/outline_list.h"
#include "settings/shell/user_settings.h"
#include "shipped_program.h"
#include "timed_passes.h"
#include "ui/shell/main_window.h"

namespace {

constexpr int kFolders = 2000;
constexpr int kSongsPerFolder = 9;  // 20 000 lines in all

QByteArray bigSettings() {
    QByteArray bytes =
        "# This file is not editable, please don't even try.\r\n"
        "# If Tavro seems to cock up because it tries to read this file,\r\n"
        "# rename or delete it and try again!\r\n"
        "4.0\r\n1\r\n31\r\n 1 \r\n-----\r\n";
    for (int folder = 0; folder < kFolders; ++folder) {
        bytes += "Bootlegs of the tour, part " + QByteArray::number(folder) + "\r\n";
        for (int song = 0; song < kSongsPerFolder; ++song)
            bytes += " " + QByteArray::number(40 + song) + " Live at the harbour, take " +
                     QByteArray::number(song) + "\r\n";
    }
    return bytes;
}

// The program, started once on the big file, for the whole run.
struct Session : bench_support::ShippedProgram {
    QString settingsFile = settingsFolder + "TAVRO.INI";
    QString plainCopy = root.path() + "/plain.ini";

    Session() {
        const QByteArray bytes = bigSettings();
        writeSettings(bytes.toStdString());
        start();
    }

    bool ok() const {
        return program && program->faveArray().lines.size() ==
                              static_cast<size_t>(kFolders * (kSongsPerFolder + 1));
    }
    platform::OutlineModel& model(int list) {
        return program->mainWindow()->controls().lists.Outline[static_cast<size_t>(list)]->model();
    }
};

Session& session() {
    bench_support::ensureApplication();
    static Session s;
    return s;
}

double plainPass() {
    Session& s = session();
    std::vector<std::string> lines;  // freed once the clock has stopped
    return bench_support::secondsOf([&] {
        {
            std::ifstream in(s.settingsFile.toStdString(), std::ios::binary);
            for (std::string line; std::getline(in, line);) {
                if (!line.empty() && line.back() == '\r') line.pop_back();
                lines.push_back(std::move(line));
            }
        }
        std::ofstream out(s.plainCopy.toStdString(), std::ios::binary | std::ios::trunc);
        for (const std::string& line : lines) out << line << "\r\n";
        out.close();
    });
}

double settingsPass(benchmark::State& state) {
    Session& s = session();
    QString failed;
    const double seconds = bench_support::secondsOf([&] {
        s.program->faveArray().lines.clear();  // a new start's store is empty
        const settings::Settings saved = s.program->userSettings()->restore();
        s.program->bootlegs()->restoreFolders(saved.folderLines);
        failed = s.program->userSettings()->save(s.program->browser()->position().toSave(),
                                                 s.program->faveArray().lines);
    });
    if (!failed.isEmpty()) state.SkipWithError("the settings file was not written");
    return seconds;
}

void BM_SettingsReadAppliedAndWritten(benchmark::State& state) {
    if (!session().ok()) return state.SkipWithError("the program did not start");
    bench_support::timedBesidePlain(state, plainPass, [&] { return settingsPass(state); });
    state.counters["lines"] = static_cast<double>(session().program->faveArray().lines.size());
}
BENCHMARK(BM_SettingsReadAppliedAndWritten)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(1);

// A song of the band list filed in a folder halfway down, with a few folders open; the
// window's own pending work (the list's refresh) counts too.
void BM_OneSongAdded(benchmark::State& state) {
    Session& s = session();
    if (!s.ok()) return state.SkipWithError("the program did not start");
    platform::OutlineModel& band = s.model(1);
    int song = 0;
    const std::vector<database::Entry>& entries = s.program->catalogue().lists[database::Band];
    while (song < band.count() &&
           entries[static_cast<std::size_t>(song)].kind != database::EntryKind::Song)
        ++song;
    if (song == band.count()) return state.SkipWithError("no song in the band list");
    s.program->browser()->selectTab(1);
    band.setCurrent(song);
    platform::OutlineModel& bootlegs = s.model(3);
    std::vector<std::string>& lines = s.program->faveArray().lines;
    for (int folder = 0; folder < 10 * (kSongsPerFolder + 1); folder += kSongsPerFolder + 1) {
        bootlegs.expand(folder);
        bootlegs.setPicture(folder, platform::OutlineModel::Open);
    }
    const int folder = kFolders / 2 * (kSongsPerFolder + 1);
    for (auto _ : state) {
        s.program->bootlegs()->addSong(folder);
        QCoreApplication::processEvents();
        state.PauseTiming();
        const int added = folders::insertionPoint(lines, folder) - 1;
        folders::removeEntry(lines, added);
        bootlegs.remove(added);
        state.ResumeTiming();
    }
    state.counters["lines"] = static_cast<double>(lines.size());
}
BENCHMARK(BM_OneSongAdded)->Unit(benchmark::kMillisecond)->MinTime(1);

}  // namespace
