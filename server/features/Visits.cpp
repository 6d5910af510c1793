// Visits to friends, and caring for their furniture. A built-in account returns each visit and each care at once.
#include <algorithm>
#include <ctime>

#include "server/features/Features.h"
#include "server/features/Friends.h"
#include "server/features/Furniture.h"

namespace server {
namespace {

// A pair of visitor and host has one row, with the latest time of either kind and 0 for a kind
// that never happened. A piece has at most one care, since its key is the primary key; that row
// marks the piece as cared for until the reward is claimed.
constexpr const char* kSchema = R"(
    CREATE TABLE IF NOT EXISTS visits (
        visitor INTEGER, host INTEGER, visited INTEGER DEFAULT 0, cared INTEGER DEFAULT 0, PRIMARY KEY (visitor, host));
    CREATE TABLE IF NOT EXISTS cares (piece INTEGER PRIMARY KEY, owner INTEGER, carer INTEGER, day TEXT);
    CREATE INDEX IF NOT EXISTS visits_by_host ON visits (host, visited);
)";

constexpr const char* kCaresGiven = "cares_given";
constexpr const char* kCaresReceived = "cares_received";

// The column is "visited" or "cared". A pair without a row gives 0, as does a kind not yet
// recorded, so callers can compare the day of the result with today without asking first whether
// there was one.
std::time_t timeOf(Call& call, const char* column, int visitorId, int hostId) {
    const auto visit = call.db.row("SELECT * FROM visits WHERE visitor = ? AND host = ?", visitorId, hostId);
    return visit ? visit->integer64(column) : 0;
}

// The upsert touches only the visit time, so the time of the last care in the same row survives;
// recordCare keeps the visit time in the same way.
void recordVisit(Call& call, int visitorId, int hostId) {
    call.db.run(
        "INSERT INTO visits (visitor, host, visited) VALUES (?1, ?2, ?3) ON CONFLICT DO UPDATE SET visited = ?3",
        visitorId, hostId, call.now);
}

// REPLACE lets a new care take the place of an old one on the same piece, which happens when the
// owner is built in and the earlier care has lapsed in carerOf.
void recordCare(Call& call, Player& carer, Player& owner, int key) {
    call.db.run("REPLACE INTO cares VALUES (?, ?, ?, ?)", key, owner.id, carer.id, call.today());
    call.db.run("INSERT INTO visits (visitor, host, cared) VALUES (?1, ?2, ?3) ON CONFLICT DO UPDATE SET cared = ?3",
                carer.id, owner.id, call.now);
    carer.addToDailyCount(kCaresGiven, call.today());
    owner.addToDailyCount(kCaresReceived, call.today());
}

// Keeps the order of piecesOf, which care relies on when it takes the front piece for the return
// care.
std::vector<Piece> piecesWantingCare(Call& call, int ownerId) {
    std::vector<Piece> pieces = piecesOf(call, ownerId);
    std::erase_if(pieces, [&](const Piece& piece) {
        // A piece drops out when it is in storage, when its table row pays nothing, or when
        // carerOf still finds someone. The reward of a piece that stays is therefore above zero.
        return piece.map == Piece::kInStorage || furnitureRow(call, piece.objectNum).integer("spy_reward") <= 0 ||
               carerOf(call, piece.key);
    });
    return pieces;
}

std::time_t startOfDay(std::time_t time) {
    std::tm local{};
    localtime_r(&time, &local);
    local.tm_hour = local.tm_min = local.tm_sec = 0;
    // Lets mktime work out daylight saving for midnight itself. On a day when the clocks change at
    // 02:00, the flag taken at 14:30 would put the start of the day an hour out.
    local.tm_isdst = -1;
    return std::mktime(&local);
}

// [user id, the host's] -> [hearts, time]. Only the first visit of a day pays.
Json::Value visit(Call& call) {
    Player& player = call.player();
    const Player host = friendNamed(call, call.args[1]);
    // Has to be read before recordVisit, which overwrites the time with the present one and would
    // make every visit look like a repeat.
    const bool isFirstToday = dayText(lastVisit(call, player.id, host.id)) != call.today();
    const int hearts = isFirstToday ? call.tables.number("visit_heart") : 0;
    player.hearts += hearts;
    recordVisit(call, player.id, host.id);
    // The returned visit only writes its time, which puts the host among the player's visitors; it
    // pays no hearts.
    if (host.isBuiltIn()) recordVisit(call, host.id, player.id);
    return list(hearts, timeText(call.now));
}

// [user id, the host's] -> [user id, the host's, time]. What the trash brings comes with the player's activity.
Json::Value cleanUp(Call& call) {
    return list(call.player().id, friendNamed(call, call.args[1]).id, timeText(call.now));
}

// [user id] -> [member number, photo, nickname, level] for each of the last day, the latest first. Anyone may add a
// player and visit, so only the latest few are listed.
Json::Value listVisitors(Call& call) {
    Json::Value rows = list();
    // Counts back 24 hours from now, unlike visitorsToday, which starts at midnight. A row made by
    // a care alone has a visit time of 0 and does not match.
    for (const Row& row :
         call.db.rows("SELECT visitor FROM visits WHERE host = ? AND visited > ? ORDER BY visited DESC "
                      "LIMIT ?",
                      call.player().id, call.now - kSecondsPerDay, kMostListedPlayers)) {
        // A visitor whose account is gone is skipped, so fewer rows than the limit may come back.
        if (const auto visitor = Player::withId(call.db, row.integer("visitor")))
            rows.append(list(call.memberNo(*visitor), photoOf(call, *visitor), visitor->nickname, visitor->level));
    }
    return rows;
}

// [user id, the host's, key, furniture] -> [the host's id, key, 1, gold]. The heart comes with the player's activity.
Json::Value care(Call& call) {
    Player& player = call.player();
    Player host = friendNamed(call, call.args[1]);
    const int limit = call.tables.number("care_count");
    // The requirements come before the first change, so a refused care pays and records nothing.
    // Time 0, for a friend never cared for, falls on another day and passes.
    require(dayText(lastCare(call, player.id, host.id)) != call.today(), RetCode::AlreadyDone);
    // Both sides have a quota. With a limit of 5, a count of 4 still allows the fifth care, and a
    // count of 5 refuses the next.
    require(player.dailyCount(kCaresGiven, call.today()) < limit && caresReceivedToday(call, host.id) < limit,
            RetCode::NotAllowed);
    const std::vector<Piece> pieces = piecesWantingCare(call, host.id);
    // The search covers only pieces that want care, so a stored, unpaid, already cared-for or
    // foreign key ends alike in NotFound. The iterator points into `pieces`, which must live until
    // the reply is built.
    const auto piece = std::ranges::find(pieces, call.args[2].integer(), &Piece::key);
    require(piece != pieces.end(), RetCode::NotFound);

    const int gold = furnitureRow(call, piece->objectNum).integer("spy_reward");
    player.gold += gold;
    recordCare(call, player, host, piece->key);
    // The first of the player's own pieces gets the care, and nothing is returned when none wants
    // any. The player can later claim its reward.
    if (const std::vector<Piece> own = piecesWantingCare(call, player.id); host.isBuiltIn() && !own.empty())
        recordCare(call, host, player, own.front().key);
    return list(host.id, piece->key, 1, gold);
}

// [user id, "key,key..."] -> [gold, 0]
Json::Value claimCareRewards(Call& call) {
    // The sum is paid only after the last key has passed, so a key that fails leaves the player's
    // gold as it was.
    int gold = 0;
    // The argument is wrapped in a row of one cell to borrow the row's parsing of number lists.
    for (const int key : Row{{{"keys", call.args[1].text()}}}.integers("keys")) {
        // The delete is both the check and the claim: it matches only a care on the player's own
        // piece, and a key given twice, as in "12,12", finds no row the second time.
        require(call.db.run("DELETE FROM cares WHERE piece = ? AND owner = ?", key, call.player().id) > 0,
                RetCode::NotOwned);
        gold += furnitureRow(call, ownedPiece(call, key).objectNum).integer("carereward");
    }
    call.player().gold += gold;
    return list(gold, 0);
}

void describe(Call& call, Json::Value& data) {
    data["cnt"] = call.player().dailyCount(kCaresGiven, call.today());
    data["fcnt"] = caresReceivedToday(call, call.player().id);
}

}  // namespace

