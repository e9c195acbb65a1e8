// Searching a catalogue at the limit: 601 records, about 1 MiB, in lists of 200, 200 and
// 201 entries. A text-search step that finds nothing reads every record the lists lead to;
// beside it, in the same run, a plain case-insensitive scan of the same record texts for
// the same needle (capitals of each text, then a find). The title compile is measured
// alone, then as the Find window runs it from the event loop while input events keep
// arriving: the longest wait of an event, and the whole compile against the same compile
// and list fill done without yielding.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QKeyEvent>
#include <QListWidget>
#include <QRadioButton>
#include <algorithm>
#include <string>
#include <vector>

#include "app/shell/program.h"
#include "database/catalogue.h"
#include "database/loader.h"
#include "platform/text/cp1252.h"
#include "platform/text/shell/text.h"
#include "search/shell/find_window.h"
#include "search/shell/search.h"
#include "search/text_search.h"
#include "search/title_list.h"
#include "shipped_program.h"
#include "timed_passes.h"
#include "ui/outline_entries.h"

namespace {

constexpr const char* kNeedle = "harbour lights";  // in no record

std::string threeDigits(int n) {
    std::string digits = std::to_string(n);
    return std::string(3 - std::min<std::size_t>(3, digits.size()), '0') + digits;
}

// Record 0 is a heading without text; the information list leads to articles, the other
// two to albums under their headings and songs below them.
std::string limitCatalogueText() {
    static const char* kTitles[] = {"The Quay ", "A Lantern ", "Evening Tide ", "Wolf Hour "};
    std::string text = "*\r\n*\r\n";
    std::vector<char> kinds;
    for (int list = 0, number = 0; list < 3; ++list) {
        const int entries = list == 2 ? 201 : 200;
        for (int k = 0; k < entries; ++k, ++number) {
            const bool heading = k % 10 == 0;
            text += threeDigits(number) + (list ? "." : "") + (heading ? "|" : "") +
                    kTitles[number % 4] + std::to_string(number) + "\r\n";
            kinds.push_back(number == 0 ? '#' : list == 0 ? '~' : heading ? '|' : '&');
        }
        text += "*\r\n";
    }
    const std::string verse = "the boats come home with the evening tide and the lanterns burn";
    for (char kind : kinds) {
        switch (kind) {
            case '#':
                text += "#`\r\n";
                continue;
            case '~':
                text += "~3`" + verse;
                break;
            case '|':
                text += "|5`281077281077ABCDEFGHIJKLMNOPGold`Silver```" + verse;
                break;
            default:
                text += "&3Halvard/Quellan`Comments for this song`" + verse;
                break;
        }
        for (int line = 0; line < 26; ++line) text += "\r\n" + verse;
        text += "`\r\n";
    }
    return text;
}

struct Limit {
    database::Catalogue catalogue;
    std::array<platform::OutlineModel, 3> lists;
    std::vector<std::string_view> texts;  // the record of every entry, lists 0 to 2

    Limit() {
        catalogue = database::loadCatalogue(limitCatalogueText()).catalogue;
        for (int k = 0; k < 3; ++k) {
            lists[k].assign(ui::outlineEntries(catalogue.lists[k]));
            for (int i = 0; i < lists[k].count(); ++i) texts.push_back(record(k, i));
        }
    }
    std::string_view record(int list, int index) const {
        return database::resolveRecord(catalogue.records, lists[list].itemData(index));
    }
    search::TitleSources sources() const {
        return {{&lists[0], &lists[1], &lists[2]}, catalogue.noTextList};
    }
};

const Limit& limit() {
    static const Limit l;
    return l;
}

using bench_support::secondsOf;
using bench_support::timedPasses;

double plainScan() {
    return secondsOf([] {
        const std::string needle = cp1252::upper(kNeedle);
        int found = 0;
        for (std::string_view text : limit().texts)
            found += cp1252::upper(text).find(needle) != std::string::npos;
        benchmark::DoNotOptimize(found);
    });
}

// The baseline of both text-search benchmarks.
bench_support::Baseline g_scan{200};

void BM_PlainScanOfTheRecordTexts(benchmark::State& state) {
    g_scan.run(state, plainScan);
    std::size_t bytes = 0;
    for (std::string_view text : limit().texts) bytes += text.size();
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes));
}
BENCHMARK(BM_PlainScanOfTheRecordTexts)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_TextSearchStepFindingNothing(benchmark::State& state) {
    const Limit& l = limit();
    search::SearchState search;
    for (int k = 0; k < 3; ++k) search.lists[k] = {l.lists[k].count(), -1, k == 0};
    search.record = [&l](int list, int index) { return l.record(list, index); };
    search.needle = kNeedle;
    search.fromSelection = false;
    const double step = timedPasses(state, [&] {
        search::Action action;
        const double seconds = secondsOf([&] { action = search::textSearchStep(search); });
        if (!std::holds_alternative<search::Completed>(action))
            state.SkipWithError("the needle was found");
        return seconds;
    });
    state.counters["x_plain"] = step / g_scan.mean(plainScan);
}
BENCHMARK(BM_TextSearchStepFindingNothing)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The program on the same catalogue, for the step as "Find Next" runs it.
struct Session : bench_support::ShippedProgram {
    Session() {
        bench_support::ensureApplication();
        writeDataText(limitCatalogueText());
        start();
    }
};

