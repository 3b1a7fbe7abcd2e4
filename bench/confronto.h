#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace velmira::bench {

// The console table, then every benchmark against the baseline run with the
// same arguments in this same run, and its time per million segments (from
// the "segmenti" counter each benchmark sets). Times measured on a shared
// machine drift: of several repetitions the fastest counts, as the one the
// other work on the machine disturbed least, and ratios to a baseline
// measured alongside drift less than the times themselves.
// Which time the comparison reads: wall time, or the CPU time of the
// benchmark's thread, which leaves out the waits for a core that other work
// on a shared machine causes.
enum class Orologio { reale, cpu };

class ConfrontoReporter : public benchmark::ConsoleReporter {
  public:
    explicit ConfrontoReporter(std::string baseline, Orologio orologio = Orologio::reale)
        : baseline_(std::move(baseline)), orologio_(orologio) {}

    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

  private:
    struct Misura {
        std::string nome;
        std::string argomenti;
        double millisecondi;
        double segmenti;
    };

    std::string baseline_;
    Orologio orologio_;
    std::vector<Misura> misure_;  // the fastest repetition of each, in running order
};

// Runs the benchmarks selected on the command line with that reporter.
int esegui_con_confronto(int argc, char** argv, const std::string& baseline,
                         Orologio orologio = Orologio::reale);

}  // namespace velmira::bench
