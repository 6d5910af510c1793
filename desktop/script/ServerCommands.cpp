// The `server` word, which arranges the embedded server.

#include "desktop/script/Player.h"
#include "server/Server.h"
#include "server/core/ContentFaults.h"
#include "server/core/PlatformService.h"

namespace desktop {
namespace {

// The member to set is a template argument, so one parser serves every balance. The amount is read
// as a double and cast to the member's own type when the command runs.
template <auto Member>
Command parseBalance(Words& words) {
    return [amount = words.number("the amount")](Player& player) {
        auto balances = player.server().balances();
        if (!balances) throw std::runtime_error("nobody has an account yet");
        auto& balance = (*balances).*Member;
        balance = static_cast<std::remove_reference_t<decltype(balance)>>(amount);
        // All the balances are written back together, so they are read when the command runs, not
        // when the line is parsed; the others keep their values of that moment.
        player.server().setBalances(*balances);
    };
}

Command parseQuest(Words& words) {
    // Words are taken from left to right, so the slot has to be read before the quest number.
    const int slot = words.integer("the slot");
    return [slot, number = words.integer("the quest")](Player& player) {
        if (!player.server().setStoryQuest(slot, number)) throw std::runtime_error("nobody has an account yet");
    };
}

Command parseValue(Words& words) {
    const std::string name = words.text("the name");
    return [name, value = words.integer("the value")](Player& player) {
        if (!player.server().setPlayerValue(name, value)) throw std::runtime_error("nobody has an account yet");
    };
}

Command parseFail(Words& words) {
    const std::string mode = words.text("the mode");
    // The code is optional and is 1 when no number follows the mode.
    return [mode, code = static_cast<int>(words.numberOr(1))](Player& player) { player.server().failNext(mode, code); };
}

Command parseDrop(Words& words) {
    return [mode = words.text("the mode")](Player& player) { player.server().dropNext(mode); };
}

Command parseCut(Words& words) {
    return [mode = words.text("the mode")](Player& player) { player.server().cutNext(mode); };
}

Command parseStop(Words&) {
    return [](Player& player) { player.server().stop(); };
}

Command parseContent(Words& words) {
    // accept() matches bare words only, so a file that is itself called down or restored can still
    // be named by putting it in quotes.
    if (words.accept("down")) return [](Player& player) { player.server().content().goDown(); };
    if (words.accept("restored")) return [](Player& player) { player.server().content().restore(); };
    const std::string path = words.text("the path");
    if (words.accept("missing")) return [path](Player& player) { player.server().content().hide(path); };
    std::string body;
    // At least one line is required, and every further quoted word adds another, each ended by a
    // newline: "x" "y" gives x and y on two lines. A bare word such as `then` ends the file and is
    // left for the caller.
    do body += words.text("a line of the file") + "\n";
    while (words.nextIsQuoted());
    return [path, body](Player& player) { player.server().content().replace(path, body); };
}

Command parseService(Words& words) {
    return
        [state = words.integer("the state")](Player& player) { player.server().platform().setLaunchingState(state); };
}

// Pairs each word after `server` with the parser for the rest. Words are compared whole, so the
// order of the entries does not matter, and a new word needs only its parser and an entry here.
constexpr struct {
    const char* word;
    Command (*parse)(Words&);
} kServerCommands[] = {
    {"gold", parseBalance<&server::Balances::gold>},
    {"gems", parseBalance<&server::Balances::gems>},
    {"hearts", parseBalance<&server::Balances::hearts>},
    {"level", parseBalance<&server::Balances::level>},
    {"exp", parseBalance<&server::Balances::exp>},
    {"quest", parseQuest},
    {"value", parseValue},
    {"fail", parseFail},
    {"drop", parseDrop},
    {"cut", parseCut},
    {"stop", parseStop},
    {"content", parseContent},
    {"service", parseService},
};

}  // namespace

Command parseServerCommand(Words& words) {
    for (const auto& [word, parse] : kServerCommands) {
        if (words.accept(word)) return parse(words);
    }
    // If the line ends after `server`, text() throws first and says that the word is missing;
    // otherwise the unknown word is named.
    throw std::runtime_error("the server knows no word " + words.text("what the server should do"));
}

}  // namespace desktop
