// Recomputing the preview after a range or colour change, 1 and 4 million
// segments. Baseline: building the whole frame's segment list, the work a
// renderer that recomputes every frame repeats at each redraw.
#include <benchmark/benchmark.h>

#include "comparison.h"
#include "preview/segments.h"
#include "synthetic_toolpath.h"

namespace velmira::bench {
namespace {

// A gradient being edited over part of the print; each iteration moves the
// range, as dragging a layer bar does.
PreviewInputs inputs(benchmark::IterationCount iteration) {
    PreviewInputs p;
    p.colore_uno = {20, 80, 0};
    p.colore_due = {0, 30, 70};
    p.gradient = true;
    p.gradientTool = 0;
    p.firstLayer = 200 + static_cast<std::int32_t>(iteration % 2);
    p.lastLayer = 600;
    return p;
}

void count(benchmark::State& state, std::size_t segments) {
    state.counters["segments"] = static_cast<double>(segments);
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(segments));
}

void FullFrame(benchmark::State& state) {
    const std::vector<Punto>& p = sharedSyntheticToolpath(static_cast<std::size_t>(state.range(0)));
    benchmark::IterationCount iteration = 0;
    for (auto _ : state) benchmark::DoNotOptimize(segmenti_anteprima(p, inputs(iteration++)));
    count(state, p.size());
}

void PreviewColours(benchmark::State& state) {
    const std::vector<Punto>& p = sharedSyntheticToolpath(static_cast<std::size_t>(state.range(0)));
    std::vector<TAlphaColor> colours(p.size());
    benchmark::IterationCount iteration = 0;
    for (auto _ : state) {
        previewColours(p, inputs(iteration++), colours);
        benchmark::DoNotOptimize(colours.data());
        benchmark::ClobberMemory();
    }
    count(state, p.size());
}

// A sensitivity change: which segments show, as strips.
void VisibleStrips(benchmark::State& state) {
    const std::vector<Punto>& p = sharedSyntheticToolpath(static_cast<std::size_t>(state.range(0)));
    float sensitivity = 10;
    for (auto _ : state) {
        benchmark::DoNotOptimize(visibleStrips(visibleSegments(p, sensitivity)));
        sensitivity = sensitivity == 10 ? 11 : 10;
    }
    count(state, p.size());
}

void configure(benchmark::internal::Benchmark* b) {
    b->Arg(1'000'000)->Arg(4'000'000)->Unit(benchmark::kMillisecond)->Repetitions(3);
}

BENCHMARK(FullFrame)->Apply(configure);
BENCHMARK(PreviewColours)->Apply(configure);
BENCHMARK(VisibleStrips)->Apply(configure);

}  // namespace
}  // namespace velmira::bench

int main(int argc, char** argv) {
    return velmira::bench::runWithComparison(argc, argv, "FullFrame");
}
