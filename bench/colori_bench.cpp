// Recomputing the preview after a range or colour change, 1 and 4 million
// segments. Baseline: building the whole frame's segment list, the work a
// renderer that recomputes every frame repeats at each redraw.
#include <benchmark/benchmark.h>

#include "confronto.h"
#include "preview/segments.h"
#include "toolpath_sintetico.h"

namespace velmira::bench {
namespace {

// A gradient being edited over part of the print; each iteration moves the
// range, as dragging a layer bar does.
PreviewInputs parametri(benchmark::IterationCount giro) {
    PreviewInputs p;
    p.colore_uno = {20, 80, 0};
    p.colore_due = {0, 30, 70};
    p.gradient = true;
    p.gradientTool = 0;
    p.firstLayer = 200 + static_cast<std::int32_t>(giro % 2);
    p.lastLayer = 600;
    return p;
}

void conta(benchmark::State& state, std::size_t segmenti) {
    state.counters["segmenti"] = static_cast<double>(segmenti);
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(segmenti));
}

void FrameCompleto(benchmark::State& state) {
    const std::vector<Punto>& p =
        toolpath_sintetico_condiviso(static_cast<std::size_t>(state.range(0)));
    benchmark::IterationCount giro = 0;
    for (auto _ : state) benchmark::DoNotOptimize(segmenti_anteprima(p, parametri(giro++)));
    conta(state, p.size());
}

void ColoriAnteprima(benchmark::State& state) {
    const std::vector<Punto>& p =
        toolpath_sintetico_condiviso(static_cast<std::size_t>(state.range(0)));
    std::vector<TAlphaColor> colori(p.size());
    benchmark::IterationCount giro = 0;
    for (auto _ : state) {
        previewColours(p, parametri(giro++), colori);
        benchmark::DoNotOptimize(colori.data());
        benchmark::ClobberMemory();
    }
    conta(state, p.size());
}

// A sensitivity change: which segments show, as strips.
void StrisceVisibili(benchmark::State& state) {
    const std::vector<Punto>& p =
        toolpath_sintetico_condiviso(static_cast<std::size_t>(state.range(0)));
    float sensibilita = 10;
    for (auto _ : state) {
        benchmark::DoNotOptimize(visibleStrips(visibleSegments(p, sensibilita)));
        sensibilita = sensibilita == 10 ? 11 : 10;
    }
    conta(state, p.size());
}

void configura(benchmark::internal::Benchmark* b) {
    b->Arg(1'000'000)->Arg(4'000'000)->Unit(benchmark::kMillisecond)->Repetitions(3);
}

BENCHMARK(FrameCompleto)->Apply(configura);
BENCHMARK(ColoriAnteprima)->Apply(configura);
BENCHMARK(StrisceVisibili)->Apply(configura);

}  // namespace
}  // namespace velmira::bench

int main(int argc, char** argv) {
    return velmira::bench::esegui_con_confronto(argc, argv, "FrameCompleto");
}
