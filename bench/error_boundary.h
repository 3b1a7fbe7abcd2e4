#pragma once

#include <exception>
#include <iostream>

namespace velmira::bench {

// Runs the body of a benchmark program: an error ends it with its message,
// named after the program, and status 1.
template <typename Body>
int reportingErrors(const char* program, Body body) {
    try {
        return body();
    } catch (const std::exception& error) {
        std::cerr << program << ": " << error.what() << '\n';
        return 1;
    }
}

}  // namespace velmira::bench
