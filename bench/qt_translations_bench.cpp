// Qt's German words, which a German user's start-up loads and an English user's skips,
// beside the program's whole start-up in this process (offscreen, shipped data, English):
// what the translation adds to a start-up.

#include <benchmark/benchmark.h>

#include <QTranslator>

#include "platform/prompts/shell/qt_translations.h"
#include "shipped_program.h"
#include "timed_passes.h"

namespace {

double startUpPass(benchmark::State& state) {
    bench_support::ShippedProgram shipped;
    const double seconds = bench_support::secondsOf([&] { shipped.start(); });
    if (!shipped.program) state.SkipWithError("the program did not start");
    return seconds;
}

double germanWordsPass(benchmark::State& state) {
    std::unique_ptr<QTranslator> words;
    const double seconds = bench_support::secondsOf([&] {
        words = platform::installQtTranslations(QLocale(QLocale::German, QLocale::Germany));
    });
    if (!words) state.SkipWithError("no German translation of Qt (qt6-translations-l10n)");
    return seconds;
}

// Each iteration starts the program too, untimed, right before: the ratio compares the
// two under the same load.
void BM_QtGermanWordsBesideAStartUp(benchmark::State& state) {
    bench_support::ensureApplication();
    double startUp = 0;
    const double words = bench_support::timedPasses(state, [&] {
        startUp += startUpPass(state);
        return germanWordsPass(state);
    });
    startUp /= static_cast<double>(state.iterations());
    state.counters["startup_ms"] = startUp * 1000;
    state.counters["x_startup"] = words / startUp;
}
BENCHMARK(BM_QtGermanWordsBesideAStartUp)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(20);

}  // namespace
