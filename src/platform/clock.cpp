/*
 * Supplies the local date and random fractions from the system's clocks.
 */
#include "platform/clock.h"

#include <chrono>
#include <ctime>
#include <random>

namespace platform {

Date SystemClock::today() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm counts years from 1900 and months from 0.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

double SystemClock::reseededFraction() {
    static std::mt19937_64 engine;
    // Reseeding makes each draw independent of the engine's earlier state.
    engine.seed(
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    return std::uniform_real_distribution<double>(0.0, 1.0)(engine);
}

}  // namespace platform
