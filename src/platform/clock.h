#pragma once
// Today's date and the program's random draws, behind one small interface so that
// tests can fix the day and script the draws.

namespace platform {

struct Date {
    int year = 0;
    int month = 0;  // 1..12
    int day = 0;    // 1..31
};

class Clock {
  public:
    virtual ~Clock() = default;
    virtual Date today() = 0;
    // A fraction in [0, 1), drawn right after reseeding from the clock.
    virtual double reseededFraction() = 0;

    // Int((high - low + 1) * Rnd) + low.
    int randomBetween(int low, int high) {
        return static_cast<int>((high - low + 1) * reseededFraction()) + low;
    }
};

class SystemClock final : public Clock {
  public:
    Date today() override;
    double reseededFraction() override;
};

}  // namespace platform
