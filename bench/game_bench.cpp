// The quote game, each beside a baseline measured in the same run:
// - a new board filled and drawn, beside drawing the plain background picture once;
// - one quote from every game song of the shipped catalogue, beside a plain scan of the
//   same lyrics;
// - "&Ok" to the board on screen (offscreen, shipped data), beside "&Restart Game" to the
//   set-up panel on screen.

#include <benchmark/benchmark.h>

#include <QAction>
#include <QPainter>
#include <QPushButton>
#include <QWindow>
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/shell/program.h"
#include "database/catalogue.h"
#include "game/board.h"
#include "game/quote_lines.h"
#include "game/shell/board_picture.h"
#include "game/shell/game_show.h"
#include "platform/outline/shell/outline_list.h"
#include "platform/text/cp1252.h"
#include "shipped_program.h"
#include "timed_passes.h"
#include "ui/shell/controls.h"
#include "ui/shell/main_window.h"
#include "ui/shell/picture_store.h"

namespace {

struct GameSong {
    std::string record;
    std::string title;
};

// Knows when the board has been painted.
class PaintSpy : public QObject {
  public:
    bool painted = false;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) painted = true;
        return false;
    }
};

// The program, started once for the whole run, with the game open at its set-up.
struct Session : bench_support::ShippedProgram {
    std::vector<GameSong> songs;  // every song the game can quote, solo ones included
    std::unique_ptr<ui::PictureBox> spareGrid;
    std::unique_ptr<game::BoardPicture> spareBoard;

    Session() {
        if (!start()) return;
        const database::Catalogue& c = program->catalogue();
        for (const database::Entry& e : c.lists[database::GameSongs])
            if (e.kind == database::EntryKind::Song)
                songs.push_back({c.records[*e.record], e.title});
        for (const database::SoloLine& line : c.soloQuote)
            if (line.text.substr(0, 1) != " ")
                songs.push_back(
                    {c.records[line.itemData], std::string(cp1252::trimEnd(line.text))});
        spareGrid = std::make_unique<ui::PictureBox>();
        spareBoard = std::make_unique<game::BoardPicture>(*spareGrid);
        while (!program->mainWindow()->windowHandle()->isExposed()) settle();
        program->mainWindow()->menus().OpenQuoteGame->trigger();
        settle();
    }

    bool ok() const { return program && program->mainWindow() && !songs.empty(); }
    ui::MainControls& controls() { return program->mainWindow()->controls(); }
    // The game's song list as it starts, without the solo songs.
    const game::SongEntries& songList() const {
        return program->catalogue().lists[database::GameSongs];
    }
    QPixmap background() { return program->pictureStore()->GridBackGround(0); }
    static void settle() {
        for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    }
};

Session& session() {
    bench_support::ensureApplication();
    static Session s;
    return s;
}

using bench_support::Baseline;
using bench_support::secondsOf;

template <class Pass>
void runBaseline(benchmark::State& state, Baseline& baseline, Pass pass) {
    if (!session().ok()) return state.SkipWithError("the program did not start");
    baseline.run(state, pass);
}

template <class Pass, class BaselinePass>
void runAgainst(benchmark::State& state, Baseline& baseline, BaselinePass base, Pass pass) {
    if (!session().ok()) return state.SkipWithError("the program did not start");
    const double plain = baseline.mean(base);
    state.counters["x_baseline"] = bench_support::timedPasses(state, pass) / plain;
}

// A new board against one plain picture.

Baseline g_background{50};

double drawBackgroundOnce() {
    const QPixmap background = session().background();
    return secondsOf([&] {
        QPixmap canvas(game::kBoardPixels, game::kBoardPixels);
        QPainter painter(&canvas);
        painter.drawPixmap(0, 0, background);
        painter.end();
        benchmark::DoNotOptimize(canvas);
    });
}

double fillAndDrawBoard() {
    Session& s = session();
    const QPixmap background = s.background();
    return secondsOf([&] {
        game::Board board;
        game::fillBoard(board, s.songList(), s.clock);
        s.spareBoard->drawBoard(background, board);
        benchmark::DoNotOptimize(s.spareBoard->image());
    });
}

void BM_DrawTheBackgroundOnce(benchmark::State& state) {
    runBaseline(state, g_background, drawBackgroundOnce);
}
BENCHMARK(BM_DrawTheBackgroundOnce)->UseManualTime()->Unit(benchmark::kMicrosecond)->MinTime(0.5);

void BM_FillAndDrawANewBoard(benchmark::State& state) {
    runAgainst(state, g_background, drawBackgroundOnce, fillAndDrawBoard);
}
BENCHMARK(BM_FillAndDrawANewBoard)->UseManualTime()->Unit(benchmark::kMicrosecond)->MinTime(0.5);

// A quote from every song against one scan of its lyrics.

Baseline g_scan{50};

double scanEveryLyric() {
    Session& s = session();
    return secondsOf([&] {
        std::size_t breaks = 0;
        for (const GameSong& song : s.songs)
            breaks +=
                static_cast<std::size_t>(std::count(song.record.begin(), song.record.end(), '\n'));
        benchmark::DoNotOptimize(breaks);
    });
}

double quoteEverySong() {
    Session& s = session();
    return secondsOf([&] {
        for (const GameSong& song : s.songs) {
            auto quote = game::pickQuote(song.record, song.title, s.clock);
            benchmark::DoNotOptimize(quote);
        }
    });
}

void BM_ScanEveryGameLyric(benchmark::State& state) {
    runBaseline(state, g_scan, scanEveryLyric);
    state.counters["songs"] = static_cast<double>(session().songs.size());
}
BENCHMARK(BM_ScanEveryGameLyric)->UseManualTime()->Unit(benchmark::kMicrosecond)->MinTime(0.5);

void BM_QuoteEveryGameSong(benchmark::State& state) {
    runAgainst(state, g_scan, scanEveryLyric, quoteEverySong);
    state.counters["songs"] = static_cast<double>(session().songs.size());
}
BENCHMARK(BM_QuoteEveryGameSong)->UseManualTime()->Unit(benchmark::kMicrosecond)->MinTime(0.5);

// "&Ok" to the board on screen against "&Restart Game" to the set-up panel on screen.

Baseline g_restart{50};

// Runs the action and waits until widget has been painted and the window flushed.
double untilPainted(QWidget& widget, const std::function<void()>& action) {
    PaintSpy spy;
    widget.installEventFilter(&spy);
    const double seconds = secondsOf([&] {
        action();
        while (!spy.painted) QCoreApplication::processEvents();
    });
    widget.removeEventFilter(&spy);
    return seconds;
}

double restartToSetUpOnScreen() {
    Session& s = session();
    s.controls().setup.Command2->click();
    Session::settle();
    return untilPainted(*s.controls().game.GameOptions,
                        [&] { s.program->mainWindow()->menus().RestartGame->trigger(); });
}

double okToBoardOnScreen() {
    Session& s = session();
    s.program->mainWindow()->menus().RestartGame->trigger();
    Session::settle();
    return untilPainted(*s.controls().game.Grid, [&] { s.controls().setup.Command2->click(); });
}

void BM_RestartToTheSetUpOnScreen(benchmark::State& state) {
    runBaseline(state, g_restart, restartToSetUpOnScreen);
}
BENCHMARK(BM_RestartToTheSetUpOnScreen)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(0.5);

void BM_OkToTheBoardOnScreen(benchmark::State& state) {
    runAgainst(state, g_restart, restartToSetUpOnScreen, okToBoardOnScreen);
}
BENCHMARK(BM_OkToTheBoardOnScreen)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(0.5);

}  // namespace
