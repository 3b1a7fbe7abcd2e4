#pragma once

#include <stdexcept>

namespace velmira {

// A line that does not convert, or bytes that are no G-code text. The message
// names the file and, where there is one, the line:
// "part.gcode:12: ':953' is not a valid integer value".
class GcodeError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace velmira
