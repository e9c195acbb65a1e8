// A day's entries over two calendar lists of 20 000 lines each, beside a plain scan of the
// same lines that only compares the date characters with the same day. The core's text and
// the Calendar window's whole refresh (Text1 included) are each measured against it, and the
// refresh also against its two parts: the core's text plus a stock QPlainTextEdit taking it.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QPlainTextEdit>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "calendar/day_entries.h"
#include "calendar/shell/calendar_window.h"
#include "shipped_program.h"
#include "timed_passes.h"

namespace {

constexpr int kLinesPerList = 20000;

// Dates spread over the 1960s to the 1990s and every day of the year (31 February
// included), with entry texts of 20 to 80 characters.
calendar::Lists makeLists() {
    calendar::Lists lists;
    std::uint32_t seed = 12345;
    const auto next = [&seed](std::uint32_t below) {
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) % below;
    };
    for (auto& list : lists) {
        for (int i = 0; i < kLinesPerList; ++i) {
            const std::string date =
                std::to_string(60 + next(40)) +
                calendar::dayKey(1 + static_cast<int>(next(12)), 1 + static_cast<int>(next(31)));
            list.push_back(date + "Somewhere, Town Hall - " + std::string(next(60), 'x'));
        }
    }
    return lists;
}

const calendar::Lists& lists() {
    static const calendar::Lists l = makeLists();
    return l;
}

// Every key of the day and month lists, the same order for every measure.
const std::vector<std::string>& keys() {
    static const std::vector<std::string> k = [] {
        std::vector<std::string> out;
        for (int month = 1; month <= calendar::kMonths; ++month)
            for (int day = 1; day <= calendar::kDays; ++day)
                out.push_back(calendar::dayKey(month, day));
        return out;
    }();
    return k;
}

std::size_t plainScan(const std::string& key) {
    std::size_t found = 0;
    for (const auto& list : lists())
        for (const std::string& line : list)
            if (line.size() >= 6 && line.compare(2, 4, key) == 0) ++found;
    return found;
}

using bench_support::secondsOf;
using bench_support::timedPasses;

// The plain scan of every key in turn, from the first.
struct PlainScans {
    std::size_t k = 0;
    double operator()() {
        const std::string& key = keys()[k++ % keys().size()];
        return secondsOf([&] { benchmark::DoNotOptimize(plainScan(key)); });
    }
};

bench_support::Baseline g_plain{2000};

void BM_CalendarPlainScan(benchmark::State& state) { g_plain.run(state, PlainScans()); }
BENCHMARK(BM_CalendarPlainScan)->UseManualTime()->Unit(benchmark::kMicrosecond)->MinTime(0.5);

// The core's text of every key in turn.
struct DayTexts {
    std::size_t k = 0;
    double operator()() {
        const std::string& key = keys()[k++ % keys().size()];
        return secondsOf(
            [&] { benchmark::DoNotOptimize(calendar::dayText(lists(), key, true, true)); });
    }
};

bench_support::Baseline g_dayText{2000};

void BM_CalendarDayText(benchmark::State& state) {
    g_dayText.run(state, DayTexts());
    state.counters["x_plain"] = g_dayText.mean(DayTexts()) / g_plain.mean(PlainScans());
}
BENCHMARK(BM_CalendarDayText)->UseManualTime()->Unit(benchmark::kMicrosecond)->MinTime(0.5);

// Qt's own part of the refresh: a stock QPlainTextEdit taking the days' texts of June, made
// beforehand, so that the window's figure can be read as the matching plus this.
struct StockBoxPasses {
    std::vector<QString> texts;
    std::unique_ptr<QPlainTextEdit> box;
    std::size_t day = 0;
    StockBoxPasses() {
        bench_support::ensureApplication();
        box = std::make_unique<QPlainTextEdit>();
        for (int d = 1; d <= calendar::kDays; ++d)
            texts.push_back(QString::fromStdString(
                                calendar::dayText(lists(), calendar::dayKey(6, d), true, true))
                                .replace("\r\n", "\n"));
    }
    double operator()() {
        return secondsOf([&] { box->setPlainText(texts[day++ % texts.size()]); });
    }
};

bench_support::Baseline g_stockBox{2000};

void BM_StockPlainTextEditTakesTheDaysText(benchmark::State& state) {
    g_stockBox.run(state, StockBoxPasses());
    state.counters["x_plain"] = g_stockBox.mean(StockBoxPasses()) / g_plain.mean(PlainScans());
}
BENCHMARK(BM_StockPlainTextEditTakesTheDaysText)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->MinTime(0.5);

// ShowDay on the real window, offscreen: the day list steps through every day of June.
// The window's passes come in batches, each after a batch of plain scans and of each part,
// so that both ratios compare passes made under the same load on the machine while every
// loop stays as warm as when it runs alone.
void BM_CalendarWindowShowDay(benchmark::State& state) {
    constexpr int kBatch = 31;
    bench_support::ensureApplication();
    calendar::CalendarWindow window(lists(), {1999, 6, 1});
    PlainScans plainScans;
    DayTexts dayTexts;
    StockBoxPasses stockBox;
    double plain = 0;
    double parts = 0;
    int day = 0;
    const double showDay = timedPasses(state, [&] {
        for (int k = 0; k < kBatch; ++k) plain += plainScans();
        for (int k = 0; k < kBatch; ++k) parts += dayTexts();
        for (int k = 0; k < kBatch; ++k) parts += stockBox();
        double seconds = 0;
        for (int k = 0; k < kBatch; ++k) {
            window.controls().Combo1->blockSignals(true);
            window.controls().Combo1->setCurrentIndex(day++ % calendar::kDays);
            window.controls().Combo1->blockSignals(false);
            seconds += secondsOf([&] { window.showDay(); });
        }
        return seconds / kBatch;
    });
    const double windowSeconds = showDay * kBatch * double(state.iterations());
    state.counters["x_plain"] = windowSeconds / plain;
    state.counters["x_parts"] = windowSeconds / parts;
}
BENCHMARK(BM_CalendarWindowShowDay)->UseManualTime()->Unit(benchmark::kMicrosecond)->MinTime(0.5);

}  // namespace
