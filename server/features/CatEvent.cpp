// The seasonal event in which stray cats are caught for points.
#include <algorithm>
#include <optional>
#include <string>

#include "server/features/Features.h"

namespace server {
namespace {

// The number of an event that runs throughout, 0 for none: everybody's rule, unless the player has a value of that
// name. With none, the events take turns by the calendar, each in its season of every year.
constexpr const char* kRunning = "cat_event";
constexpr const char* kBuffEnd = "cat_event_buff_end";
constexpr const char* kCentury = "20";

// An event that runs today, from its first day to its last (YYYYMMDD).
struct Running {
    const Row* event = nullptr;
    std::string start, end;
    bool seasonal = false;
};

// Month and day, MMDD, as four digits.
std::string monthDay(int value) { return std::string(value < 1000 ? "0" : "") + std::to_string(value); }

std::optional<Running> runningEvent(Call& call) {
    if (const auto number = call.player().value(kRunning, call.tables.number(kRunning)); number != 0) {
        const Row* event = call.tables.find("catEvent", "num", static_cast<int>(number));
        if (!event) return std::nullopt;
        return Running{event, event->text("start"), event->text("end")};
    }
    const std::string today = kCentury + call.today();
    const std::string year = today.substr(0, 4);
    const int todayInYear = std::stoi(today.substr(4));
    for (const Row& season : call.tables.rows("catEventSeason")) {
        if (todayInYear < season.integer("first") || todayInYear > season.integer("last")) continue;
        if (const Row* event = call.tables.find("catEvent", "num", season.integer("num")))
            return Running{event, year + monthDay(season.integer("first")), year + monthDay(season.integer("last")),
                           true};
    }
    return std::nullopt;
}

// Every request of the event names it after the user id.
Running askedEvent(Call& call) {
    const std::optional<Running> running = runningEvent(call);
    require(running && running->event->integer("num") == call.args[1].integer(), RetCode::NotAllowed);
    return *running;
}

// A season's points start afresh each year.
std::string pointsOf(const Running& running) {
    return "cat_event_points_" + running.event->text("num") + (running.seasonal ? "_" + running.start : "");
}

// [user, event] -> [1 for an event of five steps, points, the limit of each step...]
Json::Value viewPoints(Call& call) {
    constexpr std::size_t kShortEventSteps = 5;
    const Running running = askedEvent(call);
    const std::vector<int> limits = running.event->integers("limits");
    Json::Value data = list(limits.size() == kShortEventSteps ? 1 : 0, call.player().value(pointsOf(running)));
    for (const int limit : limits) data.append(limit);
    return data;
}

// [user, event, points] -> [event, all points]
Json::Value addPoints(Call& call) {
    const Running running = askedEvent(call);
    const std::int64_t points =
        call.player().value(pointsOf(running)) + call.args[2].integer(1, running.event->integer("most_points"));
    call.player().setValue(pointsOf(running), points);
    return list(running.event->integer("num"), points);
}

// [user, event]
Json::Value buyBait(Call& call) {
    call.player().pay({.gems = askedEvent(call).event->integer("bait_gems")});
    return list();
}

// [user, event, kind] -> [event, the buff's end]. A buff that still runs is lengthened.
Json::Value buyBuff(Call& call) {
    Player& player = call.player();
    const Row& event = *askedEvent(call).event;
    const std::vector<int> prices = event.integers("buff_gems");
    const int kind = call.args[2].integer(1, static_cast<int>(prices.size()));
    player.pay({.gems = prices[kind - 1]});
    const std::time_t end =
        std::max<std::time_t>(player.value(kBuffEnd), call.now) + event.integers("buff_seconds").at(kind - 1);
    player.setValue(kBuffEnd, end);
    return list(event.integer("num"), timeText(end));
}

// [event, first day, last day, the buff's end], all with their century
void describe(Call& call, Json::Value& data) {
    constexpr int kNoEvent = -1;
    const std::optional<Running> running = runningEvent(call);
    Json::Value& info = data["eventinfo"] =
        running ? list(running->event->integer("num"), running->start, running->end) : list(kNoEvent);
    const std::time_t buffEnd = call.player().value(kBuffEnd);
    if (running && buffEnd > call.now) info.append(kCentury + timeText(buffEnd));
}

}  // namespace

Feature catEventFeature() {
    return {.modes = {{"eventpointview", viewPoints},
                      {"puteventpoint", addPoints},
                      {"eventbin", buyBait},
                      {"geteventgoldcat", buyBuff}},
            .describe = describe};
}

}  // namespace server
