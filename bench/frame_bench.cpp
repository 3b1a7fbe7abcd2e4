// Redrawing the view while the user drags it round, 1 and 4 million
// segments, 800 x 600, on whatever OpenGL the display offers (Mesa's
// software renderer under Xvfb). Run it as
//   xvfb-run -a -s "-screen 0 1280x1024x24" build/release/bench/velmira_frame_bench
// Baseline: the same frames drawn the plain way (PlainView).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEventLoop>
#include <QWindow>

#include "comparison.h"
#include "plain_view.h"
#include "preview/gl/toolpath_view.h"
#include "synthetic_toolpath.h"

namespace velmira::bench {
namespace {

// Solid preview of tool 0 over the lower half, default sensitivity.
PreviewInputs inputs() {
    PreviewInputs p;
    p.colore_uno = {20, 80, 0};
    p.firstLayer = 0;
    p.lastLayer = kSyntheticLayers / 2;
    return p;
}

// One frame, until it is composed into the window and swapped to the screen.
void frame(QOpenGLWidget& view) {
    QEventLoop frameDone;
    QObject::connect(&view, &QOpenGLWidget::frameSwapped, &frameDone, &QEventLoop::quit);
    view.update();
    frameDone.exec();
}

// Shows the widget and draws its first frame, which uploads its buffers.
void showAndDraw(QOpenGLWidget& view) {
    view.resize(800, 600);
    view.show();
    while (!view.windowHandle() || !view.windowHandle()->isExposed()) QApplication::processEvents();
    frame(view);
}

template <typename View>
void turn(benchmark::State& state, View& view) {
    CameraRig camera;
    camera.reset_view();
    camera.press(0, 0);
    float x = 0;
    for (auto _ : state) {
        camera.drag(x += 3, 0);
        view.setCamera(camera);
        frame(view);
    }
    state.counters["segments"] = static_cast<double>(
        sharedSyntheticToolpath(static_cast<std::size_t>(state.range(0))).size());
}

void PlainVbo(benchmark::State& state) {
    PlainView view(sharedSyntheticToolpath(static_cast<std::size_t>(state.range(0))), inputs());
    showAndDraw(view);
    turn(state, view);
}

void Rotation(benchmark::State& state) {
    ToolpathView view;
    view.setToolpath(sharedSyntheticToolpath(static_cast<std::size_t>(state.range(0))));
    view.setPreviewSource(inputs);
    showAndDraw(view);
    turn(state, view);
}

// Dragging a layer bar: every frame recolours and uploads the colours.
void RangeChange(benchmark::State& state) {
    ToolpathView view;
    view.setToolpath(sharedSyntheticToolpath(static_cast<std::size_t>(state.range(0))));
    PreviewInputs p = inputs();
    view.setPreviewSource([&p] { return p; });
    CameraRig camera;
    camera.reset_view();
    view.setCamera(camera);
    showAndDraw(view);
    for (auto _ : state) {
        p.lastLayer =
            p.lastLayer == kSyntheticLayers / 2 ? kSyntheticLayers / 2 + 1 : kSyntheticLayers / 2;
        frame(view);
    }
    state.counters["segments"] = static_cast<double>(
        sharedSyntheticToolpath(static_cast<std::size_t>(state.range(0))).size());
}

void configure(benchmark::internal::Benchmark* b) {
    b->Arg(1'000'000)->Arg(4'000'000)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(3);
}

BENCHMARK(PlainVbo)->Apply(configure);
BENCHMARK(Rotation)->Apply(configure);
BENCHMARK(RangeChange)->Apply(configure);

}  // namespace
}  // namespace velmira::bench

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    return velmira::bench::runWithComparison(argc, argv, "PlainVbo");
}
