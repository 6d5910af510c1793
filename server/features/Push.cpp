// Push notifications: the device's token and the player's two switches.
#include "server/features/Features.h"

namespace server {
namespace {

constexpr const char* kSchema = R"(
    CREATE TABLE IF NOT EXISTS push_options (player INTEGER PRIMARY KEY, first, second);
)";

// The game stores the opposite of each value, and sends this one for a switch that was never touched.
constexpr int kUntouched = 1;

// [user id, platform, token]
Json::Value saveToken(Call& call) {
    call.player().setText("push_token", call.args[2].text());
    return list();
}

// [user id, first switch, second switch]
Json::Value setOptions(Call& call) {
    call.db.run("REPLACE INTO push_options VALUES (?, ?, ?)", call.player().id, call.args[1].integer(0, 1),
                call.args[2].integer(0, 1));
    return list();
}

// [user id] -> [first switch, second switch]
Json::Value getOptions(Call& call) {
    const auto options = call.db.row("SELECT * FROM push_options WHERE player = ?", call.player().id);
    return options ? list(options->integer("first"), options->integer("second")) : list(kUntouched, kUntouched);
}

}  // namespace

Feature pushFeature() {
    return {.schema = kSchema,
            .modes = {{"savepushtoken", saveToken}, {"setpushoption", setOptions}, {"getpushoption", getOptions}}};
}

}  // namespace server
