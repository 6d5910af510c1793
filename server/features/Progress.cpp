// Getting on: the batched small gains, levels, promotions and rooms.
#include "server/features/Features.h"
#include "server/features/Furniture.h"

namespace server {
namespace {

// The most that the game lets pile up between two saves.
constexpr int kMostUnsaved = 10000;
constexpr int kMostUnsavedHearts = 1000;

// [user id, gold, experience, hearts]
Json::Value saveActivity(Call& call) {
    Player& player = call.player();
    player.gold += call.args[1].integer(0, kMostUnsaved);
    const int exp = call.args[2].integer(0, kMostUnsaved);
    if (player.level < call.tables.number("max_level")) player.exp += exp;
    player.hearts += call.args[3].integer(0, kMostUnsavedHearts);
    return list();
}

// [user id, and at the baby's level [the row of its box]] -> [level, experience, work experience gained, box key]
// The game levels up before its batched experience arrives, so up to one batch may be owed.
Json::Value levelUp(Call& call) {
    constexpr int kBabyLevel = 8;
    Player& player = call.player();
    require(player.level < call.tables.number("max_level"), RetCode::NotAllowed);
    const Row& level = call.tables.get("level_xp", "level", player.level);
    player.exp -= level.integer("expMAX");
    require(player.exp >= -kMostUnsaved, RetCode::NotAllowed);
    ++player.level;
    player.workExp += level.integer("work_point");

    const bool bringsBox = player.level == kBabyLevel && call.args.size() > 1;
    const int boxKey = bringsBox ? placeBabyBox(call, call.args[1][0]) : 0;
    return list(player.level, player.exp, level.integer("work_point"), boxKey);
}

// [user id] -> [work level, work experience]
Json::Value promote(Call& call) {
    Player& player = call.player();
    const int needed = call.tables.get("work", "work_id", player.workLevel).integer("work_point");
    require(player.workExp >= needed && call.tables.find("work", "work_id", player.workLevel + 1), RetCode::NotAllowed);
    player.workExp -= needed;
    return list(++player.workLevel, player.workExp);
}

// [user id, building, room, 1 for gold or 2 for gems] -> [gold spent, gems spent, work experience gained]
Json::Value buyRoom(Call& call) {
    enum Currency { Gold = 1, Gems };
    Player& player = call.player();
    const int buildingNumber =
        call.args[1].integer(static_cast<int>(Building::Home), static_cast<int>(Building::Salon));
    const auto building = static_cast<Building>(buildingNumber);
    const int number = call.args[2].integer();
    const Row& room = call.tables.get("room", "room_no", number);
    require(room.integer("map_type") == buildingNumber && number == player.lastOpenRoom(building) + 1 &&
                room.integer("level") <= player.level,
            RetCode::NotAllowed);

    const bool isForGold = call.args[3].integer(Gold, Gems) == Gold;
    const Price price = isForGold ? Price{.gold = room.integer("price")} : Price{.gems = room.integer("cash")};
    player.pay(price);
    player.setLastOpenRoom(building, number);
    player.workExp += room.integer("work_point");
    return list(price.gold, price.gems, room.integer("work_point"));
}

void openFirstRooms(Call& call) {
    for (const Building building : {Building::Home, Building::Salon}) {
        const Row& first = call.tables.get("room", "map_type", static_cast<int>(building));
        call.player().setLastOpenRoom(building, first.integer("room_no"));
    }
}

}  // namespace

Feature progressFeature() {
    return {.modes = {{"saveactivity", saveActivity},
                      {"userlevelup", levelUp},
                      {"puserlevelup", promote},
                      {"roombuy", buyRoom}},
            .welcome = openFirstRooms};
}

}  // namespace server
