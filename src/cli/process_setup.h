#pragma once

#include <string>
#include <vector>

namespace velmira {

// The arguments after the program's name, in UTF-8. Windows hands `argv`
// over in its code page, which holds few of the letters a file name may
// have, so there they come from the wide command line instead.
std::vector<std::string> utf8Arguments(int argc, char* argv[]);

// Standard output and error carry the bytes the program writes, on Windows
// too, where they would gain a carriage return before every line feed: a
// script reads the same --info on every system.
void writeOutputAsIs();

}  // namespace velmira
