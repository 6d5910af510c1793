// purrloft-server: the local server on its own.
#include <CLI/CLI.hpp>
#include <csignal>
#include <exception>
#include <iostream>

#include "server/Server.h"

namespace {

// The build puts the programs in build/<preset>/ and the content in build/content/.
std::filesystem::path bakedContent() {
    // The link names the running program whatever the working folder is:
    // build/debug/purrloft-server gives build/debug, then build, then build/content.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "content";
}

// Blocked before any thread starts, so that only sigwait sees them.
sigset_t blockStopSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    // Threads inherit the mask of the thread that starts them, so the server's own threads have
    // these signals blocked too.
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}

}  // namespace

int main(int argc, char** argv) {
    constexpr int kLastPort = 65535;
    server::Options options;
    // Set before parsing, so that --content replaces it when given.
    options.content = bakedContent();

    CLI::App app("Serves Purrloft's game, content and platform requests on loopback.");
    app.add_option("--home", options.home, "Folder that keeps the accounts")->required();
    app.add_option("--port", options.port, "Port to listen on; any free one by default")
        ->check(CLI::Range(0, kLastPort));
    app.add_option("--content", options.content, "Folder of the baked content")->check(CLI::ExistingDirectory);
    app.add_option("--seed", options.seed, "Seed for prizes and other chances");
    // Returns from main by itself after --help or a bad option, before anything has started.
    CLI11_PARSE(app, argc, argv);

    const sigset_t stopSignals = blockStopSignals();
    try {
        const server::Server running(options);
        // endl flushes, so a program reading this through a pipe gets the address at once.
        std::cout << "Listening on " << running.url() << std::endl;
        int received = 0;
        // Sleeps until one of the two signals arrives; leaving the block then destroys the server.
        sigwait(&stopSignals, &received);
    } catch (const std::exception& error) {
        std::cerr << "purrloft-server: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
