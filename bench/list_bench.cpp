// A change to a list of ten operations on a 100 MB Cura-like file: the
// mixes of every layer computed from the list and the points repainted.
// Baseline: one gradient over every layer painted straight onto the points,
// as Aggiungi once did, which is what one operation costs at least.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <span>

#include "colour/mixing.h"
#include "comparison.h"
#include "error_boundary.h"
#include "gcode/reader.h"
#include "large_gcode.h"
#include "model/parallel_parts.h"
#include "operations/operation_list.h"
#include "temporary_folder.h"

namespace velmira {
namespace {

constexpr std::size_t kFileBytes = 100'000'000;

// A gradient on tool 0 over every layer, each point painted in place.
void paintGradientOnPoints(Toolpath& toolpath, const coloreMYC& from, const coloreMYC& to) {
    const std::int32_t last = toolpath.lastLayer;
    runOnParts(std::span<Punto>(toolpath.punti), [&](std::span<Punto> part) {
        for (Punto& p : part) {
            if (p.estrusore != 0) continue;
            p.colore = gradiente(from, to, 0, last + 1, std::clamp(p.Layer, 0, last + 1));
        }
    });
}

// Ten operations of both kinds over ranges of all sizes.
Lista_operazioni tenOperations(std::int32_t last) {
    Lista_operazioni list;
    for (std::int32_t i = 0; i < 10; ++i) {
        const std::int32_t da = i * last / 20;
        list.push_back({.comboestrusore = static_cast<std::uint8_t>(i % 2),
                        .Colore1 = {static_cast<double>(10 * i), 0, 100 - 10.0 * i},
                        .colore2 = {0, static_cast<double>(10 * i), 100 - 10.0 * i},
                        .combocolore = static_cast<std::uint8_t>(i % 2),
                        .layer_inizio = da,
                        .Layer_fine = last - da,
                        .checkGradiente = i % 3 == 0,
                        .given = std::nullopt});
    }
    return list;
}

void registerBenchmarks(WorkingState& state) {
    const auto points = static_cast<double>(state.toolpath.punti.size());
    const auto add = [points](const char* name, auto run) {
        bench::registerOverPoints(name, points, run);
    };
    add("OneGradientPaintedOnThePoints", [&state](benchmark::State& bench) {
        bool forth = true;
        for (auto _ : bench) {
            paintGradientOnPoints(state.toolpath, forth ? base_blu : base_giallo, base_rosso);
            forth = !forth;
            benchmark::DoNotOptimize(state.toolpath.punti.data());
        }
    });
    add("ChangeOneOfTenOperations", [&state](benchmark::State& bench) {
        replaceList(state, tenOperations(state.toolpath.lastLayer));
        operazione changed = state.operazioni[4];
        for (auto _ : bench) {
            std::swap(changed.Colore1, changed.colore2);
            modifica(state, 4, changed);
            benchmark::DoNotOptimize(state.toolpath.punti.data());
        }
    });
    add("LoadTenOperations", [&state](benchmark::State& bench) {
        const Lista_operazioni list = tenOperations(state.toolpath.lastLayer);
        for (auto _ : bench) {
            svuota(state);
            replaceList(state, list);
            benchmark::DoNotOptimize(state.toolpath.punti.data());
        }
    });
}

int run(int argc, char** argv) {
    const bench::TemporaryFolder folder;
    const std::filesystem::path file = folder / "large.gcode";
    writeLargeGcode(file, kFileBytes);
    WorkingState state;
    openToolpath(state, carica_gcode(file));
    std::cout << "File: " << std::filesystem::file_size(file) / 1'000'000 << " MB, "
              << state.toolpath.punti.size() << " points, " << state.toolpath.lastLayer + 1
              << " layers\n";
    registerBenchmarks(state);
    return bench::runWithComparison(argc, argv, "OneGradientPaintedOnThePoints", bench::Clock::cpu);
}

}  // namespace
}  // namespace velmira

int main(int argc, char** argv) {
    return velmira::bench::reportingErrors("velmira_list_bench",
                                           [&] { return velmira::run(argc, argv); });
}
