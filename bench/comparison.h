#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace velmira::bench {

// The console table, then every benchmark against the baseline run with the
// same arguments in this same run, and its time per million segments (from
// the "segments" counter each benchmark sets). Times measured on a shared
// machine drift: of several repetitions the fastest counts, as the one the
// other work on the machine disturbed least, and ratios to a baseline
// measured alongside drift less than the times themselves.
// Which time the comparison reads: wall time, or the CPU time of the
// benchmark's thread, which leaves out the waits for a core that other work
// on a shared machine causes.
enum class Clock { wall, cpu };

class ComparisonReporter : public benchmark::ConsoleReporter {
  public:
    explicit ComparisonReporter(std::string baseline, Clock clock = Clock::wall)
        : baseline_(std::move(baseline)), clock_(clock) {}

    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

  private:
    struct Measurement {
        std::string name;
        std::string arguments;
        double milliseconds;
        double segments;
    };

    std::string baseline_;
    Clock clock_;
    std::vector<Measurement> measurements_;  // the fastest repetition of each, in running order
};

// Registers `run` as a benchmark over a file's points, timed in CPU time of
// the whole process (threads and kernel work included: on a shared machine
// wall time mostly measures the waiting), three times, with the points as
// its "segments".
template <typename Run>
void registerOverPoints(const char* name, double points, Run run) {
    benchmark::RegisterBenchmark(name,
                                 [points, run](benchmark::State& state) {
                                     run(state);
                                     state.counters["segments"] = points;
                                 })
        ->Unit(benchmark::kMillisecond)
        ->MeasureProcessCPUTime()
        ->Repetitions(3);
}

// Runs the benchmarks selected on the command line with that reporter.
int runWithComparison(int argc, char** argv, const std::string& baseline,
                      Clock clock = Clock::wall);

}  // namespace velmira::bench
