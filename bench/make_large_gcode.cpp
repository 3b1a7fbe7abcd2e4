// Writes the benchmark's G-code file, for measurements outside the benchmark
// program such as bench/memory.sh.
#include <charconv>
#include <cstddef>
#include <iostream>
#include <string_view>

#include "error_boundary.h"
#include "large_gcode.h"

int main(int argc, char* argv[]) {
    std::size_t megabytes = 100;
    const std::string_view size = argc == 3 ? argv[2] : "100";
    const auto [end, error] = std::from_chars(size.data(), size.data() + size.size(), megabytes);
    if (argc < 2 || argc > 3 || error != std::errc{} || end != size.data() + size.size()) {
        std::cerr << "Usage: velmira-make-gcode OUTPUT [MEGABYTES, default 100]\n";
        return 2;
    }
    return velmira::bench::reportingErrors("velmira-make-gcode", [&] {
        velmira::writeLargeGcode(argv[1], megabytes * 1'000'000);
        return 0;
    });
}
