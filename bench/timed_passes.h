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

// Each iteration runs the plain pass too, untimed, right before ours: the ratio compares the
// two under the same load, whatever else the machine is doing. Each pass returns its own
// seconds; the plain mean goes to the counter plain_ms and the ratio to x_plain.
template <class Plain, class Ours>
void timedBesidePlain(benchmark::State& state, Plain&& plain, Ours&& ours) {
    double plainSeconds = 0;
    const double mean = timedPasses(state, [&] {
        plainSeconds += plain();
        return ours();
    });
    plainSeconds /= static_cast<double>(state.iterations());
    state.counters["plain_ms"] = plainSeconds * 1000;
    state.counters["x_plain"] = mean / plainSeconds;
}

// The mean that a pair's first benchmark keeps for the second to divide by; the second,
// run without the first (a filter), measures it itself.
class Baseline {
  public:
    explicit Baseline(int passes) : m_passes(passes) {}

    template <class Pass>
    void run(benchmark::State& state, Pass&& pass) {
        m_mean = timedPasses(state, pass);
        m_measured = true;
    }

    template <class Pass>
    double mean(Pass&& pass) {
        if (!m_measured) {
            m_mean = meanOf(m_passes, pass);
            m_measured = true;
        }
        return m_mean;
    }

  private:
    int m_passes;
    double m_mean = 0;
    bool m_measured = false;
};

}  // namespace bench_support
