#pragma once
// A small game song list with its records, and a clock whose draws are seeded for a run.

#include <random>
#include <string>
#include <vector>

#include "database/catalogue.h"
#include "platform/clock.h"

namespace game_testing {

// 0 First Album, 1 Alpha Song, 2 Beta Song, 3 Second Album, 4 Dull Song (nothing to quote),
// 5 Gamma Song. Each quotable song's lines end with its own word: "... of alpha".
struct SongList {
    std::vector<database::Entry> songs;
    std::vector<std::string> records;

    SongList() {
        using database::EntryKind;
        records = {"#", lyrics("alpha"), lyrics("beta"), "&0Credits`Comments`just the one line",
                   lyrics("gamma")};
        songs = {
            {"First Album", 1, EntryKind::Heading, {}}, {"Alpha Song", 2, EntryKind::Song, 1},
            {"Beta Song", 2, EntryKind::Song, 2},       {"Second Album", 1, EntryKind::Heading, {}},
            {"Dull Song", 2, EntryKind::Song, 3},       {"Gamma Song", 2, EntryKind::Song, 4}};
    }

    static std::string lyrics(const std::string& word) {
        return "&0Credits`Comments`the first line of " + word + "\r\nthe second line of " + word +
               "\r\nthe third line of " + word;
    }
};

class SeededClock : public platform::Clock {
  public:
    explicit SeededClock(unsigned seed) : m_engine(seed) {}
    platform::Date today() override { return {1999, 6, 15}; }
    double reseededFraction() override {
        return std::uniform_real_distribution<double>(0.0, 1.0)(m_engine);
    }

  private:
    std::mt19937 m_engine;
};

}  // namespace game_testing
