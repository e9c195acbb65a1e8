#pragma once
// A small game song list with its records, and a clock whose draws are seeded for a run.

#include <random>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/outline_model.h"

namespace game_testing {

// 0 First Album, 1 Alpha Song, 2 Beta Song, 3 Second Album, 4 Dull Song (nothing to quote),
// 5 Gamma Song. Each quotable song's lines end with its own word: "... of alpha".
struct SongList {
    platform::OutlineModel songs;
    std::vector<std::string> records;

    SongList() {
        records = {"#", lyrics("alpha"), lyrics("beta"), "&0Credits`Comments`just the one line",
                   lyrics("gamma")};
        songs.append({"First Album", 1, platform::Closed, 0});
        songs.append({"Alpha Song", 2, platform::Leaf, 1});
        songs.append({"Beta Song", 2, platform::Leaf, 2});
        songs.append({"Second Album", 1, platform::Closed, 0});
        songs.append({"Dull Song", 2, platform::Leaf, 3});
        songs.append({"Gamma Song", 2, platform::Leaf, 4});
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
