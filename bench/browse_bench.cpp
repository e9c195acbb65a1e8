// Showing every entry of the Information, Orlan and Solo/Misc lists in turn on the real
// main window (offscreen, shipped data), beside a loop that only puts the same final texts
// into the same boxes. The difference is what Display costs beyond filling the boxes.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "app/shell/program.h"
#include "browse/shell/browser.h"
#include "platform/outline/shell/outline_list.h"
#include "shipped_program.h"
#include "timed_passes.h"
#include "ui/shell/controls.h"
#include "ui/shell/main_window.h"

namespace {

// What one Display left on screen: the title and the boxes of the page it showed.
struct Shown {
    int page = -1;
    QString title;
    std::vector<QString> texts;
};

// The program, started once for the whole run.
struct Session : bench_support::ShippedProgram {
    std::vector<std::pair<int, int>> entries;  // (list, index) of lists 0 to 2
    std::vector<Shown> shown;                  // after each entry's Display, same order

    Session() {
        if (!start()) return;
        for (int list = 0; list <= 2; ++list)
            for (int i = 0; i < controls().lists.Outline[list]->model().count(); ++i)
                entries.emplace_back(list, i);
        for (auto [list, i] : entries) {
            displayOne(list, i);
            shown.push_back(capture());
        }
    }

    bool ok() const { return program && program->mainWindow() && !entries.empty(); }
    ui::MainControls& controls() { return program->mainWindow()->controls(); }

    void displayOne(int list, int index) {
        controls().lists.Outline[list]->model().setCurrent(index);
        program->browser()->display(list);
    }

    std::vector<QPlainTextEdit*> panes(int page) {
        ui::MainControls& c = controls();
        if (page == 0) return {c.info.InfoText};
        if (page == 1) return {c.album.AlbumText};
        return {c.song.Credits, c.song.Comments, c.song.SongText};
    }
    std::vector<QLineEdit*> fields(int page) {
        ui::MainControls& c = controls();
        if (page != 1) return {};
        return {c.album.UKDate,  c.album.USDate,     c.album.UKChart,
                c.album.USChart, c.album.JapanChart, c.album.OzChart};
    }
    std::vector<QLabel*> labels(int page) {
        ui::MainControls& c = controls();
        if (page == 0) return {c.info.ProBio, c.info.PhotoName};
        return {};
    }

    Shown capture() {
        Shown s;
        for (int k = 0; k <= 2; ++k)
            if (!controls().pages.Pic[static_cast<size_t>(k)]->isHidden()) s.page = k;
        s.title = controls().title.Title->text();
        for (auto* pane : panes(s.page)) s.texts.push_back(pane->toPlainText());
        for (auto* field : fields(s.page)) s.texts.push_back(field->text());
        for (auto* label : labels(s.page)) s.texts.push_back(label->text());
        return s;
    }

    void setTexts(const Shown& s) {
        controls().title.Title->setText(s.title);
        size_t k = 0;
        for (auto* pane : panes(s.page)) pane->setPlainText(s.texts[k++]);
        for (auto* field : fields(s.page)) field->setText(s.texts[k++]);
        for (auto* label : labels(s.page)) label->setText(s.texts[k++]);
    }
};

Session& session() {
    bench_support::ensureApplication();
    static Session s;
    return s;
}

bench_support::Baseline g_plain{50};

double plainPass() {
    Session& s = session();
    return bench_support::secondsOf([&] {
        for (const Shown& shown : s.shown) s.setTexts(shown);
    });
}

double displayPass() {
    Session& s = session();
    return bench_support::secondsOf([&] {
        for (auto [list, i] : s.entries) s.displayOne(list, i);
    });
}

void BM_SetTheSameTexts(benchmark::State& state) {
    if (!session().ok()) return state.SkipWithError("the program did not start");
    g_plain.run(state, plainPass);
    state.counters["entries"] = static_cast<double>(session().entries.size());
}
BENCHMARK(BM_SetTheSameTexts)->UseManualTime()->Unit(benchmark::kMicrosecond)->MinTime(0.5);

void BM_DisplayEveryEntry(benchmark::State& state) {
    if (!session().ok()) return state.SkipWithError("the program did not start");
    const double plain = g_plain.mean(plainPass);
    const double display = bench_support::timedPasses(state, displayPass);
    state.counters["entries"] = static_cast<double>(session().entries.size());
    state.counters["x_plain"] = display / plain;
}
BENCHMARK(BM_DisplayEveryEntry)->UseManualTime()->Unit(benchmark::kMicrosecond)->MinTime(0.5);

}  // namespace
