#pragma once

#include <ostream>

#include "model/records.h"

namespace velmira {

// Readable mixes in failure messages instead of raw bytes.
inline void PrintTo(const coloreMYC& c, std::ostream* os) {
    *os << "(" << c.M << ", " << c.Y << ", " << c.C << ")";
}

inline void PrintTo(const LayerRange& r, std::ostream* os) { *os << r.da << ".." << r.A; }

}  // namespace velmira
