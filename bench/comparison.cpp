#include "comparison.h"

#include <algorithm>
#include <cstdio>

namespace velmira::bench {

void ComparisonReporter::ReportRuns(const std::vector<Run>& runs) {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
        if (run.error_occurred || run.run_type != Run::RT_Iteration) continue;
        const auto segments = run.counters.find("segments");
        const double time =
            clock_ == Clock::cpu ? run.GetAdjustedCPUTime() : run.GetAdjustedRealTime();
        const double milliseconds = time * 1e3 / benchmark::GetTimeUnitMultiplier(run.time_unit);
        const Measurement measurement{
            run.run_name.function_name, run.run_name.args, milliseconds,
            segments == run.counters.end() ? 0.0 : segments->second.value};
        const auto same =
            std::find_if(measurements_.begin(), measurements_.end(), [&](const Measurement& m) {
                return m.name == measurement.name && m.arguments == measurement.arguments;
            });
        if (same == measurements_.end())
            measurements_.push_back(measurement);
        else if (measurement.milliseconds < same->milliseconds)
            *same = measurement;
    }
}

void ComparisonReporter::Finalize() {
    std::map<std::string, double> baseline;
    for (const Measurement& m : measurements_)
        if (m.name == baseline_) baseline[m.arguments] = m.milliseconds;

    std::printf("\n%-36s %12s %14s %16s\n", "benchmark (fastest run)", "ms", "ms/million",
                ("vs " + baseline_).c_str());
    for (const Measurement& m : measurements_) {
        const std::string name = m.name + "/" + m.arguments;
        const double perMillion = m.segments > 0 ? m.milliseconds * 1e6 / m.segments : 0;
        const auto base = baseline.find(m.arguments);
        if (base == baseline.end() || m.name == baseline_)
            std::printf("%-36s %12.2f %14.2f %16s\n", name.c_str(), m.milliseconds, perMillion,
                        m.name == baseline_ ? "baseline" : "-");
        else
            std::printf("%-36s %12.2f %14.2f %15.3fx\n", name.c_str(), m.milliseconds, perMillion,
                        m.milliseconds / base->second);
    }
    std::fflush(stdout);
}

int runWithComparison(int argc, char** argv, const std::string& baseline, Clock clock) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    ComparisonReporter reporter(baseline, clock);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}

}  // namespace velmira::bench
