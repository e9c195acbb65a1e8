#pragma once
// A clock for tests: a fixed day and a script of random fractions (then 0).

#include <deque>

#include "platform/clock.h"

namespace testing_support {

class FixedClock : public platform::Clock {
  public:
    explicit FixedClock(platform::Date day = {1999, 6, 15}) : date(day) {}
    platform::Date today() override { return date; }
    double reseededFraction() override {
        if (fractions.empty()) return 0.0;
        double f = fractions.front();
        fractions.pop_front();
        return f;
    }

    platform::Date date;
    std::deque<double> fractions;
};

}  // namespace testing_support
