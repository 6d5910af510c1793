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

void describe(Call&, Json::Value& data) {
    data["babyslot"] = 1;
    data["babypostcheck"] = data["mgame_today_cnt"] = 0;
}

}  // namespace

Feature babyFeature() {
    return {.modes = {{"getbabystat", checkGrowth, Access::Session}, {"getbabyinfo", listBabies, Access::Session}},
            .describe = describe};
}

}  // namespace server
