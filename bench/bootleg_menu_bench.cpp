// Opening the menu "Boot&legs" on the real main window (offscreen, shipped data) with
// 200 000 folders in the store, then its "&Add This Song..." submenu, then the first run of
// folders in it, as a user goes to a folder; beside making and freeing one QAction per
// folder with its caption in a plain loop, the least a menu that listed every folder at
// once could cost even if Qt took each entry in constant time.

#include <benchmark/benchmark.h>

#include <QAction>
#include <QMenu>
#include <memory>
#include <string>
#include <vector>

#include "app/shell/program.h"
#include "folders/fave_array.h"
#include "folders/shell/bootlegs.h"
#include "platform/text/shell/text.h"
#include "shipped_program.h"
#include "timed_passes.h"
#include "ui/shell/main_menus.h"
#include "ui/shell/main_window.h"

namespace {

constexpr int kFolders = 200000;

std::string folderName(int k) { return "Bootlegs of the tour, part " + std::to_string(k); }

// The program, started once, whose store then holds the folders, for the whole run.
struct Session : bench_support::ShippedProgram {
    Session() {
        if (!start()) return;
        std::vector<std::string> lines;
        for (int k = 0; k < kFolders; ++k) {
            lines.push_back(folderName(k));
            lines.push_back(" 40 Live at the harbour");
        }
        program->bootlegs()->restoreFolders(lines);
    }
    bool ok() const { return program != nullptr; }
    ui::MainMenus& menus() { return program->mainWindow()->menus(); }
};

Session& session() {
    bench_support::ensureApplication();
    static Session s;
    return s;
}

// Opens menu as a user does, lets it lay itself out, and closes it again.
void openAndClose(QMenu& menu) {
    menu.popup(QPoint(0, 0));
    QCoreApplication::processEvents();
    menu.hide();
}

QMenu* firstSubmenu(QMenu& menu) {
    for (QAction* entry : menu.actions())
        if (entry->menu()) return entry->menu();
    return nullptr;
}

// What the user sees: the submenu's entries, and the folders of the run opened.
struct Seen {
    int entries = 0;
    int folders = 0;
};

double menuPass(benchmark::State& state) {
    ui::MainMenus& menus = session().menus();
    Seen seen;
    const double seconds = bench_support::secondsOf([&] {
        menus.FaveMenu->popup(QPoint(0, 0));
        QCoreApplication::processEvents();
        openAndClose(*menus.AddSong2);
        if (QMenu* run = firstSubmenu(*menus.AddSong2)) {
            openAndClose(*run);
            seen.folders = static_cast<int>(run->actions().size());
        }
        menus.FaveMenu->hide();
    });
    for (QAction* entry : menus.AddSong2->actions()) seen.entries += entry->isVisible();
    if (seen.entries == 0 || seen.folders == 0) state.SkipWithError("no folder was offered");
    state.counters["entries"] = seen.entries;
    state.counters["run_folders"] = seen.folders;
    return seconds;
}

double plainPass() {
    std::vector<std::string> names;
    names.reserve(kFolders);
    for (int k = 0; k < kFolders; ++k) names.push_back(folderName(k));
    return bench_support::secondsOf([&] {
        QObject owner;
        for (int k = 0; k < kFolders; ++k) {
            auto* entry = new QAction(platform::fromCp1252(names[static_cast<size_t>(k)]), &owner);
            entry->setData(k);
        }
    });
}

void BM_BootlegMenuAt200000Folders(benchmark::State& state) {
    if (!session().ok()) return state.SkipWithError("the program did not start");
    bench_support::timedBesidePlain(state, plainPass, [&] { return menuPass(state); });
    state.counters["folders"] = kFolders;
}
BENCHMARK(BM_BootlegMenuAt200000Folders)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(0.5);

}  // namespace
