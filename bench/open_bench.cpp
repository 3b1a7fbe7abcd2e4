// Opening a 100 MB file in the window: from the start of the load, as when
// Return is pressed in the file dialog, until the first frame that shows the
// toolpath has reached the screen, under whatever OpenGL the display offers
// (Mesa's software renderer under Xvfb). Run it as
//   xvfb-run -a -s "-screen 0 1280x1024x24" build/release/bench/velmira_open_bench
// Baseline: the core's load of the same file, which any window waits for.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEventLoop>
#include <QOpenGLWidget>
#include <QWindow>
#include <filesystem>
#include <iostream>

#include "comparison.h"
#include "error_boundary.h"
#include "gcode/reader.h"
#include "large_gcode.h"
#include "temporary_folder.h"
#include "ui/main_window.h"

namespace velmira::bench {
namespace {

constexpr std::size_t kFileBytes = 100'000'000;

// Waits until the next frame of `view` has been swapped to the screen.
void nextFrame(QOpenGLWidget& view) {
    QEventLoop frameDone;
    QObject::connect(&view, &QOpenGLWidget::frameSwapped, &frameDone, &QEventLoop::quit);
    frameDone.exec();
}

// Every benchmark counts the file's points as its "segments".
void registerBenchmarks(const std::filesystem::path& file, double points) {
    benchmark::RegisterBenchmark("CoreLoad",
                                 [file, points](benchmark::State& state) {
                                     for (auto _ : state) {
                                         Toolpath toolpath = carica_gcode(file);
                                         // Handing the memory back is not part of loading.
                                         state.PauseTiming();
                                         toolpath = Toolpath();
                                         state.ResumeTiming();
                                     }
                                     state.counters["segments"] = points;
                                 })
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Repetitions(3);
    benchmark::RegisterBenchmark(
        "OpenInTheWindow",
        [file, points](benchmark::State& state) {
            TForm1 window;
            window.resize(1024, 768);
            window.show();
            auto* const view = window.findChild<QOpenGLWidget*>();
            while (!window.windowHandle() || !window.windowHandle()->isExposed()) {
                QApplication::processEvents();
            }
            view->update();
            nextFrame(*view);
            const QString name = QString::fromStdString(file.string());
            for (auto _ : state) {
                // Showing the toolpath asks for the frame that draws it.
                window.loadFile(name);
                nextFrame(*view);
            }
            state.counters["segments"] = points;
        })
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Repetitions(3);
}

int run(int argc, char** argv) {
    const TemporaryFolder folder;
    const std::filesystem::path file = folder / "large.gcode";
    writeLargeGcode(file, kFileBytes);
    const auto points = static_cast<double>(carica_gcode(file).punti.size());
    std::cout << "File: " << std::filesystem::file_size(file) / 1'000'000 << " MB, " << points
              << " points\n";
    registerBenchmarks(file, points);
    return runWithComparison(argc, argv, "CoreLoad");
}

}  // namespace
}  // namespace velmira::bench

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    return velmira::bench::reportingErrors("velmira_open_bench",
                                           [&] { return velmira::bench::run(argc, argv); });
}
