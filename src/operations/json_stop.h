#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace velmira {

// One step down into a JSON text: the key of an object, or the index of a
// list's element from 0.
using JsonStep = std::variant<std::string, std::size_t>;

// Where reading a JSON text stopped, for a message that names the place: the
// steps from the top down to the value at fault, and that value's text as
// the file spells it.
struct JsonStop {
    std::vector<JsonStep> path;
    std::string token;
};

// Reads `text` as JSON up to its first fault. The parser's own errors say
// only "number overflow", with neither line nor key; this says where.
JsonStop whereJsonStops(std::string_view text);

}  // namespace velmira
