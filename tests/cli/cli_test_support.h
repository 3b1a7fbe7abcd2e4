#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "cli/run_cli.h"

namespace velmira {

struct CliResult {
    int status = -1;
    std::string out;
    std::string err;
};

inline CliResult runCliWith(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    const int status = runCli(args, out, err);
    return {status, out.str(), err.str()};
}

}  // namespace velmira
