// The program's command line.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace desktop {

struct Options {
    std::string home;
    // Empty: the embedded server.
    std::string serverUrl;
    std::string contentUrl;
    std::string platformUrl;
    // The file of the sandbox store's signing key. Empty: the embedded server's, when it is the game server.
    std::string storeKey;
    std::string login = "guest";
    std::string script;
    std::optional<unsigned> seed;
    bool headless = false;
    bool verbose = false;

    // Prints the help or one sentence about a bad option and exits where the line asks for no run.
    static Options parse(int argc, char** argv);
};

}  // namespace desktop
