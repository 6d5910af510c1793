// Clerks: who has joined or been hired, where each stands, and their levels and grades.
#include "server/features/Clerks.h"

#include <algorithm>

#include "server/features/Features.h"
#include "server/features/Friends.h"
#include "server/features/Furniture.h"
#include "server/features/Tasks.h"

namespace server {
namespace {

// Keeps one row per player and clerk, and works out who joins, what hiring costs and how clerks
// advance. Requests that change a clerk first fetch its row through ownedClerk, which refuses
// clerks the player lacks, then check the catalogue's conditions, take payment and write the row.
// Clerks who come with a level have no request of their own: admitLevelClerks adds their rows, and
// it has to run before anything that expects to find them. Other features share the same rows
// through findClerk, giveClerk and ownedClerk.
constexpr const char* kSchema = R"(
    CREATE TABLE IF NOT EXISTS clerks (
        player INTEGER, npc INTEGER, map INTEGER, level INTEGER DEFAULT 1, grade INTEGER DEFAULT 0, name TEXT DEFAULT '',
        PRIMARY KEY (player, npc));
)";

// The values of the catalogue's buy_tp. The column can also hold a higher number, which none of
// these names covers; priceOf treats such a clerk as the reward of a collection set.
enum class BuyType { JoinsAtLevel = 0, Gold = 1, Gems = 2, Hearts = 3 };

constexpr int kNotPlaced = 0;
constexpr std::size_t kLongestName = 60;  // bytes

const Row& catalogued(Call& call, int npc) { return call.tables.get("NPC", "npc_id", npc); }

BuyType buyTypeOf(const Row& clerk) { return static_cast<BuyType>(clerk.integer("buy_tp")); }

// Only the game knows that a level has brought a clerk, so the server works it out whenever it is asked about them.
void admitLevelClerks(Call& call, const Player& owner) {
    // Safe to repeat: the primary key makes OR IGNORE skip a clerk who is already there, so the
    // map, level, grade and name survive. A row is added only for the missing ones, and a "where"
    // of 0 or less puts the clerk in the salon.
    for (const Row& clerk : call.tables.rows("NPC")) {
        if (buyTypeOf(clerk) != BuyType::JoinsAtLevel || clerk.integer("limit_level") > owner.level) continue;
        const int where = clerk.integer("where");
        call.db.run("INSERT OR IGNORE INTO clerks (player, npc, map) VALUES (?, ?, ?)", owner.id,
                    clerk.integer("npc_id"), where > 0 ? where : static_cast<int>(Building::Salon));
    }
}

// The example stands for its whole Kind, so owning any piece of that Kind is enough, even if the
// example itself was never bought.
bool ownsPieceOfKind(Call& call, int example) {
    const int kind = call.tables.get("ShopItems", "ObjectNum", example).integer("Kind");
    return std::ranges::any_of(call.tables.rows("ShopItems"), [&](const Row& piece) {
        return piece.integer("Kind") == kind && ownedAmount(call, call.player().id, piece.integer("ObjectNum")) > 0;
    });
}

// One condition_type decides how all ids of the set are read: 5 means furniture, anything else
// means clerks, who must be with the player now.
bool isCollected(Call& call, const Row& set) {
    constexpr int kFurnitureSet = 5;
    return std::ranges::all_of(set.integers("condition_array"), [&](int id) {
        return set.integer("condition_type") == kFurnitureSet ? ownsPieceOfKind(call, id)
                                                              : findClerk(call, id).has_value();
    });
}

// Nothing for a clerk who is the reward of a complete collection set.
Price priceOf(Call& call, const Row& clerk) {
    // The first case relies on refuse not returning; otherwise it would run on into the gold
    // price. Types above Hearts match no case and reach the collection check below.
    switch (buyTypeOf(clerk)) {
        case BuyType::JoinsAtLevel: refuse(RetCode::NotAllowed);
        case BuyType::Gold: return {.gold = clerk.integer("buy_gold")};
        case BuyType::Gems: return {.gems = clerk.integer("buy_cash")};
        case BuyType::Hearts: return {.hearts = clerk.integer("buy_heart")};
    }
    const Row* set = call.tables.find("collectionset", "rewardnpc_id", clerk.integer("npc_id"));
    require(set && isCollected(call, *set), RetCode::NotAllowed);
    return {};
}

// [owner id]
Json::Value listClerks(Call& call) { return clerkList(call, call.owner(call.args[0])); }

// [user id, clerk, "1"]
Json::Value hire(Call& call) {
    const int npc = call.args[1].integer();
    const Row& clerk = catalogued(call, npc);
    require(!findClerk(call, npc), RetCode::AlreadyDone);
    // Rewards of a set skip the level limit, since their condition is the complete set that
    // priceOf checks.
    require(buyTypeOf(clerk) > BuyType::Hearts || clerk.integer("limit_level") <= call.player().level,
            RetCode::NotAllowed);
    call.player().pay(priceOf(call, clerk));
    giveClerk(call, npc);
    return list(npc);
}

// [user id, clerk] -> [clerk]
Json::Value dismiss(Call& call) {
    const int npc = ownedClerk(call, call.args[1].integer()).integer("npc");
    const Row& clerk = catalogued(call, npc);
    // A clerk who joins by level would be admitted again at the next listing, and could then be
    // sold for gold over and over. One with work in progress has to finish first.
    require(buyTypeOf(clerk) != BuyType::JoinsAtLevel && !workOf(call, call.player().id, npc), RetCode::NotAllowed);
    call.db.run("DELETE FROM clerks WHERE player = ? AND npc = ?", call.player().id, npc);
    call.player().gold += clerk.integer("sell");
    return list(npc);
}

// [user id, clerk, map]
Json::Value place(Call& call) {
    // A level reached since the last listing may have brought this clerk, whose row must exist
    // before ownedClerk looks for it.
    admitLevelClerks(call, call.player());
    const int npc = ownedClerk(call, call.args[1].integer()).integer("npc");
    const int map = call.args[2].integer(kNotPlaced, static_cast<int>(Building::Salon));
    call.db.run("UPDATE clerks SET map = ? WHERE player = ? AND npc = ?", map, call.player().id, npc);
    return list();
}

// [user id, clerk, name]
Json::Value rename(Call& call) {
    const int npc = ownedClerk(call, call.args[1].integer()).integer("npc");
    const std::string name = typedText(call.args[2], kLongestName);
    call.db.run("UPDATE clerks SET name = ? WHERE player = ? AND npc = ?", name, call.player().id, npc);
    return list();
}

// [user id, clerk] -> [new level, the materials used]
Json::Value levelUp(Call& call) {
    const Row owned = ownedClerk(call, call.args[1].integer());
    const Row& clerk = catalogued(call, owned.integer("npc"));
    const int level = owned.integer("level") + 1;
    // level_exp acts as the highest level: with 10, a clerk at level 9 can still rise, and one at
    // level 10 is refused.
    require(level <= clerk.integer("level_exp"), RetCode::NotAllowed);
    Json::Value used = list();
    for (int material : clerk.integers("mtrl")) {
        // Entries of 0 or less name no material. One that is listed twice is taken twice.
        if (material <= 0) continue;
        call.player().take(Stock::CatMaterial, material);
        used.append(material);
    }
    call.db.run("UPDATE clerks SET level = ? WHERE player = ? AND npc = ?", level, call.player().id,
                owned.integer("npc"));
    return list(level, used);
}

// [user id, clerk] -> [new grade, level, name, ""]. Each grade has its price and the level that it takes.
Json::Value growUp(Call& call) {
    const Row owned = ownedClerk(call, call.args[1].integer());
    const Row& clerk = catalogued(call, owned.integer("npc"));
    const int grade = owned.integer("grade");
    const std::vector<int> prices = clerk.integers("growgold"), levels = clerk.integers("upgrade_limit");
    // The present grade indexes both lists, so the sizes are tested before levels[grade] is read,
    // and the shorter list sets the last grade. With upgrade_limit 5, 10 and growgold 100, 300, a
    // clerk of grade 1 needs level 10 and pays 300.
    require(grade < std::ssize(prices) && grade < std::ssize(levels) && owned.integer("level") >= levels[grade],
            RetCode::NotAllowed);
    call.player().pay({.gold = prices[grade]});
    call.db.run("UPDATE clerks SET grade = grade + 1 WHERE player = ? AND npc = ?", call.player().id,
                owned.integer("npc"));
    // The row was read before the update, so the new grade is added up here.
    return list(grade + 1, owned.integer("level"), owned.text("name"), "");
}

void welcome(Call& call) { admitLevelClerks(call, call.player()); }

}  // namespace

