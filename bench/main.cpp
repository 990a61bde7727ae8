/*
 * Runs the benchmarks that the command line selects and prints their figures through a reporter of
 * its own.
 */
#include <cstdio>

#include "budget.h"

namespace {

// Prints the rows made by reportFigure() and nothing else.
class FigureReporter : public benchmark::BenchmarkReporter {
    // Returning false here would stop the run before any benchmark.
    bool ReportContext(const Context&) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            // The counter's name is the whole printed row.
            for (const auto& [row, value] : run.counters) std::puts(row.c_str());
        }
    }
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    FigureReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
}
