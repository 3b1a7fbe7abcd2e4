// Load, Add and save on a 100 MB Cura-like file, each measured against the
// time it takes just to read that file and count its lines.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <iomanip>
#include <iostream>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "gcode/reader.h"
#include "gcode/writer.h"
#include "large_gcode.h"
#include "operations/operation_list.h"

namespace velmira {
namespace {

constexpr std::size_t kFileBytes = 100'000'000;

class TemporaryFolder {
  public:
    TemporaryFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "velmira-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create " + pattern);
        path_ = pattern;
    }
    ~TemporaryFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

  private:
    std::filesystem::path path_;
};

// The baseline: the least any loader has to do with the file.
std::size_t countLines(const std::filesystem::path& file) {
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> stream(std::fopen(file.c_str(), "rb"),
                                                                 &std::fclose);
    if (!stream) throw std::runtime_error("cannot read " + file.string());
    std::vector<char> block(std::size_t{1} << 20);
    std::size_t lines = 0;
    while (const std::size_t read = std::fread(block.data(), 1, block.size(), stream.get())) {
        lines += static_cast<std::size_t>(
            std::count(block.begin(), block.begin() + static_cast<std::ptrdiff_t>(read), '\n'));
    }
    return lines;
}

SceltaOperazione wholeFileGradient(const Toolpath& toolpath) {
    return {.comboestrusore = 0, .checkGradiente = true, .da = 0, .A = toolpath.ultimo_layer};
}

// Prints the console report, then load and save as ratios to the baseline:
// those hold across machines where the times do not.
class RatioReporter : public benchmark::ConsoleReporter {
  public:
    RatioReporter() : ConsoleReporter(OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration || run.error_occurred) continue;
            const double seconds = run.cpu_accumulated_time / static_cast<double>(run.iterations);
            auto [entry, added] = fastest_.try_emplace(run.run_name.function_name, seconds);
            if (!added) entry->second = std::min(entry->second, seconds);
        }
    }

    void printSummary(std::ostream& out, std::size_t points) const {
        out << std::fixed << std::setprecision(1) << "\nFastest run of each:\n";
        const auto baseline = fastest_.find("Baseline/ReadAndCountLines");
        for (const char* name : {"Load", "Save"}) {
            const auto it = fastest_.find(name);
            if (it == fastest_.end() || baseline == fastest_.end()) continue;
            out << "  " << name << " / baseline = " << it->second / baseline->second
                << "x (target at most 5x)\n";
        }
        if (const auto add = fastest_.find("AddGradientWholeFile"); add != fastest_.end()) {
            const double milliseconds = add->second * 1000;
            out << "  Add over the whole file = " << milliseconds << " ms, "
                << milliseconds * 1e6 / static_cast<double>(points)
                << " ms per million points (target under 20 ms)\n";
        }
    }

  private:
    std::map<std::string, double> fastest_;
};

// The file sits in the page cache, as after the slicer wrote it. Times are
// the process's CPU time, kernel work included: on a machine shared with
// other builds, wall time mostly measures the waiting.
void registerBenchmarks(const std::filesystem::path& file, const std::filesystem::path& copy,
                        WorkingState& loaded) {
    const auto add = [](const char* name, auto&& run) {
        benchmark::RegisterBenchmark(name, run)->Unit(benchmark::kMillisecond);
    };
    add("Baseline/ReadAndCountLines", [&file](benchmark::State& state) {
        for (auto _ : state) benchmark::DoNotOptimize(countLines(file));
    });
    add("Load", [&file](benchmark::State& state) {
        for (auto _ : state) {
            Toolpath toolpath = carica_gcode(file);
            // Handing the memory back is not part of loading.
            state.PauseTiming();
            toolpath = Toolpath();
            state.ResumeTiming();
        }
    });
    add("AddGradientWholeFile", [&loaded](benchmark::State& state) {
        for (auto _ : state) {
            aggiungi(loaded, wholeFileGradient(loaded.toolpath));
            benchmark::DoNotOptimize(loaded.toolpath.punti.data());
        }
        state.counters["points"] = static_cast<double>(loaded.toolpath.punti.size());
    });
    add("Save", [&copy, &loaded](benchmark::State& state) {
        for (auto _ : state) salva_gcode(loaded.toolpath, copy);
    });
}

void run(std::ostream& out) {
    const TemporaryFolder folder;
    const std::filesystem::path file = folder / "large.gcode";
    const std::filesystem::path copy = folder / "large-mixed.gcode";
    writeLargeGcode(file, kFileBytes);

    WorkingState loaded;
    loaded.toolpath = carica_gcode(file);
    loaded.colore_uno = base_blu;
    loaded.colore_due = base_giallo;
    out << "File: " << std::filesystem::file_size(file) / 1'000'000 << " MB, "
        << loaded.toolpath.righe_gcode.size() << " lines, " << loaded.toolpath.punti.size()
        << " points, " << loaded.toolpath.ultimo_layer + 1 << " layers\n";

    registerBenchmarks(file, copy, loaded);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printSummary(out, loaded.toolpath.punti.size());
}

}  // namespace
}  // namespace velmira

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    try {
        velmira::run(std::cout);
    } catch (const std::exception& error) {
        std::cerr << "velmira_bench: " << error.what() << '\n';
        return 1;
    }
    benchmark::Shutdown();
    return 0;
}
