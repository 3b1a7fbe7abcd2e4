#include <iostream>

#include "cli/process_setup.h"
#include "cli/run_cli.h"

int main(int argc, char* argv[]) {
    velmira::writeOutputAsIs();
    return velmira::runCli(velmira::utf8Arguments(argc, argv), std::cout, std::cerr);
}
