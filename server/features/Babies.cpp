// Children: taken home, raised through three steps, sent out into the world, and heard from once a week.
#include "server/features/Babies.h"

#include <algorithm>

#include "server/features/Features.h"
#include "server/features/Friends.h"
#include "server/features/Furniture.h"

namespace server {
namespace {

// `news` counts the farewell and the letters that the player has seen; `news_day` is the day of the last of them.
constexpr const char* kSchema = R"(
    CREATE TABLE IF NOT EXISTS babies (
        player INTEGER, number INTEGER, crib INTEGER, name TEXT, sex INTEGER, step INTEGER DEFAULT 1, step_start INTEGER,
        type INTEGER DEFAULT 0, news INTEGER DEFAULT 0, news_day INTEGER DEFAULT 0, PRIMARY KEY (player, number));
    CREATE TABLE IF NOT EXISTS baby_attributes (
        player INTEGER, baby INTEGER, kind INTEGER, value INTEGER, rewards INTEGER DEFAULT 0,
        PRIMARY KEY (player, baby, kind));
)";

struct Attribute {
    int kind;
    const char* column;  // in the table of futures, before "_min" and "_max"
};
constexpr Attribute kAttributes[] = {{1, "attribute_int"}, {2, "attribute_con"}, {3, "attribute_sens"}};

constexpr int kBabyLevel = 8;
constexpr int kLastGrowingStep = 3;
constexpr int kGrownStep = 4;
constexpr int kDaysPerWeek = 7;
constexpr int kFirstCrib = -1;
constexpr std::size_t kLongestName = 60;  // bytes

constexpr const char* kSlots = "baby_slots";
constexpr const char* kStickers = "baby_stickers";
constexpr const char* kGamesToday = "baby_games";

int slotsOf(const Player& player) { return static_cast<int>(player.value(kSlots, 1)); }

Row ownedBaby(Call& call, const Argument& number) {
    const auto baby =
        call.db.row("SELECT * FROM babies WHERE player = ? AND number = ?", call.player().id, number.integer());
    require(baby.has_value(), RetCode::NotOwned);
    return *baby;
}

Row attributeOf(Call& call, const Row& baby, int kind) {
    return call.db
        .row("SELECT * FROM baby_attributes WHERE player = ? AND baby = ? AND kind = ?", baby.integer("player"),
             baby.integer("number"), kind)
        .value();
}

void raise(Call& call, const Row& baby, int kind, int points) {
    call.db.run("UPDATE baby_attributes SET value = value + ? WHERE player = ? AND baby = ? AND kind = ?", points,
                baby.integer("player"), baby.integer("number"), kind);
}

bool hasOutgrownStep(Call& call, const Row& baby) {
    return call.now >= baby.integer64("step_start") + call.tables.rule("baby_step_time").at(baby.integer("step") - 1);
}

// The last future whose bounds the child's attributes meet.
int futureOf(Call& call, const Row& baby) {
    int type = 0;
    for (const Row& future : call.tables.rows("baby_table")) {
        const auto fits = [&](const Attribute& attribute) {
            const int value = attributeOf(call, baby, attribute.kind).integer("value");
            const std::string column = attribute.column;
            return future.integer(column + "_min") <= value && value <= future.integer(column + "_max");
        };
        if (std::ranges::all_of(kAttributes, fits)) type = future.integer("type");
    }
    return type;
}

// The farewell waits until it has been seen, and after it a letter comes every week.
bool hasNews(Call& call, const Row& baby) {
    return baby.integer("step") == kGrownStep &&
           (baby.integer("news") == 0 || dayNumber(call.now) >= baby.integer64("news_day") + kDaysPerWeek);
}

Json::Value describeBaby(Call& call, const Row& baby) {
    constexpr int kWeekdayOfDayZero = 4;  // a Thursday, counted from Sunday
    const std::vector<int> times = call.tables.rule("baby_step_time");
    Json::Value row = list(baby.integer("player"), baby.integer("type"), baby.text("name"), baby.integer("sex"), 0,
                           baby.integer("step"), 0);
    for (const Attribute& attribute : kAttributes) row.append(attributeOf(call, baby, attribute.kind).integer("value"));
    const Json::Value rest =
        list(0, baby.integer("number"), baby.integer("crib"), timeText(baby.integer64("step_start")), times.at(0),
             times.at(1), times.at(2), hasNews(call, baby) ? 0 : 1, baby.integer("news"), 0,
             (baby.integer("news_day") + kWeekdayOfDayZero) % kDaysPerWeek + 1);
    for (const Json::Value& value : rest) row.append(value);
    return row;
}

std::vector<Piece> emptyCribs(Call& call) {
    std::vector<Piece> cribs = piecesOf(call, call.player().id);
    std::erase_if(cribs, [&](const Piece& piece) {
        return furnitureRow(call, piece.objectNum).integer("Kind") != kind::kBabyBox ||
               piece.map == Piece::kInStorage ||
               call.db.row("SELECT number FROM babies WHERE player = ? AND crib = ?", call.player().id, piece.key);
    });
    return cribs;
}

// The rule has the minutes that one gem saves, and the lowest price.
int gemsToFetchEarly(Call& call, std::time_t secondsLeft) {
    const std::vector<int> rule = call.tables.rule("baby_instant");
    const int secondsPerGem = rule.at(0) * kSecondsPerMinute;
    return std::max(static_cast<int>((secondsLeft + secondsPerGem - 1) / secondsPerGem), rule.at(1));
}

// [user, name, sex, seven unused values, crib, 1 to pay for not waiting] -> the gems paid. Each child grows up in a
// slot of its own, which the player buys: more cribs make room for no more children.
Json::Value takeHome(Call& call) {
    enum Field { Name = 1, Sex, Crib = 10, IsInstant };
    Player& player = call.player();
    const std::string name = typedText(call.args[Name], kLongestName);
    require(!name.empty(), RetCode::BadRequest);
    const auto growing =
        call.db.row("SELECT COUNT(*) AS babies FROM babies WHERE player = ? AND step < ?", player.id, kGrownStep);
    require(growing->integer("babies") < slotsOf(player), RetCode::NotAllowed);
    const int key = call.args[Crib].integer();
    const std::vector<Piece> cribs = emptyCribs(call);
    const auto crib = key == kFirstCrib ? cribs.begin() : std::ranges::find(cribs, key, &Piece::key);
    require(crib != cribs.end(), RetCode::NotOwned);

    const std::time_t secondsLeft = crib->readyAt - call.now;
    require(secondsLeft <= 0 || call.args[IsInstant].integer() == 1, RetCode::NotAllowed);
    const int gems = secondsLeft > 0 ? gemsToFetchEarly(call, secondsLeft) : 0;
    player.pay({.gems = gems});
    finishInstall(call, crib->key);

    const int number =
        static_cast<int>(call.db.rows("SELECT number FROM babies WHERE player = ?", player.id).size()) + 1;
    call.db.run("INSERT INTO babies (player, number, crib, name, sex, step_start) VALUES (?, ?, ?, ?, ?, ?)", player.id,
                number, crib->key, name, call.args[Sex].integer(0, 1), call.now);
    const std::vector<int> range = call.tables.rule("baby_born_attribute");
    for (const Attribute& attribute : kAttributes) {
        call.db.run("INSERT INTO baby_attributes VALUES (?, ?, ?, ?, 0)", player.id, number, attribute.kind,
                    call.random(range.at(0), range.at(1)));
    }
    return gems;
}

// [owner]. A child comes of age by itself; the earlier steps wait for the player.
Json::Value checkGrowth(Call& call) {
    const int owner = call.owner(call.args[0]).id;
    for (const Row& baby :
         call.db.rows("SELECT * FROM babies WHERE player = ? AND step = ?", owner, kLastGrowingStep)) {
        if (!hasOutgrownStep(call, baby)) continue;
        call.db.run("UPDATE babies SET step = ?, type = ?, news_day = ? WHERE player = ? AND number = ?", kGrownStep,
                    futureOf(call, baby), dayNumber(call.now), owner, baby.integer("number"));
    }
    return list();
}

// [user, baby]
Json::Value growAStep(Call& call) {
    const Row baby = ownedBaby(call, call.args[1]);
    require(baby.integer("step") < kLastGrowingStep && hasOutgrownStep(call, baby), RetCode::NotAllowed);
    call.db.run("UPDATE babies SET step = step + 1, step_start = ? WHERE player = ? AND number = ?", call.now,
                call.player().id, baby.integer("number"));
    for (const Attribute& attribute : kAttributes)
        raise(call, baby, attribute.kind, call.tables.number("baby_growth_attribute"));
    return list();
}

// [owner, and "1" for the grown ones] -> their rows, or only the row that ends the list
Json::Value listBabies(Call& call) {
    constexpr int kEndOfList = -1;
    const bool wantsGrown = call.args.size() > 1;
    Json::Value rows = list();
    for (const Row& baby :
         call.db.rows("SELECT * FROM babies WHERE player = ? ORDER BY number", call.owner(call.args[0]).id)) {
        if ((baby.integer("step") == kGrownStep) == wantsGrown) rows.append(describeBaby(call, baby));
    }
    return rows.empty() ? list(list(kEndOfList)) : rows;
}

// [user, baby] -> the rewards taken for each attribute
Json::Value listRewardsTaken(Call& call) {
    const Row baby = ownedBaby(call, call.args[1]);
    Json::Value taken = list();
    for (const Attribute& attribute : kAttributes)
        taken.append(attributeOf(call, baby, attribute.kind).integer("rewards"));
    return taken;
}

// [user, attribute, baby] -> [attribute, rewards taken, gold]
Json::Value rewardAttribute(Call& call) {
    const int kind = call.args[1].integer(1, std::size(kAttributes));
    const Row baby = ownedBaby(call, call.args[2]);
    const Row attribute = attributeOf(call, baby, kind);
    const int taken = attribute.integer("rewards") + 1;
    const Row& reward = call.tables.get("grow_reward", "step", taken);
    require(attribute.integer("value") >= reward.integer("attribute"), RetCode::NotAllowed);
    call.db.run("UPDATE baby_attributes SET rewards = ? WHERE player = ? AND baby = ? AND kind = ?", taken,
                call.player().id, baby.integer("number"), kind);
    call.player().gold += reward.integer("reward_amount");
    return list(kind, taken, reward.integer("reward_amount"));
}

// -> [kind, [the amount] or the materials one by one]
Json::Value sendPresent(Player& player, const Row& present) {
    enum Kind { Gold = 1, Exp, Hearts, Material, Gems };
    const int kind = present.integer("reward_type");
    const int amount = present.integer("reward_amount");
    if (kind == Gold) player.gold += amount;
    if (kind == Exp) player.exp += amount;
    if (kind == Hearts) player.hearts += amount;
    if (kind == Gems) player.gems += amount;
    if (kind != Material) return list(kind, list(amount));

    player.give(Stock::Material, present.integer("reward_mtrlNum"), amount);
    Json::Value materials = list();
    for (int each = 0; each < amount; ++each) materials.append(present.integer("reward_mtrlNum"));
    return list(kind, materials);
}

// [user, kind, values, baby, crib]: the player has seen a farewell or a letter. The reward sent is not trusted.
Json::Value acknowledgeNews(Call& call) {
    const Row baby = ownedBaby(call, call.args[3]);
    require(hasNews(call, baby), RetCode::AlreadyDone);
    const bool isFarewell = baby.integer("news") == 0;
    if (isFarewell) destroyPiece(call, baby.integer("crib"));
    const std::int64_t today = dayNumber(call.now);
    const std::int64_t daysLate = isFarewell ? 0 : (today - baby.integer64("news_day")) % kDaysPerWeek;
    call.db.run("UPDATE babies SET news = news + 1, news_day = ? WHERE player = ? AND number = ?", today - daysLate,
                call.player().id, baby.integer("number"));
    return sendPresent(call.player(), call.tables.get("baby_reward", "baby_ID", baby.integer("type")));
}

// [user, action] -> [1 for a full card, its reward's kind and value, the stickers before the action, action]
Json::Value useStickerCard(Call& call) {
    enum Action { Stamp, TakeReward, Look };
    constexpr int kFullCard = 35;
    constexpr int kGemReward = 2;
    Player& player = call.player();
    const int action = call.args[1].integer(Stamp, Look);
    const int stickers = static_cast<int>(player.value(kStickers));
    const bool isFull = stickers >= kFullCard;
    const int gems = call.tables.number("sticker_card_gems");
    if (action == Stamp) {
        require(!isFull && player.dailyCount(kGamesToday, call.today()) < call.tables.number("stickers_a_day"),
                RetCode::NotAllowed);
        player.addToDailyCount(kGamesToday, call.today());
        player.setValue(kStickers, stickers + 1);
    } else if (action == TakeReward) {
        require(isFull, RetCode::NotAllowed);
        player.gems += gems;
        player.setValue(kStickers, 0);
    }
    return list(isFull ? 1 : 0, kGemReward, gems, stickers, action);
}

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
    // The first child's crib comes open. If the game was left before it had a name, it waits to be fetched.
    for (Piece crib : emptyCribs(call)) {
        if (crib.readyAt == 0) crib.readyAt = call.now;
        storePiece(call, crib);
    }
    // The game adds the first slot itself when the first child comes.
    data["babyslot"] = call.player().level < kBabyLevel ? 0 : slotsOf(call.player());
    data["babypostcheck"] = 0;
    data["mgame_today_cnt"] = call.player().dailyCount(kGamesToday, call.today());
}

}  // namespace

void careForBaby(Call& call, int furnitureKey) {
    const auto baby = call.db.row("SELECT * FROM babies WHERE player = ? AND crib = ?", call.player().id, furnitureKey);
    if (baby) raise(call, *baby, call.random(1, std::size(kAttributes)), call.tables.number("baby_care_attribute"));
}

Feature babyFeature() {
    return {.schema = kSchema,
            .modes = {{"getbabystat", checkGrowth, Access::Session},
                      {"getbabyinfo", listBabies, Access::Session},
                      {"putbabyinfo", takeHome},
                      {"updatebabyinfo", growAStep},
                      {"babyrewardstate", listRewardsTaken},
                      {"updatebabyreward", rewardAttribute},
                      {"babytoadult", acknowledgeNews},
                      {"getminigamedaily", useStickerCard},
                      {"buybabyslot", buySlot}},
            .describe = describe};
}

}  // namespace server
