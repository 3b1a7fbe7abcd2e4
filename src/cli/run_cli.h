#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace velmira {

inline constexpr int kExitDone = 0;
inline constexpr int kExitFileFailed = 1;  // input unreadable or malformed, output unwritable
inline constexpr int kExitUsage = 2;

// The batch tool: `args` are the arguments after the program name. It loads
// the input, applies the colourings and recipes in order, writes the output
// and the recipe and prints the file's figures, as they ask; warnings go to
// `err`. Errors end here, as a message on `err`
// and the exit status returned.
int runCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace velmira
