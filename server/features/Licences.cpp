// The clerks' licences: learned for gold or gems, raised with materials, and collected into sets.
#include <algorithm>

#include "server/features/Features.h"
#include "server/features/Furniture.h"
#include "server/features/Training.h"

namespace server {
namespace {

constexpr const char* kSchema = R"(
    CREATE TABLE IF NOT EXISTS licences (player INTEGER, number INTEGER, level INTEGER, PRIMARY KEY (player, number));
)";

constexpr int kNone = -1;
constexpr int kBaseGrade = 0;
constexpr int kCostsGold = 1, kCostsGems = 2;

const Row& licenceRow(Call& call, int number) { return call.tables.get("license", "LicenseNum", number); }

// 0 for a licence that the player lacks.
int levelOf(Call& call, int number) {
    const auto held =
        call.db.row("SELECT level FROM licences WHERE player = ? AND number = ?", call.player().id, number);
    return held ? held->integer("level") : 0;
}

void setLevel(Call& call, int number, int level) {
    call.db.run("REPLACE INTO licences VALUES (?, ?, ?)", call.player().id, number, level);
}

bool isComplete(Call& call, const Row& set) {
    return std::ranges::all_of(set.integers("License"), [&](int number) { return levelOf(call, number) > 0; });
}

// A new licence brings its set's jobs forward. Gives [[set, furniture]] when it completes the set.
Json::Value grant(Call& call, const Row& licence) {
    const Row& set = call.tables.get("license_set", "SetNum", licence.integer("SetNum"));
    const bool wasComplete = isComplete(call, set);
    setLevel(call, licence.integer("LicenseNum"), 1);
    for (const int job : set.integers("Traning")) raiseCertificate(call, job);
    if (wasComplete || !isComplete(call, set)) return list();

    giveFurniture(call, set.integer("RewardFurniture"));
    return list(list(set.integer("SetNum"), set.integer("RewardFurniture")));
}

// [user id] -> [licence, level] for each
Json::Value listLicences(Call& call) {
    Json::Value rows = list();
    for (const Row& row : call.db.rows("SELECT * FROM licences WHERE player = ?", call.player().id)) {
        rows.append(list(row.integer("number"), row.integer("level")));
    }
    return rows;
}

// [user id] -> the sets whose reward was given
Json::Value listRewardedSets(Call& call) {
    Json::Value numbers = list();
    for (const Row& set : call.tables.rows("license_set")) {
        if (isComplete(call, set)) numbers.append(set.integer("SetNum"));
    }
    return numbers;
}

// [user id, licence, 0] -> [gold paid, gems paid, sets completed]
Json::Value learn(Call& call) {
    Player& player = call.player();
    const int number = call.args[1].integer();
    const Row& licence = licenceRow(call, number);
    require(licence.integer("IcType") == kBaseGrade && licence.integer("Level") <= player.level, RetCode::NotAllowed);
    require(levelOf(call, number) == 0, RetCode::AlreadyDone);

    const int costType = licence.integer("LicenseCostType");
    const int gold = costType == kCostsGold ? licence.integer("LicenseCostGold") : 0;
    const int gems = costType == kCostsGems ? licence.integer("LicenseCostCash") : 0;
    player.pay({.gold = gold, .gems = gems});
    call.state["gold"] = Json::Int64{player.gold};
    call.state["cash"] = Json::Int64{player.gems};
    return list(gold, gems, grant(call, licence));
}

// [user id, licence] -> [level, materials taken, 1 when mastered, experience, new licence, sets completed]
// The game adds the table's experience by itself, so the reply names none.
Json::Value raise(Call& call) {
    const int number = call.args[1].integer();
    const Row& licence = licenceRow(call, number);
    const int level = levelOf(call, number) + 1;
    require(level > 1, RetCode::NotOwned);
    require(level <= licence.integer("IcMaxLicenseNum"), RetCode::AlreadyDone);

    Json::Value taken = list();
    for (const int material : licence.integers("mtrl")) {
        call.player().take(Stock::Material, material);
        taken.append(list(material, 1));
    }
    setLevel(call, number, level);

    const int next = level == licence.integer("IcMaxLicenseNum") ? licence.integer("NewLicense") : kNone;
    const Row& reached = next == kNone ? licence : licenceRow(call, next);
    call.player().exp += reached.integer("fExp");
    return list(level, taken, next == kNone ? 0 : 1, 0, next, next == kNone ? list() : grant(call, reached));
}

}  // namespace

Feature licenceFeature() {
    return {.schema = kSchema,
            .modes = {{"licensemy", listLicences},
                      {"rewardsetlist", listRewardedSets},
                      {"licenselearn", learn},
                      {"licenselevelup", raise}}};
}

}  // namespace server
