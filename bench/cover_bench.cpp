// The first display of an album whose cover has not been decoded yet (pictures are decoded
// when first shown), beside showing the same album again once its cover is decoded, on the
// real main window (offscreen, shipped data). Each timing includes the page's repaint.

#include <benchmark/benchmark.h>

#include <set>
#include <vector>

#include "browse/shell/browser.h"
#include "database/records.h"
#include "platform/outline/shell/outline_list.h"
#include "shipped_program.h"
#include "timed_passes.h"
#include "ui/shell/main_window.h"

namespace {

struct Albums : bench_support::ShippedProgram {
    std::vector<int> entries;  // band-list albums, each with a cover no other one shows

    Albums() {
        bench_support::ensureApplication();
        if (!start()) return;
        const platform::OutlineModel& band =
            program->mainWindow()->controls().lists.Outline[1]->model();
        std::set<int> covers;
        for (int i = 0; i < band.count(); ++i) {
            const std::string_view record = program->browser()->getRecord(1, i);
            if (record.empty() || record.front() != '|') continue;
            if (covers.insert(database::splitAlbum(record).cover).second) entries.push_back(i);
        }
    }

    double show(int entry) {
        return bench_support::secondsOf([&] {
            program->browser()->goToItem(1, entry);
            program->mainWindow()->repaint();
        });
    }
};

void BM_AlbumWithItsCoverColdThenWarm(benchmark::State& state) {
    static Albums albums;
    if (albums.entries.size() < 2) return state.SkipWithError("no albums to show");
    double cold = 0, warm = 0;
    size_t next = 0;
    for (auto _ : state) {
        if (next >= albums.entries.size()) {
            state.SkipWithError("ran out of albums whose covers are still cold");
            return;
        }
        const int entry = albums.entries[next++];
        const double first = albums.show(entry);
        albums.show(albums.entries.front() == entry ? albums.entries.back()
                                                    : albums.entries.front());
        const double again = albums.show(entry);
        state.SetIterationTime(first);
        cold += first;
        warm += again;
    }
    state.counters["cold_ms"] = 1e3 * cold / static_cast<double>(state.iterations());
    state.counters["warm_ms"] = 1e3 * warm / static_cast<double>(state.iterations());
    state.counters["cold_x_warm"] = cold / warm;
}
BENCHMARK(BM_AlbumWithItsCoverColdThenWarm)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);

}  // namespace
