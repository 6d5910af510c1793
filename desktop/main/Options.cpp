/*
 * Turns the command line into an Options value whose defaults stand wherever a word is not given.
 * Each option is bound straight to its field, and addresses pass through checkUrl on the way. Help
 * and bad usage end the process inside parse(), so a caller only ever receives options that passed
 * the checks.
 */
#include "desktop/main/Options.h"

#include <CLI/CLI.hpp>
#include <cstdio>

#include "desktop/main/Phone.h"

namespace desktop {
namespace {

std::string defaultHome() {
    // An empty XDG_DATA_HOME counts as unset.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return std::string(data) + "/purrloft";
    const char* user = std::getenv("HOME");
    return std::string(user ? user : ".") + "/.local/share/purrloft";
}

// An empty result means valid. The trailing slashes go because callers append paths such as
// "/user.php"; transform() keeps the shortened text.
std::string checkUrl(std::string& url) {
    while (url.ends_with('/')) url.pop_back();
    return url.starts_with("http://") || url.starts_with("https://") ? "" : url + " is not an http or https address";
}

}  // namespace

Options Options::parse(int argc, char** argv) {
    Options options{.home = defaultHome()};
    const CLI::Validator url(checkUrl, "");

    CLI::App app("Purrloft: keep a home and run a beauty salon.", "purrloft");
    // Set before any option is added, as options copy these defaults. Program::relaunch appends to
    // the old command line, so the later value has to win.
    app.option_defaults()->take_last();
    app.add_option("--home", options.home, "Where all saved state lives")->type_name("DIR")->capture_default_str();
    app.add_option("--server", options.serverUrl, "The game server (default: embedded)")
        ->type_name("URL")
        ->transform(url);
    app.add_option("--content", options.contentUrl, "The content server (default: embedded)")
        ->type_name("URL")
        ->transform(url);
    app.add_option("--platform", options.platformUrl, "The platform server (default: embedded)")
        ->type_name("URL")
        ->transform(url);
    app.add_option("--store-key", options.storeKey, "The sandbox store's signing key (default: the embedded server's)")
        ->type_name("FILE")
        ->check(CLI::ExistingFile);
    // loginOf() takes any unknown name for a guest, so a misspelling has to be caught here.
    app.add_option("--login", options.login, "How the player logs in")
        ->check(CLI::IsMember({"guest", "kakao", "portal"}))
        ->capture_default_str();
    app.add_flag("--headless", options.headless, "No window and a simulated clock")
        ->needs(app.add_option("--script", options.script, "Play this script, then exit")->type_name("FILE"));
    app.add_option("--seed", options.seed, "Seed every chance")->type_name("N");
    app.add_flag("--verbose", options.verbose, "Log to stderr as well as to DIR/purrloft.log");

    // CallForHelp is itself a ParseError, so its handler must come first.
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::fputs(app.help().c_str(), stdout);
        leave(EXIT_SUCCESS);
    } catch (const CLI::ParseError& error) {
        std::fprintf(stderr, "purrloft: %s (see --help).\n", error.what());
        leave(kBadUsage);
    }
    return options;
}

}  // namespace desktop
