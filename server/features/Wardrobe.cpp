// The clothes that a player has bought for the clerks.
#include <algorithm>

#include "server/features/Features.h"

namespace server {
namespace {

constexpr const char* kSchema = R"(
    CREATE TABLE IF NOT EXISTS clothes (player INTEGER, kind INTEGER, type INTEGER, PRIMARY KEY (player, kind, type));
)";

// For each kind of the table, the part of the body by which the game knows an owned item.
constexpr int kPartOfKind[] = {0, 9, 10, 9, 6, 2, 1};
constexpr int kKinds = std::size(kPartOfKind);

bool owns(Call& call, const Row& item) {
    return item.integer("isDefault") == 1 ||
           call.db.row("SELECT 1 FROM clothes WHERE player = ? AND kind = ? AND type = ?", call.player().id,
                       item.integer("Kind"), item.integer("Type"));
}

// [user id] -> [part, type, 1] for each
Json::Value listClothes(Call& call) {
    Json::Value rows = list();
    for (const Row& item : call.tables.rows("CharacItems")) {
        const int kind = item.integer("Kind");
        if (kind >= 0 && kind < kKinds && owns(call, item))
            rows.append(list(kPartOfKind[kind], item.integer("Type"), 1));
    }
    return rows;
}

void buy(Call& call, int kind, int type) {
    const std::vector<Row>& items = call.tables.rows("CharacItems");
    const auto item = std::ranges::find_if(
        items, [=](const Row& row) { return row.integer("Kind") == kind && row.integer("Type") == type; });
    require(item != items.end(), RetCode::NotFound);
    if (owns(call, *item)) return;
    require(item->integer("Block") == 1 && item->integer("Level") <= call.player().level, RetCode::NotAllowed);
    const int gold = item->integer("price");
    call.player().pay(gold >= 0 ? Price{.gold = gold} : Price{.gems = std::max(item->integer("cash"), 0)});
    call.db.run("INSERT INTO clothes VALUES (?, ?, ?)", call.player().id, kind, type);
}

// [user id, any, any, {kind: type}, 0] -> all that the player owns now
Json::Value buyClothes(Call& call) {
    for (int kind = 0; kind < kKinds; ++kind) {
        const Argument type = call.args[3][std::to_string(kind).c_str()];
        if (!type.json().isNull()) buy(call, kind, type.integer());
    }
    return listClothes(call);
}

}  // namespace

Feature wardrobeFeature() {
    return {.schema = kSchema, .modes = {{"myclothes", listClothes}, {"myclerkdp", buyClothes}}};
}

}  // namespace server
