// Expanding and loading the data file, against just reading the same text's lines with
// std::getline: the loader should cost little more than the read itself. The shipped file
// is also measured beside the same catalogue with the short calendar it first shipped with
// (bench/short_calendar.txt, 165 lines on 124 days), compressed alike: what the full
// calendar costs at start-up.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "database/data_file.h"
#include "database/loader.h"
#include "timed_passes.h"

namespace {

namespace fs = std::filesystem;

// A data text at the limit: 601 records, about 1 MiB, with lists and calendars.
std::string limitText() {
    std::string text;
    for (int list = 0; list < 2; ++list) {
        for (int i = 0; i < 100; ++i)
            text += "7" + std::to_string(i % 10) + "0412A concert somewhere\r\n";
        text += "*\r\n";
    }
    for (int list = 0; list < 3; ++list) {
        for (int i = 0; i < 200; ++i) {
            char number[4];
            std::snprintf(number, sizeof number, "%03d", (i * 3 + list) % 601);
            text += std::string(number) + (list ? ". " : "") + "Song title number " +
                    std::to_string(i) + "\r\n";
        }
        text += "*\r\n";
    }
    const std::string verse = "the boats come home with the evening tide and the lanterns burn";
    for (int k = 0; k < 601; ++k) {
        text += "&F" + std::string("Halvard/Quellan`Comments for this song`") + verse + "\r\n";
        for (int line = 0; line < 26; ++line) text += (line % 5 ? "" : "$") + verse + "\r\n";
        text += verse + "`\r\n";
    }
    return text;
}

// Each folder a name of its own: they all hold a "TAVRO.DAT".
struct Folder {
    fs::path path;
    explicit Folder(const std::string& name)
        : path(fs::temp_directory_path() /
               ("tavro_bench_" + name + "_" + std::to_string(::getpid()))) {
        fs::create_directories(path);
    }
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;
    ~Folder() { fs::remove_all(path); }
    std::string slash() const { return path.string() + "/"; }
};

void writeFile(const fs::path& p, const std::string& bytes) {
    std::ofstream(p, std::ios::binary) << bytes;
}

std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// text as "TAVRO.DAT" in folder, compressed as the build compresses the shipped one.
bool writePacked(const Folder& folder, const std::string& text) {
    writeFile(folder.path / "TAVRO.DAT", text);
    std::string cmd = "mscompress '" + (folder.path / "TAVRO.DAT").string() + "'";
    if (std::system(cmd.c_str()) != 0) return false;
    fs::rename(folder.path / "TAVRO.DAT_", folder.path / "TAVRO.DAT");
    return true;
}

// The limit text in one folder as plain "limit.txt" and compressed as "TAVRO.DAT".
const Folder& limitFolder() {
    static Folder folder("limit");
    static bool made = [] {
        writeFile(folder.path / "limit.txt", limitText());
        return writePacked(folder, limitText());
    }();
    (void)made;
    return folder;
}

void BM_GetlineOfTheLimitText(benchmark::State& state) {
    const auto file = limitFolder().path / "limit.txt";
    for (auto _ : state) {
        std::ifstream in(file, std::ios::binary);
        std::string line;
        std::size_t lines = 0;
        while (std::getline(in, line)) ++lines;
        benchmark::DoNotOptimize(lines);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(fs::file_size(file)));
}
BENCHMARK(BM_GetlineOfTheLimitText)->Unit(benchmark::kMillisecond);

// The loader alone, on the text already in memory: where the time goes besides expansion.
void BM_LoadTheLimitText(benchmark::State& state) {
    const std::string text = limitText();
    for (auto _ : state) {
        auto outcome = database::loadCatalogue(text);
        benchmark::DoNotOptimize(outcome.catalogue.records.data());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_LoadTheLimitText)->Unit(benchmark::kMillisecond);

void BM_ExpandAndLoadTheLimitFile(benchmark::State& state) {
    const std::string folder = limitFolder().slash();
    for (auto _ : state) {
        auto outcome = database::loadDataFile(folder, folder + "cache/");
        if (!outcome.ok()) state.SkipWithError(outcome.error.c_str());
        benchmark::DoNotOptimize(outcome.catalogue.records.data());
    }
    state.SetBytesProcessed(state.iterations() *
                            static_cast<int64_t>(fs::file_size(limitFolder().path / "limit.txt")));
}
BENCHMARK(BM_ExpandAndLoadTheLimitFile)->Unit(benchmark::kMillisecond);

// The shipped data text with its two calendar lists (up to the second "*" line) replaced
// by the short calendar's, which is kept with LF line ends and its own "*" lines.
std::string shortCalendarText() {
    const std::string shipped = readFile(TAVRO_ASSETS_DIR "/data/tavro.txt");
    std::size_t catalogueAt = 0;
    for (int stars = 0; stars < 2 && catalogueAt < shipped.size();) {
        const std::size_t end = shipped.find("\r\n", catalogueAt);
        if (end == std::string::npos) return {};
        stars += shipped.compare(catalogueAt, end - catalogueAt, "*") == 0;
        catalogueAt = end + 2;
    }
    std::string text;
    std::istringstream lines(readFile(TAVRO_BENCH_DIR "/short_calendar.txt"));
    for (std::string line; std::getline(lines, line);) text += line + "\r\n";
    return text + shipped.substr(catalogueAt);
}

// A folder holding one packed data file, put there by fill.
struct PackedFile {
    Folder folder;
    bool ok;
    template <class Fill>
    PackedFile(const std::string& name, Fill fill) : folder(name), ok(fill(folder)) {}
    std::string slash() const { return folder.slash(); }
    double packedKib() const {
        return static_cast<double>(fs::file_size(folder.path / "TAVRO.DAT")) / 1024;
    }
};

const PackedFile& shippedFile() {
    static const PackedFile packed("shipped", [](const Folder& f) {
        return fs::copy_file(TAVRO_BUILD_DIR "/TAVRO.DAT", f.path / "TAVRO.DAT",
                             fs::copy_options::overwrite_existing);
    });
    return packed;
}

const PackedFile& shortCalendarFile() {
    static const PackedFile packed("short_calendar", [](const Folder& f) {
        const std::string text = shortCalendarText();
        return !text.empty() && writePacked(f, text);
    });
    return packed;
}

// One expansion and load of the packed file, in seconds.
double expandAndLoad(benchmark::State& state, const PackedFile& packed) {
    return bench_support::secondsOf([&] {
        auto outcome = database::loadDataFile(packed.slash(), packed.slash() + "cache/");
        if (!outcome.ok()) state.SkipWithError(outcome.error.c_str());
        benchmark::DoNotOptimize(outcome.catalogue.records.data());
    });
}

void BM_ExpandAndLoadTheShortCalendarFile(benchmark::State& state) {
    const PackedFile& packed = shortCalendarFile();
    if (!packed.ok) return state.SkipWithError("the short calendar file was not made");
    bench_support::timedPasses(state, [&] { return expandAndLoad(state, packed); });
    state.counters["packed_KiB"] = packed.packedKib();
}
BENCHMARK(BM_ExpandAndLoadTheShortCalendarFile)->UseManualTime()->Unit(benchmark::kMillisecond);

// Each pass is paired with one of the short calendar file right before it, so that the
// ratio compares passes made under the same load on the machine.
void BM_ExpandAndLoadTheShippedFile(benchmark::State& state) {
    const PackedFile& packed = shippedFile();
    const PackedFile& before = shortCalendarFile();
    if (!packed.ok || !before.ok) return state.SkipWithError("a data file was not made");
    double shipped = 0, shortCalendar = 0;
    bench_support::timedPasses(state, [&] {
        shortCalendar += expandAndLoad(state, before);
        const double one = expandAndLoad(state, packed);
        shipped += one;
        return one;
    });
    state.counters["x_short_calendar"] = shipped / shortCalendar;
    state.counters["packed_KiB"] = packed.packedKib();
    state.counters["size_x_short_calendar"] = packed.packedKib() / before.packedKib();
}
BENCHMARK(BM_ExpandAndLoadTheShippedFile)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
