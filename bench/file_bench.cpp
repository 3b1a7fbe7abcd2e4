// Load, Add and save on a 100 MB Cura-like file. Baseline: reading that file
// and counting its lines, the least any loader has to do with it.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "comparison.h"
#include "error_boundary.h"
#include "gcode/reader.h"
#include "gcode/writer.h"
#include "large_gcode.h"
#include "operations/operation_list.h"
#include "temporary_folder.h"

namespace velmira {
namespace {

constexpr std::size_t kFileBytes = 100'000'000;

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
    return {.comboestrusore = 0, .checkGradiente = true, .range = {0, toolpath.lastLayer}};
}

// The file sits in the page cache, as after the slicer wrote it. Times are
// CPU times of the whole process, kernel work and the threads that share out
// a large file included: on the shared development machine wall time mostly
// measures the waiting. Every benchmark counts the file's points
// as its "segments", so the report gives each step's time per million points.
void registerBenchmarks(const std::filesystem::path& file, const std::filesystem::path& copy,
                        WorkingState& loaded) {
    const auto points = static_cast<double>(loaded.toolpath.punti.size());
    const auto add = [points](const char* name, auto run) {
        bench::registerOverPoints(name, points, run);
    };
    add("ReadAndCountLines", [&file](benchmark::State& state) {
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
    add("AddGradientOverEveryLayer", [&loaded](benchmark::State& state) {
        for (auto _ : state) {
            aggiungi(loaded, operazioneScelta(loaded, wholeFileGradient(loaded.toolpath)));
            benchmark::DoNotOptimize(loaded.toolpath.punti.data());
        }
    });
    add("Save", [&copy, &loaded](benchmark::State& state) {
        for (auto _ : state) salva_gcode(loaded.toolpath, loaded.mixes, copy);
    });
}

int run(int argc, char** argv) {
    const bench::TemporaryFolder folder;
    const std::filesystem::path file = folder / "large.gcode";
    const std::filesystem::path copy = folder / "large-mixed.gcode";
    writeLargeGcode(file, kFileBytes);

    WorkingState loaded;
    openToolpath(loaded, carica_gcode(file));
    loaded.colore_uno = base_blu;
    loaded.colore_due = base_giallo;
    std::cout << "File: " << std::filesystem::file_size(file) / 1'000'000 << " MB, "
              << loaded.toolpath.righe_gcode.size() << " lines, " << loaded.toolpath.punti.size()
              << " points, " << loaded.toolpath.lastLayer + 1 << " layers\n";

    registerBenchmarks(file, copy, loaded);
    return bench::runWithComparison(argc, argv, "ReadAndCountLines", bench::Clock::cpu);
}

}  // namespace
}  // namespace velmira

int main(int argc, char** argv) {
    return velmira::bench::reportingErrors("velmira_file_bench",
                                           [&] { return velmira::run(argc, argv); });
}
