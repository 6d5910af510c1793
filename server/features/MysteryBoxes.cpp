// Mystery boxes and gold keys.
#include <algorithm>
#include <map>

#include "server/features/Features.h"
#include "server/features/Furniture.h"

namespace server {
namespace {

constexpr const char* kSchema = R"(
    CREATE TABLE IF NOT EXISTS box_furniture (player, furniture, PRIMARY KEY (player, furniture));
)";

constexpr const char* kGoldKeys = "gold_keys";
constexpr int kSetBox = 4;

enum class Prize { Furniture = 1, Material = 3, CatMaterial, Gold, Exp, WholeBox = 9 };

Prize prizeOf(const Row& content) { return static_cast<Prize>(content.integer("ItemType")); }

// Each item once, by its row of the highest level that the player has reached.
std::vector<Row> contentsOf(Call& call, int box) {
    std::map<int, Row> byItem;
    for (const Row& row : call.tables.rows("BoxItems")) {
        if (row.integer("BoxID") != box || row.integer("ItemLevel") > call.player().level) continue;
        Row& kept = byItem[row.integer("ItemID")];
        if (row.integer("ItemLevel") >= kept.integer("ItemLevel")) kept = row;
    }
    std::vector<Row> contents;
    for (const auto& [item, row] : byItem) contents.push_back(row);
    return contents;
}

bool wasWon(Call& call, const Row& content) {
    return prizeOf(content) == Prize::Furniture &&
           call.db.row("SELECT 1 FROM box_furniture WHERE player = ? AND furniture = ?", call.player().id,
                       content.integer("Type1"));
}

// The rarer the mark, the smaller the chance.
const Row& draw(Call& call, const std::vector<Row>& contents) {
    const std::vector<int> weights = call.tables.rule("box_mark_weight");
    std::vector<const Row*> lots;
    for (const Row& content : contents) {
        const std::size_t mark = content.integer("Mark");
        lots.insert(lots.end(), mark < weights.size() ? weights[mark] : 1, &content);
    }
    require(!lots.empty(), RetCode::BoxCannotOpen);
    return *lots[call.random(0, static_cast<int>(lots.size()) - 1)];
}

// Returns the id of the thing given, or the amount.
int give(Call& call, const Row& content) {
    Player& player = call.player();
    const int id = content.integer("Type1");
    const int amount = content.integer("Reward1");
    switch (prizeOf(content)) {
        case Prize::Furniture:
            giveFurniture(call, id);
            call.db.run("INSERT OR IGNORE INTO box_furniture VALUES (?, ?)", player.id, id);
            return id;
        case Prize::Material: player.give(Stock::Material, id); return id;
        case Prize::CatMaterial: player.give(Stock::CatMaterial, id); return id;
        case Prize::Gold: player.gold += amount; return amount;
        case Prize::Exp: player.exp += amount; return amount;
        default: refuse(RetCode::BoxCannotOpen);
    }
}

// [user id, box, 3 for gems or 4 for gold] -> [kind of prize, its id or amount]
// A random box gives no piece twice. Asked for with gems, a box costs its price; asked for with gold, a random box
// opens for free until it has given one, and after that only a box of gold opens, for its price. The price of a box of
// gold (Cost_Type 0) is its Price3 in gold however the request says it pays, since its Price2 in gems is none.
Json::Value openBox(Call& call) {
    enum Payment { Gems = 3, Gold };
    constexpr int kCostGold = 0;
    const int boxId = call.args[1].integer();
    const Row& box = call.tables.get("BoxList", "BoxID", boxId);
    const bool isSet = box.integer("BoxType") == kSetBox;
    const bool isForGold = box.integer("Cost_Type") == kCostGold;
    const Price price = isForGold ? Price{.gold = box.integer("Price3")} : Price{.gems = box.integer("Price2")};
    std::vector<Row> contents = contentsOf(call, boxId);
    const bool hasGiven = !isSet && std::erase_if(contents, [&](const Row& row) { return wasWon(call, row); }) > 0;

    if (call.args[2].integer(Gems, Gold) == Gems || (!isSet && hasGiven && isForGold)) {
        call.player().pay(price);
    } else {
        require(!isSet && !hasGiven, RetCode::BoxCannotOpen);
    }
    if (isSet) {
        for (const Row& content : contents) give(call, content);
        return list(static_cast<int>(Prize::WholeBox), boxId);
    }
    const Row& prize = draw(call, contents);
    return list(prize.integer("ItemType"), give(call, prize));
}

// [user id] -> the furniture won so far
Json::Value listWon(Call& call) {
    Json::Value won = list();
    for (const Row& row :
         call.db.rows("SELECT * FROM box_furniture WHERE player = ? ORDER BY rowid", call.player().id)) {
        won.append(row.integer("furniture"));
    }
    return won;
}

// [user id] -> [keys granted, keys held, 0, 0]
template <int granted>
Json::Value addGoldKeys(Call& call) {
    const std::int64_t held = call.player().value(kGoldKeys) + granted;
    call.player().setValue(kGoldKeys, held);
    return list(granted, std::to_string(held), 0, 0);
}

}  // namespace

Feature mysteryBoxFeature() {
    return {.schema = kSchema,
            .modes = {{"addmagicbox", openBox},
                      {"mymbox", listWon},
                      {"getgoldkey", addGoldKeys<0>},
                      {"setgoldkey", addGoldKeys<1>}}};
}

}  // namespace server
