#pragma once

// Times a piece of work beside its floor in the same run: the floor does the
// least that the same input needs. The counter `ratio` is work time / floor time.
#include <benchmark/benchmark.h>

#include <chrono>

namespace z2::bench {

template <typename F>
double seconds(F&& f) {
    const auto start = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Timed pair per iteration; the benchmark's own time is that of the work.
template <typename Work, typename Floor>
void runBeside(benchmark::State& state, Work&& work, Floor&& floor) {
    double workTotal = 0, floorTotal = 0;
    for (auto _ : state) {
        floorTotal += seconds(floor);
        const double s = seconds(work);
        workTotal += s;
        state.SetIterationTime(s);
    }
    state.counters["ratio"] = workTotal / floorTotal;
}

}  // namespace z2::bench
