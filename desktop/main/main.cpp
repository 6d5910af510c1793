/*
 * Parses the options, loads and checks the script if one is named, builds the program, then plays
 * the script or runs frames until the director ends.
 */
#include <cstdio>
#include <exception>

#include "desktop/main/Phone.h"
#include "desktop/main/Program.h"
#include "desktop/script/Player.h"
#include "engine/Director.h"

int main(int argc, char** argv) {
    using namespace desktop;

    const Options options = Options::parse(argc, argv);
    std::optional<Script> script;
    std::optional<Program> program;
    try {
        if (!options.script.empty()) Player::check(script.emplace(Script::load(options.script)));
        program.emplace(options, std::vector<std::string>(argv, argv + argc));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "purrloft: %s.\n", error.what());
        leave(kBadUsage);
    }

    // Without a script this is true at once, and the loop below does the running.
    const bool succeeded = !script || Player(*program, *script).play();
    while (!script && !engine::director().hasEnded()) program->frame();
    program->close();
    leave(succeeded ? EXIT_SUCCESS : EXIT_FAILURE);
}
