#pragma once

#include <algorithm>
#include <cstddef>
#include <exception>
#include <span>
#include <system_error>
#include <thread>
#include <vector>

namespace velmira {

// How many parts a job over `bytes` bytes is worth: one per hardware
// thread, but none smaller than 8 MiB, since a thread of its own costs more
// than a smaller part saves.
inline std::size_t partsFor(std::size_t bytes) {
    constexpr std::size_t kMinimumPart = std::size_t{8} << 20;
    const std::size_t threads = std::max(1U, std::thread::hardware_concurrency());
    return std::clamp<std::size_t>(bytes / kMinimumPart, 1, threads);
}

// Where part `part` of `parts` nearly equal parts of `size` items begins;
// part `parts` begins at `size`.
inline std::size_t partBegin(std::size_t size, std::size_t parts, std::size_t part) {
    return size / parts * part + std::min(part, size % parts);
}

// Runs job(part) for every part from 0 to parts - 1: part 0 on the calling
// thread, each other one on a thread of its own where the system gives one.
// Returns when all of them are done. An exception ends only its own part;
// when every part is done the one of the lowest part is rethrown, so that of
// errors in parts of a file the earliest is reported.
template <typename Job>
void runInParts(std::size_t parts, const Job& job) {
    std::vector<std::exception_ptr> errors(parts);
    const auto guarded = [&job, &errors](std::size_t part) {
        try {
            job(part);
        } catch (...) {
            errors[part] = std::current_exception();
        }
    };
    {
        std::vector<std::jthread> threads;
        threads.reserve(parts);
        for (std::size_t part = 1; part < parts; ++part) {
            try {
                threads.emplace_back(guarded, part);
            } catch (const std::system_error&) {
                // No thread to be had: the part waits for the calling one.
                guarded(part);
            }
        }
        if (parts > 0) guarded(0);
    }
    for (const std::exception_ptr& error : errors) {
        if (error) std::rethrow_exception(error);
    }
}

// Runs job(span) on consecutive parts of `items`, side by side when they
// are large enough to pay (see runInParts).
template <typename T, typename Job>
void runOnParts(std::span<T> items, const Job& job) {
    const std::size_t parts = partsFor(items.size_bytes());
    runInParts(parts, [&](std::size_t part) {
        const std::size_t first = partBegin(items.size(), parts, part);
        job(items.subspan(first, partBegin(items.size(), parts, part + 1) - first));
    });
}

}  // namespace velmira
