// The words that a line can begin with.

#include <filesystem>

#include "desktop/android/AndroidApp.h"
#include "desktop/main/Phone.h"
#include "desktop/main/Program.h"
#include "desktop/script/Browse.h"
#include "desktop/script/Finger.h"
#include "desktop/script/GameProbe.h"
#include "desktop/script/Player.h"
#include "desktop/script/Trail.h"
#include "game/core/Engine.h"

namespace desktop {
namespace {

constexpr double kUntilSeconds = 180;
constexpr double kTargetSeconds = 30;
constexpr double kSettleSeconds = 1;
constexpr double kDragSeconds = 0.3;
// A label not seen for that long is looked for in the lists, and a clerk whom no finger reaches is brought in.
constexpr double kBrowseAfterSeconds = 2;
constexpr int kMostRounds = 500;  // of a `while`

void require(bool held, const std::string& complaint) {
    if (!held) throw std::runtime_error(complaint);
}

// As a player would: waits for the target to appear, for the game to listen, and for a sliding panel to come to rest.
// A text that stays out of sight may be on a card further along a list, wherever the content puts it; someone on the
// map whom no finger reaches, under the controls round the window's edge, is where `lies` says, and comes out from
// under them as the map is dragged.
Point aimAt(Player& player, const Target& target, bool byText = false, const Target& lies = {}) {
    std::optional<Point> point;
    const auto isThere = [&] { return !probe::isBusy() && (point = target()); };
    if (byText && !player.waitUntil(isThere, kBrowseAfterSeconds)) browseLists(isThere, player.nextFrame());
    if (lies && !player.waitUntil(isThere, kBrowseAfterSeconds)) dragMapToShow(lies, isThere, player.nextFrame());
    require(player.waitUntil(isThere, kTargetSeconds), "it is not on the screen, or the game stays busy");
    player.frame();
    player.waitUntil([&, last = point]() mutable { return isThere() && std::exchange(last, point) == point; },
                     kSettleSeconds);
    require(player.waitUntil(isThere, kTargetSeconds), "it has left the screen");
    trail::look();
    return *point;
}

Command parseTap(Words& words) {
    if (words.accept("now")) {
        return [target = parseTarget(words)](Player& player) {
            const auto point = target();
            require(point.has_value(), "it is not on the screen");
            tap(*point, player.nextFrame());
        };
    }
    if (words.accept("clerk")) {
        return [id = words.integer("the clerk")](Player& player) {
            const Point point = aimAt(
                player, [id] { return probe::clerkPoint(id); }, false, [id] { return probe::clerkBody(id); });
            tap(point, player.nextFrame());
        };
    }
    const bool byText = words.nextIsQuoted();
    return [target = parseTarget(words), byText](Player& player) {
        tap(aimAt(player, target, byText), player.nextFrame());
    };
}

Command parseHold(Words& words) {
    const double seconds = words.number("the time");
    const bool byText = words.nextIsQuoted();
    return [seconds, target = parseTarget(words), byText](Player& player) {
        const Point point = aimAt(player, target, byText);
        drag(point, point, framesIn(seconds), player.nextFrame());
    };
}

Command parseDrag(Words& words) {
    const Target from = parseTarget(words);
    words.accept("to");
    const Target to = parseTarget(words);
    return [from, to, seconds = words.numberOr(kDragSeconds)](Player& player) {
        const Point start = aimAt(player, from);
        const auto end = to();
        require(end.has_value(), "the end of the drag is not on the screen");
        drag(start, *end, std::max(framesIn(seconds), 1), player.nextFrame());
    };
}

Command parsePinch(Words& words) {
    const auto factor = static_cast<float>(words.number("the factor"));
    require(factor > 0, "the factor must be above 0");
    return [factor](Player& player) { pinch(factor, player.nextFrame()); };
}

Command parseType(Words& words) {
    return [text = words.text("the text")](Player& player) {
        require(player.waitUntil([&] { return android::type(text); }, kTargetSeconds), "no keyboard is open");
        player.frame();
    };
}

Command parseBackground(Words&) {
    return [](Player&) { Application::shared()->enterBackground(); };
}

Command parseForeground(Words&) {
    return [](Player&) { Application::shared()->enterForeground(); };
}

Command parseWait(Words& words) {
    return [seconds = words.number("the time")](Player& player) { player.wait(seconds); };
}

Command parseSkip(Words& words) {
    return [seconds = words.number("the time")](Player& player) { player.program().skip(seconds); };
}

Command parseLag(Words& words) {
    return [seconds = words.number("the time")](Player&) { engine::Clock::setLatency(seconds); };
}

Command parseUntil(Words& words) {
    // The server may hear a request before the frame that applies its reply, so that frame is always played first.
    const bool awaitsRequest = Words(words).accept("sent");
    const Condition condition = parseCondition(words);
    const double seconds = words.accept("within") ? words.number("the time") : kUntilSeconds;
    return [=](Player& player) {
        if (awaitsRequest) player.frame();
        require(player.waitUntil([&] { return condition(player); }, seconds),
                format("not so after %.0f game seconds", seconds));
    };
}

Command parseExpect(Words& words) {
    return [condition = parseCondition(words)](Player& player) { require(condition(player), "that is not so"); };
}

Command parseIf(Words& words) {
    const Condition condition = parseCondition(words);
    return [condition, body = parseBody(words)](Player& player) {
        if (condition(player)) body(player);
    };
}

Command parseWhile(Words& words) {
    const Condition condition = parseCondition(words);
    return [condition, body = parseBody(words)](Player& player) {
        for (int round = 0; condition(player); ++round) {
            require(round < kMostRounds, format("still so after %d rounds", kMostRounds));
            body(player);
        }
    };
}

Command parseRepeat(Words& words) {
    const int times = words.integer("the count");
    return [times, body = parseBody(words)](Player& player) {
        for (int i = 0; i < times; ++i) body(player);
    };
}

Command parseSetting(Words& words) {
    const std::string key = words.text("the key");
    return [key, value = words.integer("the value")](Player&) { settings().setInt(key, value); };
}

Command parseSpoil(Words& words) {
    return [name = words.text("the file")](Player&) {
        const std::string path = files().filesDirectory() + name;
        require(staysInside(name) && readFile(path) && writeFile(path, kSpoiledBytes), "there is no such file");
    };
}

std::filesystem::path albumFolder() {
    const std::filesystem::path home = std::filesystem::path(files().filesDirectory()).parent_path().parent_path();
    return home / "sdcard" / "purrloft";
}

// Puts a picture of the content into the device's picture folder, so that the photo album offers it first.
Command parsePhoto(Words& words) {
    return [name = words.text("the picture")](Player&) {
        const std::optional<std::string> picture = files().read(name);
        require(picture.has_value(), "the content has no picture " + name);
        const std::filesystem::path album = albumFolder();
        std::error_code error;
        std::filesystem::create_directories(album, error);
        require(writeFile((album / std::filesystem::path(name).filename()).string(), *picture),
                "cannot put the picture in the album");
    };
}

// "album full": the device's picture folder takes no more pictures, as on a full card.
Command parseAlbum(Words& words) {
    if (!words.accept("full")) throw std::runtime_error("album takes the word full");
    return [](Player&) {
        std::error_code error;
        std::filesystem::remove_all(albumFolder(), error);
        std::filesystem::create_directories(albumFolder().parent_path(), error);
        require(writeFile(albumFolder().string(), "no room"), "cannot fill the album");
    };
}

Command parseRemember(Words&) {
    return [](Player& player) {
        for (const probe::Figure& figure : probe::figures()) player.remembered()[figure.name] = figure.read();
    };
}

// "print [TEXT] FIGURE...": the text and the figures on standard output, for long runs that are read afterwards.
Command parsePrint(Words& words) {
    const std::string label = words.nextIsQuoted() ? words.text("") + ":" : "";
    std::vector<std::string> names;
    while (!words.atEnd()) names.push_back(words.text("a figure"));
    for (const std::string& name : names) {
        const bool known =
            std::ranges::any_of(probe::figures(), [&](const probe::Figure& figure) { return name == figure.name; });
        if (!known) throw std::runtime_error("there is no figure " + name);
    }
    return [=](Player&) {
        std::string line = label;
        for (const std::string& name : names) line += format(" %s %lld", name, probe::figure(name));
        std::puts(line.c_str());
        std::fflush(stdout);
    };
}

Command parseForget(Words&) {
    return [](Player& player) { player.forgetSent(); };
}

Command parseRestart(Words& words) {
    const bool killed = words.accept("killed");
    const double seconds = words.numberOr(0);
    std::vector<std::string> options;
    while (!words.atEnd()) options.push_back(words.text("an option"));
    return [=](Player& player) {
        if (!killed) player.program().close();
        if (seconds > 0) player.program().skip(seconds);
        player.restart(options);
    };
}

Command parseShot(Words& words) {
    return [path = words.text("the file")](Player&) { require(screenshot().savePng(path), "cannot write " + path); };
}

Command parseDump(Words& words) {
    return [path = words.text("the file")](Player& player) {
        require(writeFile(path, dumpState(player)), "cannot write " + path);
    };
}

constexpr struct {
    const char* word;
    Command (*parse)(Words&);
} kCommands[] = {
    {"tap", parseTap},
    {"hold", parseHold},
    {"drag", parseDrag},
    {"pinch", parsePinch},
    {"type", parseType},
    {"background", parseBackground},
    {"foreground", parseForeground},
    {"wait", parseWait},
    {"skip", parseSkip},
    {"lag", parseLag},
    {"until", parseUntil},
    {"expect", parseExpect},
    {"if", parseIf},
    {"while", parseWhile},
    {"repeat", parseRepeat},
    {"setting", parseSetting},
    {"spoil", parseSpoil},
    {"photo", parsePhoto},
    {"album", parseAlbum},
    {"remember", parseRemember},
    {"forget", parseForget},
    {"print", parsePrint},
    {"restart", parseRestart},
    {"shot", parseShot},
    {"dump", parseDump},
    {"monkey", parseMonkey},
    {"request", parseRequest},
    {"fuzz", parseFuzz},
    {"server", parseServerCommand},
    {"open", parseOpenCommand},
    {"orders", parseOrders},
};

}  // namespace

Command parseCommand(Words& words) {
    for (const auto& [word, parse] : kCommands) {
        if (words.accept(word)) return parse(words);
    }
    throw std::runtime_error("there is no command " + words.text("a command"));
}

// "end" closes the body early, so that the one around it can go on: "while C1 if C2 A end then B".
Command parseBody(Words& words) {
    std::vector<Command> commands;
    do commands.push_back(parseCommand(words));
    while (words.accept("then"));
    words.accept("end");
    return [commands](Player& player) {
        for (const Command& command : commands) command(player);
    };
}

}  // namespace desktop
