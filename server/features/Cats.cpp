// What a player does with the cats besides work: breeding them, bonding with them, and searching for a missing one.
#include <algorithm>

#include "server/features/Clerks.h"
#include "server/features/Features.h"
#include "server/features/Friends.h"

namespace server {
namespace {

constexpr const char* kSchema = R"(
    CREATE TABLE IF NOT EXISTS cat_searches (player INTEGER PRIMARY KEY, npc INTEGER, level INTEGER, name TEXT, ends INTEGER);
    CREATE TABLE IF NOT EXISTS cat_search_helpers (player INTEGER, helper INTEGER, PRIMARY KEY (player, helper));
)";

// ---- Breeding

constexpr const char* kNextBreeding = "next_breeding";

int breedingWait(Call& call) {
    return static_cast<int>(std::max<std::int64_t>(call.player().value(kNextBreeding) - call.now, 0));
}

const Row& pairOf(Call& call, const Row& first, const Row& partner) {
    const std::vector<Row>& pairs = call.tables.rows("breeding");
    const auto pair = std::ranges::find_if(pairs, [&](const Row& row) {
        return row.integer("NPC1") == first.integer("npc") && row.integer("NPC1_level") <= first.integer("level") &&
               row.integer("NPC2") == partner.integer("npc") && row.integer("NPC2_level") <= partner.integer("level");
    });
    require(pair != pairs.end(), RetCode::NotAllowed);
    return *pair;
}

// [user, first cat, partner] -> [result, the kitten or a material, seconds until the next breeding, the kitten]
Json::Value breed(Call& call) {
    enum Result { Kitten = 1, Material };
    constexpr int kCertain = 100;
    Player& player = call.player();
    require(player.level >= call.tables.number("breeding_cap") && breedingWait(call) == 0, RetCode::NotAllowed);
    const Row& pair = pairOf(call, ownedClerk(call, call.args[1].integer()), ownedClerk(call, call.args[2].integer()));
    player.setValue(kNextBreeding, call.now + call.tables.number("breeding_time"));

    const int kitten = pair.integer("breeding");
    if (!findClerk(call, kitten) && call.random(1, kCertain) <= pair.integer("rate")) {
        giveClerk(call, kitten);
        return list(static_cast<int>(Kitten), kitten, breedingWait(call), kitten);
    }
    const std::vector<Row>& materials = call.tables.rows("catMTRL");
    const int material = materials.at(call.random(0, static_cast<int>(materials.size()) - 1)).integer("mtrlNum");
    player.give(Stock::CatMaterial, material);
    return list(static_cast<int>(Material), material, breedingWait(call), 0);
}

// [user] -> [seconds until the next breeding]
Json::Value breedingTimer(Call& call) { return list(breedingWait(call)); }

// [user, the gems that the player agreed to]. The rule has the lowest price and the seconds that each further gem
// saves.
Json::Value skipBreedingWait(Call& call) {
    const int wait = breedingWait(call);
    const std::vector<int> rule = call.tables.rule("breeding_instant");
    const int gems = wait == 0 ? 0 : rule.at(0) + wait / rule.at(1);
    require(gems <= call.args[1].integer(), RetCode::NotAllowed);
    call.player().pay({.gems = gems});
    call.player().setValue(kNextBreeding, 0);
    return list();
}

// ---- Bonding, which starts afresh every day

std::string bondCounter(Call& call) { return "bond_" + ownedClerk(call, call.args[1].integer()).text("npc"); }

// [user, cat] -> [level]
Json::Value bondLevel(Call& call) { return list(call.player().dailyCount(bondCounter(call), call.today())); }

// [user, cat] -> [level, gold, experience]
Json::Value bond(Call& call) {
    constexpr int kFullBond = 4;
    Player& player = call.player();
    const std::string counter = bondCounter(call);
    const int level = player.dailyCount(counter, call.today()) + 1;
    require(level <= kFullBond, RetCode::AlreadyDone);
    player.addToDailyCount(counter, call.today());
    const int gold = level * call.tables.number("bond_gold");
    const int exp = level * call.tables.number("bond_exp");
    player.gold += gold;
    player.exp += exp;
    return list(level, gold, exp);
}

// ---- The search for a missing cat

constexpr const char* kSearchesToday = "cat_searches";

std::optional<Row> findSearch(Call& call) {
    return call.db.row("SELECT * FROM cat_searches WHERE player = ?", call.player().id);
}

int helperCount(Call& call) {
    return static_cast<int>(
        call.db.rows("SELECT helper FROM cat_search_helpers WHERE player = ?", call.player().id).size());
}

bool isFound(Call& call) { return helperCount(call) >= call.tables.number("cat_search_helpers"); }

bool isOver(Call& call, const Row& search) { return isFound(call) || search.integer64("ends") <= call.now; }

Json::Value describeSearch(Call& call) {
    const std::optional<Row> search = findSearch(call);
    if (!search) return list();
    const Player& owner = call.player();
    return list(owner.id, owner.nickname, "", call.memberNo(owner),
                std::max<std::int64_t>(search->integer64("ends") - call.now, 0), helperCount(call),
                search->integer("npc"), search->integer("npc"), search->integer("level"), search->text("name"),
                call.tables.number("cat_search_helpers"));
}

// [user] -> [searches begun today, the running search]
Json::Value searchInfo(Call& call) {
    return list(call.player().dailyCount(kSearchesToday, call.today()), describeSearch(call));
}

// [user, cat, and what the server knows better] -> the search. One cat a day can go missing.
Json::Value loseCat(Call& call) {
    Player& player = call.player();
    const Row cat = ownedClerk(call, call.args[1].integer());
    require(!findSearch(call) && player.dailyCount(kSearchesToday, call.today()) == 0, RetCode::AlreadyDone);
    player.addToDailyCount(kSearchesToday, call.today());
    const std::string name = cat.text("name").empty()
                                 ? call.tables.get("NPC", "npc_id", cat.integer("npc")).text("npc_nm")
                                 : cat.text("name");
    call.db.run("INSERT INTO cat_searches VALUES (?, ?, ?, ?, ?)", player.id, cat.integer("npc"), cat.integer("level"),
                name, call.now + call.tables.number("cat_search_time"));
    return describeSearch(call);
}

// [user, the friend's user id, a message] -> [gold, experience]. Each friend who is asked helps, once.
Json::Value askForHelp(Call& call) {
    Player& player = call.player();
    const std::optional<Row> search = findSearch(call);
    const int helper = friendNamed(call, call.args[1]).id;
    require(search && !isOver(call, *search), RetCode::NotAllowed);
    require(call.db.run("INSERT OR IGNORE INTO cat_search_helpers VALUES (?, ?)", player.id, helper) == 1,
            RetCode::AlreadyDone);
    const int gold = call.tables.number("cat_search_ask_gold");
    player.gold += gold;
    return list(gold, 0);
}

// [user, the cat's owner] -> [gold, experience]: gold when the friends found the cat, experience when it came home by
// itself
Json::Value endSearch(Call& call) {
    Player& player = call.player();
    const std::optional<Row> search = findSearch(call);
    require(call.args[1].integer() == player.id && search && isOver(call, *search), RetCode::NotAllowed);
    const int gold = isFound(call) ? call.tables.number("cat_search_gold") : 0;
    const int exp = isFound(call) ? 0 : call.tables.number("cat_search_exp");
    player.gold += gold;
    player.exp += exp;
    call.db.run("DELETE FROM cat_searches WHERE player = ?", player.id);
    call.db.run("DELETE FROM cat_search_helpers WHERE player = ?", player.id);
    return list(gold, exp);
}

}  // namespace

Feature catFeature() {
    return {.schema = kSchema,
            .modes = {{"npcbreeding", breed},
                      {"npcbreedingtm", breedingTimer},
                      {"npcbreedingins", skipBreedingWait},
                      {"npccommune", bondLevel},
                      {"npccommunedo", bond},
                      {"csinfo", searchInfo},
                      {"csreg", loseCat},
                      {"csreq", askForHelp},
                      {"csreward", endSearch}}};
}

}  // namespace server
