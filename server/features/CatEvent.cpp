// The seasonal event in which stray cats are caught for points.
#include <algorithm>

#include "server/features/Features.h"

namespace server {
namespace {

// The number of the running event, 0 for none: everybody's rule, unless the player has a value of that name.
constexpr const char* kRunning = "cat_event";
constexpr const char* kBuffEnd = "cat_event_buff_end";

const Row* runningEvent(Call& call) {
    const auto number = call.player().value(kRunning, call.tables.number(kRunning));
    return call.tables.find("catEvent", "num", static_cast<int>(number));
}

// Every request of the event names it after the user id.
const Row& askedEvent(Call& call) {
    const Row* event = runningEvent(call);
    require(event && event->integer("num") == call.args[1].integer(), RetCode::NotAllowed);
    return *event;
}

std::string pointsOf(const Row& event) { return "cat_event_points_" + event.text("num"); }

// [user, event] -> [1 for an event of five steps, points, the limit of each step...]
Json::Value viewPoints(Call& call) {
    constexpr std::size_t kShortEventSteps = 5;
    const Row& event = askedEvent(call);
    const std::vector<int> limits = event.integers("limits");
    Json::Value data = list(limits.size() == kShortEventSteps ? 1 : 0, call.player().value(pointsOf(event)));
    for (const int limit : limits) data.append(limit);
    return data;
}

// [user, event, points] -> [event, all points]
Json::Value addPoints(Call& call) {
    const Row& event = askedEvent(call);
    const std::int64_t points =
        call.player().value(pointsOf(event)) + call.args[2].integer(1, event.integer("most_points"));
    call.player().setValue(pointsOf(event), points);
    return list(event.integer("num"), points);
}

// [user, event]
Json::Value buyBait(Call& call) {
    call.player().pay({.gems = askedEvent(call).integer("bait_gems")});
    return list();
}

// [user, event, kind] -> [event, the buff's end]. A buff that still runs is lengthened.
Json::Value buyBuff(Call& call) {
    Player& player = call.player();
    const Row& event = askedEvent(call);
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
    constexpr const char* kCentury = "20";
    const Row* event = runningEvent(call);
    Json::Value& info = data["eventinfo"] =
        event ? list(event->integer("num"), event->text("start"), event->text("end")) : list(kNoEvent);
    const std::time_t buffEnd = call.player().value(kBuffEnd);
    if (event && buffEnd > call.now) info.append(kCentury + timeText(buffEnd));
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