std::optional<Row> findClerk(Call& call, int npc) {
    return call.db.row("SELECT * FROM clerks WHERE player = ? AND npc = ?", call.player().id, npc);
}

// A plain INSERT, which the primary key rejects for a clerk already owned, so callers check
// findClerk first. Level 1, grade 0 and the empty name come from the schema's defaults, and the
// clerk stands nowhere until placed.
void giveClerk(Call& call, int npc) {
    call.db.run("INSERT INTO clerks (player, npc, map) VALUES (?, ?, ?)", call.player().id, npc, kNotPlaced);
}

// Returns a copy taken at this moment; later updates to the table don't show in it.
Row ownedClerk(Call& call, int npc) {
    const std::optional<Row> clerk = findClerk(call, npc);
    require(clerk.has_value(), RetCode::NotOwned);
    return *clerk;
}

Json::Value clerkList(Call& call, const Player& owner) {
    // The owner may be someone other than the caller, so the clerks are admitted by the owner's
    // level and under the owner's id.
    admitLevelClerks(call, owner);
    Json::Value rows = list();
    for (const Row& clerk : call.db.rows("SELECT * FROM clerks WHERE player = ? ORDER BY rowid", owner.id)) {
        rows.append(list(clerk.integer("npc"), clerk.integer("map"), clerk.integer("level"), clerk.integer("grade"), 0,
                         clerk.text("name")));
    }
    return list(owner.id, owner.nickname, list(), rows);
}

Feature clerkFeature() {
    return {.schema = kSchema,
            .modes = {{"mynpc", listClerks, Access::Session},
                      {"npcbuy", hire},
                      {"npcsale", dismiss},
                      {"npcplace", place},
                      {"npcchnm", rename},
                      {"npclevelup", levelUp},
                      {"npcgrowup", growUp}},
            .welcome = welcome};
}

}  // namespace server
