// The `server` word, which arranges the embedded server.

#include "desktop/script/Player.h"
#include "server/Server.h"

namespace desktop {
namespace {

template <auto Member>
Command parseBalance(Words& words) {
    return [amount = words.number("the amount")](Player& player) {
        auto balances = player.server().balances();
        if (!balances) throw std::runtime_error("nobody has an account yet");
        auto& balance = (*balances).*Member;
        balance = static_cast<std::remove_reference_t<decltype(balance)>>(amount);
        player.server().setBalances(*balances);
    };
}

Command parseFail(Words& words) {
    const std::string mode = words.text("the mode");
    return [mode, code = static_cast<int>(words.numberOr(1))](Player& player) { player.server().failNext(mode, code); };
}

Command parseDrop(Words& words) {
    return [mode = words.text("the mode")](Player& player) { player.server().dropNext(mode); };
}

constexpr struct {
    const char* word;
    Command (*parse)(Words&);
} kServerCommands[] = {
    {"gold", parseBalance<&server::Balances::gold>},
    {"gems", parseBalance<&server::Balances::gems>},
    {"hearts", parseBalance<&server::Balances::hearts>},
    {"level", parseBalance<&server::Balances::level>},
    {"exp", parseBalance<&server::Balances::exp>},
    {"fail", parseFail},
    {"drop", parseDrop},
};

}  // namespace

Command parseServerCommand(Words& words) {
    for (const auto& [word, parse] : kServerCommands) {
        if (words.accept(word)) return parse(words);
    }
    throw std::runtime_error("the server knows no word " + words.text("what the server should do"));
}

}  // namespace desktop
