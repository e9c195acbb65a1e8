#pragma once
// For the benchmarks that time their passes themselves (manual time) and give their
// figures as ratios to a baseline measured in the same run.

#include <benchmark/benchmark.h>

#include <chrono>

namespace bench_support {

template <class Work>
double secondsOf(Work&& work) {
    const auto started = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
}

// Each pass returns its own seconds.
template <class Pass>
double meanOf(int passes, Pass&& pass) {
    double seconds = 0;
    for (int k = 0; k < passes; ++k) seconds += pass();
    return seconds / passes;
}

// The benchmark's iterations, one pass each; their mean. The framework does not end the
// loop when a pass skips the benchmark, so this does.
template <class Pass>
double timedPasses(benchmark::State& state, Pass&& pass) {
    double seconds = 0;
    long runs = 0;
    for (auto _ : state) {
        const double one = pass();
        if (state.error_occurred()) break;
        state.SetIterationTime(one);
        seconds += one;
        ++runs;
    }
    return seconds / runs;
}

// The mean that a pair's first benchmark keeps for the second to divide by; the second,
// run without the first (a filter), measures it itself.
class Baseline {
  public:
    explicit Baseline(int passes) : passes_(passes) {}

    template <class Pass>
    void run(benchmark::State& state, Pass&& pass) {
        mean_ = timedPasses(state, pass);
        measured_ = true;
    }

    template <class Pass>
    double mean(Pass&& pass) {
        if (!measured_) {
            mean_ = meanOf(passes_, pass);
            measured_ = true;
        }
        return mean_;
    }

  private:
    int passes_;
    double mean_ = 0;
    bool measured_ = false;
};

}  // namespace bench_support
