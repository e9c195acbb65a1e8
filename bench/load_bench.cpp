// Expanding and loading the data file, against just reading the same text's lines with
// std::getline: the loader should cost little more than the read itself.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "database/data_file.h"
#include "database/loader.h"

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

struct Folder {
    fs::path path = fs::temp_directory_path() / ("tavro_bench_" + std::to_string(::getpid()));
    Folder() { fs::create_directories(path); }
    ~Folder() { fs::remove_all(path); }
    std::string slash() const { return path.string() + "/"; }
};

void writeFile(const fs::path& p, const std::string& bytes) {
    std::ofstream(p, std::ios::binary) << bytes;
}

// The limit text in one folder as plain "limit.txt" and compressed as "TAVRO.DAT".
const Folder& limitFolder() {
    static Folder folder;
    static bool made = [] {
        writeFile(folder.path / "limit.txt", limitText());
        writeFile(folder.path / "TAVRO.DAT", limitText());
        std::string cmd = "mscompress '" + (folder.path / "TAVRO.DAT").string() + "'";
        if (std::system(cmd.c_str()) != 0) return false;
        fs::rename(folder.path / "TAVRO.DAT_", folder.path / "TAVRO.DAT");
        return true;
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

void BM_ExpandAndLoadTheShippedFile(benchmark::State& state) {
    static Folder folder;
    fs::copy_file(TAVRO_BUILD_DIR "/TAVRO.DAT", folder.path / "TAVRO.DAT",
                  fs::copy_options::overwrite_existing);
    for (auto _ : state) {
        auto outcome = database::loadDataFile(folder.slash(), folder.slash() + "cache/");
        if (!outcome.ok()) state.SkipWithError(outcome.error.c_str());
        benchmark::DoNotOptimize(outcome.catalogue.records.data());
    }
}
BENCHMARK(BM_ExpandAndLoadTheShippedFile)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
