/*
 * Measures the processor time of the calling thread, picks percentiles from samples and reports a
 * figure against its budget.
 */
#include "budget.h"

#include <algorithm>
#include <ctime>

namespace cloudstep {

double threadMilliseconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return time.tv_sec * 1e3 + time.tv_nsec / 1e6;
}

void reportFigure(benchmark::State& state, const std::string& name, double value, const std::string& unit,
                  double budget) {
    // The whole row, verdict included, is the counter's name; a value equal to its budget is ok.
    state.counters[fmt::format("{:<32} {:>10.3f} {:<6} {:>8} {}", name, value, unit, budget,
                               value <= budget ? "ok" : "OVER")] = value;
}

double cpuMilliseconds(const std::function<void()>& work) {
    const double start = threadMilliseconds();
    work();
    return threadMilliseconds() - start;
}

double percentile(std::vector<double> samples, double percent) {
    if (samples.empty()) return 0;
    std::sort(samples.begin(), samples.end());
    // The index is cut down, not rounded: ten samples at 50 give 4.5, so the fifth smallest.
    return samples[static_cast<size_t>((samples.size() - 1) * percent / 100)];
}

}  // namespace cloudstep
