#pragma once

#include <stdexcept>

namespace velmira {

// A command line the batch tool cannot follow: an unknown option, a value
// that does not parse, or a colouring that does not fit the loaded file.
class UsageError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace velmira
