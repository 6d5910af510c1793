// What `until`, `expect`, `if` and `while` can ask, and what a finger can aim at.

#include <algorithm>

#include "desktop/script/GameProbe.h"
#include "desktop/script/Player.h"
#include "desktop/script/Screen.h"
#include "engine/Audio.h"
#include "engine/Director.h"
#include "engine/Files.h"
#include "game/net/ZamSendData.h"
#include "server/Server.h"
#include "server/core/ContentFaults.h"

namespace desktop {
namespace {

using namespace engine;

using Comparison = std::function<bool(long long, long long)>;

// Without a sign the figure must be equal. The order of the tests needs accept to take whole
// words: if it took a prefix, "<" would swallow the start of "<=".
Comparison parseComparison(Words& words) {
    if (words.accept("<")) return std::less();
    if (words.accept("<=")) return std::less_equal();
    if (words.accept(">")) return std::greater();
    if (words.accept(">=")) return std::greater_equal();
    return std::equal_to();
}

// "gold 500", "gold > 500", "gold before", "gold before -200".
Condition parseFigure(Words& words, const probe::Figure& figure) {
    const Comparison compare = parseComparison(words);
    const bool relative = words.accept("before");
    // After "before" the number is a difference and may be left out: with 700 remembered, "gold
    // before -200" compares with 500 and "gold > before" with 700.
    const auto amount = static_cast<long long>(relative ? words.numberOr(0) : words.number(figure.name));
    // The figure is captured by copy and read when the condition is asked, so `until` sees it
    // change from frame to frame.
    return [=](Player& player) {
        // Asked first, because the lookup below would add a missing name with the value 0 and
        // compare with that.
        if (relative && !player.remembered().contains(figure.name)) throw std::runtime_error("nothing was remembered");
        return compare(figure.read(), amount + (relative ? player.remembered()[figure.name] : 0));
    };
}

Condition parseScene(Words& words) {
    const std::string name = words.text("the scene");
    // Checked while parsing, so that a misspelt scene is an error and not a condition that never
    // holds.
    if (name != "logo" && name != "unpack" && name != "title" && name != "game")
        throw std::runtime_error("there is no scene " + name);
    return [name](Player&) { return probe::scene() == name; };
}

Condition parseText(Words& words) {
    return [text = words.text("the text")](Player&) { return Screen::look().shows(text); };
}

Condition parseSees(Words& words) {
    // Whatever a finger can aim at can be asked for. A pair of coordinates always gives a point,
    // so with one this always holds.
    return [target = parseTarget(words)](Player&) { return target().has_value(); };
}

// "tile 18 31 has 10007".
Condition parseTileHas(Words& words) {
    const int x = words.integer("the tile's x"), y = words.integer("the tile's y");
    // The word is only there for the reader; a line without it means the same.
    words.accept("has");
    return [x, y, type = words.integer("the furniture")](Player&) { return probe::tileHas(x, y, type); };
}

Condition parseSent(Words& words) {
    const std::string mode = words.text("the mode");
    const int times = static_cast<int>(words.numberOr(0));
    return [mode, times](Player& player) {
        const auto count = std::ranges::count(player.modesSent(), mode);
        // With a count the match is exact: "sent X 2" is false again after a third request.
        // Without one, or with 0, a single request is enough.
        return times > 0 ? count == times : count > 0;
    };
}

// The last request of the older protocol, which reaches the server without its mode: "built mpurchase",
// or with a text that its records hold, leaving out their quotes: "built mpurchase "pinfo=[[2,1,2,1]]"".
Condition parseBuilt(Words& words) {
    const std::string mode = words.text("the mode");
    const std::string part = words.nextIsQuoted() ? words.text("") : "";
    // Joins the records into one text of "key=value " pieces, strings as they are and other values
    // as JSON. The mode is compared on its own; the part may lie anywhere in the text, even across
    // records, and an empty part is always found.
    return [mode, part](Player&) {
        std::string text;
        bool isMode = false;
        for (const auto& [key, value] : ZamSendData::olderRecords()) {
            const auto* plain = std::get_if<std::string>(&value.content());
            const std::string shown = plain ? *plain : ZamSendData::getJsonString(value);
            if (key == "mode") isMode = shown == mode;
            text += key + "=" + shown + " ";
        }
        // The part is searched for after this, so a part that itself held quotes could not match.
        std::erase(text, '"');
        return isMode && text.find(part) != std::string::npos;
    };
}

// "fetched /clientinfo.txt", "fetched 4".
Condition parseFetched(Words& words) {
    // A number asks for exactly that many content requests in all, a path for at least one request
    // of that path.
    if (words.nextIsNumber()) {
        return [count = words.integer("")](Player& player) {
            return std::ssize(player.server().content().requests()) == count;
        };
    }
    return [path = words.text("the path")](Player& player) {
        return std::ranges::count(player.server().content().requests(), path) > 0;
    };
}

Condition parseSpoiled(Words& words) {
    // Holds while the file has exactly the bytes that `spoil` writes, so "not spoiled" tells that
    // its content is different.
    return
        [name = words.text("the file")](Player&) { return readFile(files().filesDirectory() + name) == kSpoiledBytes; };
}

// False when the server has no balances to give. All five values must agree at the same moment, so
// a change that only one side has counted makes it false.
bool isSynced(Player& player) {
    const auto kept = player.server().balances();
    return kept && kept->gold == probe::figure("gold") && kept->gems == probe::figure("gems") &&
           kept->hearts == probe::figure("hearts") && kept->level == probe::figure("level") &&
           kept->exp == probe::figure("exp");
}

// The lambdas in this table must capture nothing, or they would not convert to the plain function
// pointer.
constexpr struct {
    const char* word;
    Condition (*parse)(Words&);
} kConditions[] = {
    {"scene", parseScene},
    {"text", parseText},
    {"sees", parseSees},
    {"tile", parseTileHas},
    {"sent", parseSent},
    {"built", parseBuilt},
    {"fetched", parseFetched},
    {"spoiled", parseSpoiled},
    {"synced", [](Words&) -> Condition { return isSynced; }},
    {"busy", [](Words&) -> Condition { return [](Player&) { return probe::isBusy(); }; }},
    {"music", [](Words&) -> Condition { return [](Player&) { return audio().isMusicPlaying(); }; }},
    {"ended", [](Words&) -> Condition { return [](Player&) { return director().hasEnded(); }; }},
};

// In the box-stacking game, the button that drops the box that is due.
std::optional<Point> nextBoxButton() {
    constexpr int kKinds = 3;
    const Screen screen = Screen::look();
    // The box that is due is numbered from 1 and the buttons from 0: next_box_2 goes with
    // btnMtrl1.
    for (int button = 0; button < kKinds; ++button) {
        if (!screen.findControl("next_box_" + std::to_string(button + 1))) continue;
        if (const auto rect = screen.findControl("btnMtrl" + std::to_string(button))) return rect->center();
    }
    return std::nullopt;
}

Condition parseOneCondition(Words& words) {
    // "not" takes in just the one condition after it: "not A and B" is (not A) and B.
    if (words.accept("not")) return std::not_fn(parseOneCondition(words));
    for (const auto& [word, parse] : kConditions) {
        if (words.accept(word)) return parse(words);
    }
    // Figures come after the fixed words, so a figure named like one of those could not be asked
    // for.
    for (const probe::Figure& figure : probe::figures()) {
        if (words.accept(figure.name)) return parseFigure(words, figure);
    }
    throw std::runtime_error("there is no condition " + words.text("a condition"));
}

}  // namespace

// There is no precedence: everything after the first "and" or "or" is grouped to the right. "A and
// B or C" is A and (B or C), so it is false when A is false, even if C holds. The right side is
// not asked when the left one settles the answer.
Condition parseCondition(Words& words) {
    const Condition first = parseOneCondition(words);
    if (words.accept("and")) return [first, rest = parseCondition(words)](Player& p) { return first(p) && rest(p); };
    if (words.accept("or")) return [first, rest = parseCondition(words)](Player& p) { return first(p) || rest(p); };
    return first;
}

// The words are used up here, while parsing; the function returned finds the point anew at each
// call and gives none when there is nothing to aim at. The fixed words are tried before names, so
// a bare control id equal to one of them is not looked up as a control.
Target parseTarget(Words& words) {
    if (words.nextIsNumber()) {
        const double x = words.number("x");
        // The capture reads y once, as the lambda is made; in the body it would be read from the
        // words at every call.
        return [point = Point{x, words.number("y")}] { return point; };
    }
    if (words.accept("tile")) {
        const int x = words.integer("the tile's x");
        return [x, y = words.integer("the tile's y")] { return probe::tilePoint(x, y); };
    }
    if (words.accept("piece")) {
        const int x = words.integer("the tile's x");
        return [x, y = words.integer("the tile's y")] { return probe::piecePoint(x, y); };
    }
    if (words.accept("baby")) return probe::babyPoint;
    if (words.accept("playmate")) return probe::playmatePoint;
    if (words.accept("stray")) return probe::strayPoint;
    if (words.accept("wish")) return probe::wishPoint;
    if (words.accept("intruder")) return probe::intruderPoint;
    if (words.accept("repair")) return probe::repairCallPoint;
    if (words.accept("present")) return probe::presentPoint;
    if (words.accept("nextbox")) return nextBoxButton;
    if (words.accept("passerby")) return probe::helpCallPoint;
    if (words.accept("clerk")) return [id = words.integer("the clerk")] { return probe::clerkPoint(id); };
    if (words.accept("clear")) {
        return [id = words.text("the target")]() -> std::optional<Point> {
            const auto rect = Screen::look().findClearControl(id);
            return rect ? std::optional(rect->center()) : std::nullopt;
        };
    }

    // Quotes choose between a label's text and a control's id. The choice is fixed here, but the
    // screen is looked at in each call, so the aim follows a control that moves.
    const auto find = words.nextIsQuoted() ? &Screen::findLabel : &Screen::findControl;
    const std::string name = words.text("the target");
    const int ordinal = words.accept("number") ? words.integer("the ordinal") : 0;
    return [=]() -> std::optional<Point> {
        const auto rect = (Screen::look().*find)(name, ordinal);
        return rect ? std::optional(rect->center()) : std::nullopt;
    };
}

}  // namespace desktop
