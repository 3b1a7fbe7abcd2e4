#include "confronto.h"

#include <algorithm>
#include <cstdio>

namespace velmira::bench {

void ConfrontoReporter::ReportRuns(const std::vector<Run>& runs) {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
        if (run.error_occurred || run.run_type != Run::RT_Iteration) continue;
        const auto segmenti = run.counters.find("segmenti");
        const double tempo =
            orologio_ == Orologio::cpu ? run.GetAdjustedCPUTime() : run.GetAdjustedRealTime();
        const double millisecondi = tempo * 1e3 / benchmark::GetTimeUnitMultiplier(run.time_unit);
        const Misura misura{run.run_name.function_name, run.run_name.args, millisecondi,
                            segmenti == run.counters.end() ? 0.0 : segmenti->second.value};
        const auto stessa = std::find_if(misure_.begin(), misure_.end(), [&](const Misura& m) {
            return m.nome == misura.nome && m.argomenti == misura.argomenti;
        });
        if (stessa == misure_.end())
            misure_.push_back(misura);
        else if (misura.millisecondi < stessa->millisecondi)
            *stessa = misura;
    }
}

void ConfrontoReporter::Finalize() {
    std::map<std::string, double> baseline;
    for (const Misura& m : misure_)
        if (m.nome == baseline_) baseline[m.argomenti] = m.millisecondi;

    std::printf("\n%-36s %12s %14s %16s\n", "benchmark (fastest run)", "ms", "ms/million",
                ("vs " + baseline_).c_str());
    for (const Misura& m : misure_) {
        const std::string nome = m.nome + "/" + m.argomenti;
        const double per_milione = m.segmenti > 0 ? m.millisecondi * 1e6 / m.segmenti : 0;
        const auto base = baseline.find(m.argomenti);
        if (base == baseline.end() || m.nome == baseline_)
            std::printf("%-36s %12.2f %14.2f %16s\n", nome.c_str(), m.millisecondi, per_milione,
                        m.nome == baseline_ ? "baseline" : "-");
        else
            std::printf("%-36s %12.2f %14.2f %15.3fx\n", nome.c_str(), m.millisecondi, per_milione,
                        m.millisecondi / base->second);
    }
    std::fflush(stdout);
}

int esegui_con_confronto(int argc, char** argv, const std::string& baseline, Orologio orologio) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    ConfrontoReporter reporter(baseline, orologio);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}

}  // namespace velmira::bench
