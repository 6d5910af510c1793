// Babies. Nobody has one yet: adopting them comes with their screens.
#include "server/features/Features.h"

namespace server {
namespace {

// [owner] -> nothing has changed
Json::Value checkGrowth(Call& call) {
    call.owner(call.args[0]);
    return list();
}

// [owner, and "1" for the grown ones] -> the row that ends the list
Json::Value listBabies(Call& call) {
    constexpr int kEndOfList = -1;
    call.owner(call.args[0]);
    return list(list(kEndOfList));
}

constexpr const char* kSlots = "baby_slots";

int slotsOf(const Player& player) { return static_cast<int>(player.value(kSlots, 1)); }

// [user] -> [slots, gems paid]. The rules have a price for each slot that can follow.
Json::Value buySlot(Call& call) {
    Player& player = call.player();
    const int slots = slotsOf(player);
    const std::vector<int> price = call.tables.rule("grownote_" + std::to_string(slots));
    require(!price.empty(), RetCode::NotAllowed);
    player.pay({.gems = price.front()});
    player.setValue(kSlots, slots + 1);
    return list(slots + 1, price.front());
}

void describe(Call& call, Json::Value& data) {
    data["babyslot"] = slotsOf(call.player());
    data["babypostcheck"] = data["mgame_today_cnt"] = 0;
}

}  // namespace

Feature babyFeature() {
    return {.modes = {{"getbabystat", checkGrowth, Access::Session},
                      {"getbabyinfo", listBabies, Access::Session},
                      {"buybabyslot", buySlot}},
            .describe = describe};
}

}  // namespace server
