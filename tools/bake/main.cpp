/*
 * Turns the command line into one bakeContent call, and its report into console text and an exit
 * code. Warnings and faults go to the error stream and the summary to standard output. Warnings
 * alone still count as success; a fault, wrong arguments or a std::exception give failure.
 */
#include "tools/bake/Bake.h"

#include <iostream>

// Fontconfig keeps what it has parsed to the end, in a form that the leak checker cannot follow.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    // With four arguments the third must be --show; three arguments, or another word there, end at
    // the usage line.
    const bool show = args.size() == 4 && args[2] == "--show";
    if (args.size() != 2 && !show) {
        std::cerr << "usage: bake CONTENT_FOLDER OUTPUT_FOLDER [--show ui/NAME.xml | art/NAME.art | tables/NAME.csv]\n";
        return EXIT_FAILURE;
    }
    try {
        const bake::Report report = bake::bakeContent(args[0], args[1], show ? args[3] : "");
        for (const std::string& warning : report.warnings) std::cerr << "warning: " << warning << '\n';
        for (const std::string& fault : report.faults) std::cerr << "error: " << fault << '\n';
        std::cout << "Baked " << report.files << " files, " << report.made << " of them anew.\n";
        return report.faults.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        std::cerr << "bake: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
