// Tasks: a clerk starts one at a piece of furniture, and its reward is collected when the time is up or bought out.
#include "server/features/Tasks.h"

#include <algorithm>
#include <cmath>

#include "server/features/Babies.h"
#include "server/features/Clerks.h"
#include "server/features/Features.h"
#include "server/features/Furniture.h"
#include "server/features/Training.h"

namespace server {
namespace {

// A task lives as one row in works, from its start until it is collected. Starting checks the
// clerk and the piece, works out the reward and stores it with the end time; collecting pays the
// stored amounts and deletes the row, so a level gained meanwhile changes nothing. Other features
// read and write the rows through workAt, workOf and assignWork. The two keys keep a player's
// clerk to one piece and a piece to one clerk.
constexpr const char* kSchema = R"(
    CREATE TABLE IF NOT EXISTS works (
        player INTEGER, furniture INTEGER, clerk INTEGER, task INTEGER, ends INTEGER, gold INTEGER, exp INTEGER,
        PRIMARY KEY (player, furniture), UNIQUE (player, clerk));
)";

enum class Collection { Normal, WithGems, AtBabyBox };

constexpr int kAnyClerk = 0;
constexpr int kFormsPerClerk = 10;
constexpr int kLargestDecorationBonus = 100;
// The game's own countdown may run out up to a tick before this clock's.
constexpr int kGraceSeconds = 2;

// An end time already past gives 0 seconds left, so a finished task still counts as work until it
// is collected.
std::optional<Work> workFrom(const Call& call, const std::optional<Row>& row) {
    if (!row) return std::nullopt;
    const auto secondsLeft = static_cast<int>(std::max<std::int64_t>(row->integer64("ends") - call.now, 0));
    return Work{row->integer("clerk"), row->integer("task"), secondsLeft, row->integer("gold"), row->integer("exp")};
}

// In the salon it pays to keep the work level up with the player level.
int careerBonus(const Player& player) {
    constexpr int kLevelsPerGrade = 4;
    constexpr int kRates[] = {3, 5, 7, 10};
    if (player.level < kLevelsPerGrade) return 0;
    // At player level 20 the expected work level is 5: work level 5 gives index 1 and 5 percent, 4
    // or less gives 3, and 7 or more gives 10.
    return kRates[std::clamp<int>(player.workLevel - player.level / kLevelsPerGrade + 1, 0, std::size(kRates) - 1)];
}

// In single precision and in this order, so that it comes to what the game's task panel shows.
int rewardOf(Call& call, const Row& task, const Row& owned, const Piece& piece, int decorationBonus) {
    const auto fraction = [](int percent) { return static_cast<float>(percent) / 100; };
    const Row& clerk = call.tables.get("NPC", "npc_id", owned.integer("npc"));
    const bool graded = clerk.integer("grade") != 0;
    // Forms come in tens, and the first holds the level: clerk 23 gives 23 / 10 * 10 + 1 = 21.
    // Without a row for that form, the clerk's own level counts.
    const int firstForm = owned.integer("npc") / kFormsPerClerk * kFormsPerClerk + 1;
    const int level = (graded ? findClerk(call, firstForm).value_or(owned) : owned).integer("level");

    // These bonuses add up: 10 percent for the clerk's level, 1 for a piece at level 2 and 10 for
    // decoration make 1.21.
    const float bonuses = fraction((level - 1) * clerk.integer("upgrade_bonus")) + 1 +
                          fraction(std::max(piece.level - 1, 0)) + fraction(decorationBonus);
    const bool inSalon = task.integer("where") == static_cast<int>(Building::Salon);
    const float factor =
        fraction(graded ? clerk.integer("reward_rate") : 0) + (1 + fraction(inSalon ? careerBonus(call.player()) : 0));
    const int base = task.integer(task.integer("reward_xp") > 0 ? "reward_xp" : "reward_gold");
    // Rounded down twice: a base of 55 at 1.21 is 66.55, so 66, and a factor of 1.25 makes 82.5,
    // so 82. Without the inner floor it would be 83.
    const auto reward = static_cast<int>(std::floor(bonuses * static_cast<float>(base)) * factor);

    const int gemFurnitureBonus = call.tables.get("ShopItems", "ObjectNum", piece.objectNum).integer("cash_buff");
    return task.integer("furniture_eff") > 0 ? reward + reward * gemFurnitureBonus / 100 : reward;
}

int gemsToFinish(Call& call, int secondsLeft) {
    enum { MinutesPerStep, GemsPerStep, Minimum, RuleSize };
    const std::vector<int> rule = call.tables.rule("furniture_instant");
    // A step of zero minutes would divide by zero below.
    require(rule.size() >= RuleSize && rule[MinutesPerStep] > 0, RetCode::NotFound);
    const int stepSeconds = rule[MinutesPerStep] * kSecondsPerMinute;
    // A started step counts in full: with steps of 10 minutes, 601 seconds are 2 steps. At 0
    // seconds left the minimum is still charged.
    return std::max(rule[Minimum], rule[GemsPerStep] * ((secondsLeft + stepSeconds - 1) / stepSeconds));
}

// An empty list admits no clerk.
bool mayDo(const Row& task, int clerk) {
    return std::ranges::any_of(task.integers("npcs"), [clerk](int npc) { return npc == kAnyClerk || npc == clerk; });
}

// [user id, task, clerk, furniture key, furniture number, decoration bonus] -> [seconds, gold, experience]
Json::Value start(Call& call) {
    const Player& player = call.player();
    const Row& task = call.tables.get("Task", "task_num", call.args[1].integer());
    const Row clerk = ownedClerk(call, call.args[2].integer());
    const Piece piece = ownedPiece(call, call.args[3].integer());
    const int npc = clerk.integer("npc");
    const int kind = call.tables.get("ShopItems", "ObjectNum", piece.objectNum).integer("Kind");
    require(task.integer("open_level") <= player.level && mayDo(task, npc), RetCode::NotAllowed);
    require(kind == task.integer("furniture_kind") && piece.map == task.integer("where"), RetCode::NotAllowed);
    // Both must be free, because assignWork would replace a running task without paying it. A
    // finished one must be collected first.
    require(!workOf(call, player.id, npc) && !workAt(call, player.id, piece.key), RetCode::AlreadyDone);

    const int reward = rewardOf(call, task, clerk, piece, call.args[5].integer(0, kLargestDecorationBonus));
    // The whole reward is either experience or gold, so one of the two stored amounts is 0.
    const int exp = task.integer("reward_xp") > 0 ? reward : 0;
    assignWork(call, player.id, piece.key, {npc, task.integer("task_num"), task.integer("time"), reward - exp, exp});
    return list(task.integer("time"), reward - exp, exp);
}

// [user id, furniture key, collection] -> [gold, experience, gems paid]
Json::Value collect(Call& call) {
    Player& player = call.player();
    const int key = call.args[1].integer();
    const auto collection = static_cast<Collection>(call.args[2].integer(0, static_cast<int>(Collection::AtBabyBox)));
    const std::optional<Work> work = workAt(call, player.id, key);
    require(work.has_value(), RetCode::NotOwned);
    require(collection == Collection::WithGems || work->secondsLeft <= kGraceSeconds, RetCode::NotAllowed);

    const int gems = collection == Collection::WithGems ? gemsToFinish(call, work->secondsLeft) : 0;
    player.pay({.gems = gems});
    player.gold += work->gold;
    player.exp += work->exp;
    careForBaby(call, key);
    // Marks the accepted orders for this clerk as worked, which completeOrder requires before it
    // pays.
    finishPartTimeWork(call, work->clerk);
    // Frees the clerk and the piece, and keeps the reward from being collected twice.
    call.db.run("DELETE FROM works WHERE player = ? AND furniture = ?", player.id, key);
    return list(work->gold, work->exp, gems);
}

}  // namespace

std::optional<Work> workAt(Call& call, int ownerId, int furnitureKey) {
    return workFrom(call, call.db.row("SELECT * FROM works WHERE player = ? AND furniture = ?", ownerId, furnitureKey));
}

std::optional<Work> workOf(Call& call, int ownerId, int clerk) {
    return workFrom(call, call.db.row("SELECT * FROM works WHERE player = ? AND clerk = ?", ownerId, clerk));
}

// Here secondsLeft is the full length from now. The replacement can remove two rows: moving clerk
// 5 from piece 1 to piece 2, where clerk 7 works, ends both tasks.
void assignWork(Call& call, int ownerId, int furnitureKey, const Work& work) {
    call.db.run("REPLACE INTO works VALUES (?, ?, ?, ?, ?, ?, ?)", ownerId, furnitureKey, work.clerk, work.task,
                call.now + work.secondsLeft, work.gold, work.exp);
}

Feature taskFeature() { return {.schema = kSchema, .modes = {{"npctaskset", start}, {"npctaskcollect", collect}}}; }

}  // namespace server
