// Redrawing the view while the user drags it round, 1 and 4 million
// segments, 800 x 600, on whatever OpenGL the display offers (Mesa's
// software renderer under Xvfb). Run it as
//   xvfb-run -a -s "-screen 0 1280x1024x24" build/release/bench/velmira_frame_bench
// Baseline: the same frames drawn the plain way (VistaSemplice).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEventLoop>
#include <QWindow>

#include "confronto.h"
#include "preview/gl/toolpath_view.h"
#include "toolpath_sintetico.h"
#include "vista_semplice.h"

namespace velmira::bench {
namespace {

// Solid preview of tool 0 over the lower half, default sensitivity.
PreviewInputs parametri() {
    PreviewInputs p;
    p.colore_uno = {20, 80, 0};
    p.firstLayer = 0;
    p.lastLayer = kLayerSintetici / 2;
    return p;
}

// One frame, until it is composed into the window and swapped to the screen.
void frame(QOpenGLWidget& vista) {
    QEventLoop attesa;
    QObject::connect(&vista, &QOpenGLWidget::frameSwapped, &attesa, &QEventLoop::quit);
    vista.update();
    attesa.exec();
}

// Shows the widget and draws its first frame, which uploads its buffers.
void mostra(QOpenGLWidget& vista) {
    vista.resize(800, 600);
    vista.show();
    while (!vista.windowHandle() || !vista.windowHandle()->isExposed())
        QApplication::processEvents();
    frame(vista);
}

template <typename Vista>
void ruota(benchmark::State& state, Vista& vista) {
    CameraRig camera;
    camera.reset_view();
    camera.press(0, 0);
    float x = 0;
    for (auto _ : state) {
        camera.drag(x += 3, 0);
        vista.setCamera(camera);
        frame(vista);
    }
    state.counters["segmenti"] = static_cast<double>(
        toolpath_sintetico_condiviso(static_cast<std::size_t>(state.range(0))).size());
}

void VboSemplice(benchmark::State& state) {
    VistaSemplice vista(toolpath_sintetico_condiviso(static_cast<std::size_t>(state.range(0))),
                        parametri());
    mostra(vista);
    ruota(state, vista);
}

void Rotazione(benchmark::State& state) {
    ToolpathView vista;
    vista.setToolpath(toolpath_sintetico_condiviso(static_cast<std::size_t>(state.range(0))));
    vista.setPreviewSource(parametri);
    mostra(vista);
    ruota(state, vista);
}

// Dragging a layer bar: every frame recolours and uploads the colours.
void CambioRange(benchmark::State& state) {
    ToolpathView vista;
    vista.setToolpath(toolpath_sintetico_condiviso(static_cast<std::size_t>(state.range(0))));
    PreviewInputs p = parametri();
    vista.setPreviewSource([&p] { return p; });
    CameraRig camera;
    camera.reset_view();
    vista.setCamera(camera);
    mostra(vista);
    for (auto _ : state) {
        p.lastLayer =
            p.lastLayer == kLayerSintetici / 2 ? kLayerSintetici / 2 + 1 : kLayerSintetici / 2;
        frame(vista);
    }
    state.counters["segmenti"] = static_cast<double>(
        toolpath_sintetico_condiviso(static_cast<std::size_t>(state.range(0))).size());
}

void configura(benchmark::internal::Benchmark* b) {
    b->Arg(1'000'000)->Arg(4'000'000)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(3);
}

BENCHMARK(VboSemplice)->Apply(configura);
BENCHMARK(Rotazione)->Apply(configura);
BENCHMARK(CambioRange)->Apply(configura);

}  // namespace
}  // namespace velmira::bench

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    return velmira::bench::esegui_con_confronto(argc, argv, "VboSemplice");
}
