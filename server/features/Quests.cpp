// Quests: the progress of each slot of the quest book, and each quest's reward, paid once. The game counts the
// progress itself; the server checks that quests come in order and are finished, and takes the amounts from the tables.
#include "server/features/Quests.h"

#include <algorithm>

#include "server/features/DailyRewards.h"
#include "server/features/Features.h"

namespace server {
namespace {

constexpr const char* kSchema = R"(
    CREATE TABLE IF NOT EXISTS quests (
        player INTEGER, slot INTEGER, episode INTEGER, number INTEGER, read INTEGER, progress1 INTEGER,
        progress2 INTEGER, reward_type INTEGER, reward INTEGER, completed INTEGER, sum1 INTEGER, sum2 INTEGER, day TEXT,
        PRIMARY KEY (player, slot));
    CREATE TABLE IF NOT EXISTS quest_rewards (
        player INTEGER, file TEXT, edition TEXT, number INTEGER, PRIMARY KEY (player, file, edition, number));
)";

// The positions of a quest in an update.
enum Field { Slot, Episode, Number, Read, Progress1, Progress2, RewardType, Reward, Completed, GemsPaid, Sum1, Sum2 };
enum class RewardKind { None = -1, Gold = 0, Exp = 1, Gems = 2, Hearts = 4, WorkExp = 8 };

constexpr int kLastStorySlot = 3, kEventSlot = 19, kDailySlot = 20;
constexpr int kExtraFactor = 100, kEventFactor = 1'000'000, kDailyFactor = 2'000'000;

// A line of quests. An event or a daily line can be played again in each new edition.
struct Line {
    std::string file;
    std::string edition;
};

struct Payout {
    RewardKind kind = RewardKind::None;
    int amount = 0;
};

Line storyLine(int slot) { return {"story_quest" + std::to_string(slot), ""}; }

Line lineOf(Call& call, int slot, int episode) {
    if (slot <= kLastStorySlot) return storyLine(slot);
    if (slot == kDailySlot) return {"daily_quest" + std::to_string(episode % kDailyFactor), call.today()};
    if (slot == kEventSlot) {
        const int line = episode / kEventFactor;
        return {"event_quest" + std::to_string(line), call.tables.get("evequest", "line", line).text("period")};
    }
    require(episode >= kExtraFactor, RetCode::BadRequest);
    return {"story_quest" + std::to_string(episode), ""};
}

bool isRewarded(Call& call, const Line& line, int number) {
    return call.db
        .row("SELECT 1 FROM quest_rewards WHERE player = ? AND file = ? AND edition = ? AND number = ?",
             call.player().id, line.file, line.edition, number)
        .has_value();
}

std::string conditionKey(int condition, const char* name) {
    return "story_quest0" + std::to_string(condition) + "_" + name;
}

bool meets(const Row& quest, int condition, int progress) {
    return quest.integer(conditionKey(condition, "kind")) < 0 ||
           progress >= quest.integer(conditionKey(condition, "value"));
}

// The gems must be the price of a condition that this update finishes.
void chargeGems(Call& call, const Row& quest, const Argument& entry) {
    const int gems = entry[GemsPaid].amount();
    if (gems == 0) return;
    const auto pays = [&](int condition, Field progress) {
        return gems == quest.integer(conditionKey(condition, "cash")) &&
               meets(quest, condition, entry[progress].integer());
    };
    require(pays(1, Progress1) || pays(2, Progress2), RetCode::BadRequest);
    call.player().pay({.gems = gems});
}

// A reward that depends on the player's level is fixed when the quest is first read.
int rewardOf(Call& call, const Row& quest, const Argument& entry) {
    if (quest.integer("level_sort") != 1) return quest.integer("reward_value");
    const auto read = call.db.row(
        "SELECT reward FROM quests WHERE player = ? AND slot = ? AND episode = ? AND number = ?"
        " AND read = 1",
        call.player().id, entry[Slot].integer(), entry[Episode].integer(), entry[Number].integer());
    return read ? read->integer("reward") : rewardForLevel(quest.text("sort_rwd"), call.player().level);
}

void pay(Player& player, const Payout& payout) {
    if (payout.kind == RewardKind::Gold) player.gold += payout.amount;
    if (payout.kind == RewardKind::Exp) player.exp += payout.amount;
    if (payout.kind == RewardKind::Gems) player.gems += payout.amount;
    if (payout.kind == RewardKind::Hearts) player.hearts += payout.amount;
    if (payout.kind == RewardKind::WorkExp) player.workExp += payout.amount;
}

// Stores one quest. Only a single update may pay gems or take the reward.
Payout store(Call& call, const Argument& entry, bool single) {
    const int slot = entry[Slot].integer(1, kDailySlot);
    const int number = entry[Number].integer();
    const Line line = lineOf(call, slot, entry[Episode].amount());
    const Row& quest = call.tables.get(line.file, "story_no", number);
    const bool completed = single && entry[Completed].integer(0, 1) == 1;
    if (isRewarded(call, line, number)) {
        require(!completed, RetCode::AlreadyDone);
        return {};
    }
    require(number == 1 || isRewarded(call, line, number - 1), RetCode::NotAllowed);
    if (single) chargeGems(call, quest, entry);

    const Payout payout{static_cast<RewardKind>(quest.integer("reward_type")), rewardOf(call, quest, entry)};
    const int progress1 = entry[Progress1].amount(), progress2 = entry[Progress2].amount();
    call.db.run("REPLACE INTO quests VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)", call.player().id, slot,
                entry[Episode].integer(), number, entry[Read].integer(0, 1), progress1, progress2, payout.kind,
                payout.amount, completed, entry[Sum1].integer(), entry[Sum2].integer(), call.today());
    if (!completed) return {};

    // Each day of the week has a daily line of its own, and only today's pays: the others wait for their days.
    require(slot != kDailySlot || entry[Episode].amount() % kDailyFactor == dayOfWeek(call.now), RetCode::NotAllowed);
    require(meets(quest, 1, progress1) && meets(quest, 2, progress2), RetCode::NotAllowed);
    require(quest.integer("level") <= call.player().level, RetCode::NotAllowed);
    call.db.run("INSERT INTO quest_rewards VALUES (?, ?, ?, ?)", call.player().id, line.file, line.edition, number);
    pay(call.player(), payout);
    if (slot == kDailySlot) countDailyQuest(call);
    return payout;
}

// [user id] -> a row for each slot in use
Json::Value status(Call& call) {
    call.db.run("DELETE FROM quests WHERE player = ? AND slot = ? AND day <> ?", call.player().id, kDailySlot,
                call.today());
    Json::Value rows = list();
    for (const Row& quest : call.db.rows("SELECT * FROM quests WHERE player = ? ORDER BY slot", call.player().id)) {
        Json::Value& row = rows.append(list());
        for (const char* column : {"slot", "episode", "number", "read", "progress1", "progress2", "reward_type",
                                   "reward", "completed", "sum1", "sum2"}) {
            row.append(quest.integer(column));
        }
    }
    return rows;
}

// [user id, quest] -> [reward kind, amount]; a kind of 0 or more moves the game on to the next quest
Json::Value update(Call& call) {
    const Payout payout = store(call, call.args[1], true);
    return list(static_cast<int>(payout.kind), payout.amount);
}

// [user id, quests] -> [slot, episode, number, reward kind, amount] for each. The game sends the quests of the slots
// that changed, one a slot; each entry is work done while every other player waits, so a longer list is refused.
Json::Value updateSeveral(Call& call) {
    constexpr int kSlots = kDailySlot;
    require(call.args[1].size() <= kSlots, RetCode::BadRequest);
    Json::Value rows = list();
    for (const Argument& entry : call.args[1].items()) {
        const Payout payout = store(call, entry, false);
        rows.append(list(entry[Slot].integer(), entry[Episode].integer(), entry[Number].integer(),
                         static_cast<int>(payout.kind), payout.amount));
    }
    return rows;
}

}  // namespace

void jumpToStoryQuest(Database& db, int playerId, int slot, int number) {
    const Line line = storyLine(slot);
    for (int done = 1; done < number; ++done) {
        db.run("REPLACE INTO quest_rewards VALUES (?, ?, ?, ?)", playerId, line.file, line.edition, done);
    }
    db.run("REPLACE INTO quests VALUES (?, ?, ?, ?, 0, 0, 0, 0, 0, 1, 0, 0, '')", playerId, slot, slot, number - 1);
}

Feature questFeature() {
    return {.schema = kSchema, .modes = {{"qstatus", status}, {"qupdate", update}, {"qupdatem", updateSeveral}}};
}

}  // namespace server
