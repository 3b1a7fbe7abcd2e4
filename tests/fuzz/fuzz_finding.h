#pragma once

#include <stdexcept>

namespace velmira {

// A broken promise of the core that a fuzz check caught. It is never caught
// by the checks themselves: in a fuzzer it ends the run with the input kept,
// in the tests it fails the case.
class FuzzFinding : public std::logic_error {
  public:
    using std::logic_error::logic_error;
};

}  // namespace velmira
