// Figures that a benchmark measured, set against what they may cost. `./dev bench` prints one row for each.
#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <string>
#include <vector>

namespace cloudstep {

// Call once after the benchmark's loop, e.g. `reportFigure(state, "sprites_frame", ms, "ms", 1)`.
void reportFigure(benchmark::State& state, const std::string& name, double value, const std::string& unit,
                  double budget);

// The processor time that `work` takes on this thread.
double cpuMilliseconds(const std::function<void()>& work);

// The processor time that this thread has had so far.
double threadMilliseconds();

// The sample below which `percent` of the samples lie.
double percentile(std::vector<double> samples, double percent);

}  // namespace cloudstep