std::time_t lastVisit(Call& call, int visitorId, int hostId) { return timeOf(call, "visited", visitorId, hostId); }

std::time_t lastCare(Call& call, int visitorId, int hostId) { return timeOf(call, "cared", visitorId, hostId); }

// A pair has one row, so a friend who comes twice today counts once. COUNT without grouping yields
// a row even when nothing matches, which is why the result is used unchecked.
int visitorsToday(Call& call, int hostId) {
    return call.db
        .row("SELECT COUNT(*) AS visitors FROM visits WHERE host = ? AND visited >= ?", hostId, startOfDay(call.now))
        ->integer("visitors");
}

int caresReceivedToday(Call& call, int hostId) {
    const std::optional<Player> host = Player::withId(call.db, hostId);
    return host ? host->dailyCount(kCaresReceived, call.today()) : 0;
}

// Empty when the piece has no care, when the care has lapsed, or when the carer's account no
// longer exists. For an owner who is not built in, the care holds whatever its day, until
// claimCareRewards deletes it.
std::optional<Player> carerOf(Call& call, int furnitureKey) {
    const auto given = call.db.row("SELECT * FROM cares WHERE piece = ?", furnitureKey);
    if (!given) return std::nullopt;
    // A built-in owner never claims, so there the care lasts for its day.
    const std::optional<Player> owner = Player::withId(call.db, given->integer("owner"));
    if (owner && owner->isBuiltIn() && given->text("day") != call.today()) return std::nullopt;
    return Player::withId(call.db, given->integer("carer"));
}

Feature visitFeature() {
    return {.schema = kSchema,
            .modes = {{"fvisit", visit},
                      {"fallclean", cleanUp},
                      {"getlastvisitfriends", listVisitors},
                      {"carereq", care},
                      {"carerecreward", claimCareRewards}},
            .describe = describe};
}

}  // namespace server