void BM_FindNextOnTheMainWindowFindingNothing(benchmark::State& state) {
    static Session session;
    if (!session.program) return state.SkipWithError("the program did not start");
    // From the start of the lists.
    const search::FindRequest request{search::FindRequest::Mode::Text, kNeedle, false, {}};
    const double step = timedPasses(
        state, [&] { return secondsOf([&] { session.program->search()->run(request); }); });
    state.counters["x_plain"] = step / g_scan.mean(plainScan);
}
BENCHMARK(BM_FindNextOnTheMainWindowFindingNothing)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_TitleCompileOfTheWholeCatalogue(benchmark::State& state) {
    std::size_t titles = 0;
    for (auto _ : state) {
        std::vector<search::TitleEntry> entries =
            search::compileTitles(limit().sources(), "", true);
        titles = entries.size();
        benchmark::DoNotOptimize(entries.data());
    }
    state.counters["titles"] = static_cast<double>(titles);
}
BENCHMARK(BM_TitleCompileOfTheWholeCatalogue)->Unit(benchmark::kMicrosecond);

// The Find window on the catalogue, shown, and a control that counts the input events
// that reach it through the window.
struct FindSession : QObject {
    search::FindWindow window;
    QListWidget plainList;  // for the compile without yielding
    QElapsedTimer clock;
    qint64 lastEvent = 0;
    qint64 longestGap = 0;
    int events = 0;
    bool probing = false;

    FindSession() {
        window.load();
        window.setTitleSources({&limit().lists[0], &limit().lists[1], &limit().lists[2]},
                               limit().catalogue.noTextList);
        window.controls().Option5->setChecked(true);  // title search, a first compile
        window.show();
        waitForCompile();
        window.controls().Check1->installEventFilter(this);
        clock.start();
    }

    void waitForCompile() {
        QEventLoop loop;
        QObject::connect(&window, &search::FindWindow::titleListCompiled, &loop, &QEventLoop::quit);
        if (window.compiling()) loop.exec();
    }

    void postProbe() {
        QCoreApplication::postEvent(window.controls().Check1,
                                    new QKeyEvent(QEvent::KeyPress, Qt::Key_F13, Qt::NoModifier));
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress || !probing)
            return QObject::eventFilter(watched, event);
        const qint64 now = clock.nsecsElapsed();
        longestGap = std::max(longestGap, now - lastEvent);
        lastEvent = now;
        ++events;
        postProbe();  // another one is waiting as soon as this one is taken
        return true;
    }

    // One compile from the event loop with input arriving all the while; its seconds.
    double compileWhileProbing() {
        probing = true;
        lastEvent = clock.nsecsElapsed();
        postProbe();
        const qint64 started = clock.nsecsElapsed();
        window.compileTitleList();
        waitForCompile();
        const qint64 ended = clock.nsecsElapsed();
        probing = false;
        QCoreApplication::processEvents();  // the last probe
        return double(ended - started) / 1e9;
    }

    // The same compile and list fill in one go.
    double compileWithoutYielding() {
        return secondsOf([this] {
            plainList.clear();
            for (search::TitleEntry& entry : search::compileTitles(limit().sources(), "", true)) {
                auto* item = new QListWidgetItem(platform::fromCp1252(entry.text));
                item->setData(Qt::UserRole, entry.ref.list);
                item->setData(Qt::UserRole + 1, entry.ref.index);
                plainList.addItem(item);
            }
        });
    }
};

FindSession& findSession() {
    bench_support::ensureApplication();
    static FindSession session;
    return session;
}

void BM_TitleCompileWithoutYielding(benchmark::State& state) {
    FindSession& s = findSession();
    for (auto _ : state) state.SetIterationTime(s.compileWithoutYielding());
}
BENCHMARK(BM_TitleCompileWithoutYielding)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_TitleCompileFromTheEventLoop(benchmark::State& state) {
    FindSession& s = findSession();
    const double plain = bench_support::meanOf(20, [&] { return s.compileWithoutYielding(); });
    s.longestGap = 0;
    s.events = 0;
    double worst = 0;
    const double compile = timedPasses(state, [&] {
        const double seconds = s.compileWhileProbing();
        worst = std::max(worst, seconds);
        return seconds;
    });
    state.counters["longest_gap_ms"] = double(s.longestGap) / 1e6;
    state.counters["events_per_compile"] = double(s.events) / double(state.iterations());
    state.counters["x_no_yield"] = compile / plain;
    state.counters["worst_ms"] = worst * 1e3;
    state.counters["limit_ms"] = (2 * plain + 0.020) * 1e3;
    if (s.window.controls().ListBox[0]->count() == 0) state.SkipWithError("no titles");
}
BENCHMARK(BM_TitleCompileFromTheEventLoop)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
