#include "server/core/GameService.h"

#include <json/reader.h>

#include <algorithm>
#include <iostream>
#include <string_view>

#include "server/core/Msgpack.h"
#include "server/core/Sessions.h"
#include "server/features/Features.h"
#include "server/features/Quests.h"

namespace server {
namespace {

constexpr const char* kDatabaseFile = "server.db";

// The first answers to requests that carried an identity, so that a repeat is answered alike and carried out once.
// A player sends one request at a time, and asks again within seconds or never: each player's last two, for ten
// minutes, are enough. A reply longer than the game receives is of no use to it, and is not kept.
constexpr const char* kAnswersSchema =
    "DROP TABLE IF EXISTS answers;"
    "CREATE TABLE IF NOT EXISTS first_answers (digest TEXT PRIMARY KEY, player INTEGER NOT NULL, at INTEGER NOT NULL,"
    " reply TEXT NOT NULL);"
    "CREATE INDEX IF NOT EXISTS first_answers_by_player ON first_answers (player);"
    "CREATE INDEX IF NOT EXISTS first_answers_by_time ON first_answers (at)";
constexpr int kAnswersKept = 2;
constexpr int kAnswerSeconds = 10 * kSecondsPerMinute;
constexpr std::size_t kLongestAnswer = 102'400;

// The modes that tell whether an account has a social id.
constexpr std::string_view kLoginModes[] = {"init", "addaccount", "rejoingame", "searchlastplay", "linkplatform"};
constexpr std::size_t kLongestIdentity = 64;

// What tells a repeat: the whole request, identity included, so that a request is the same one only when a retry
// sends it again byte for byte. Empty for a request without an identity, which is carried out each time it comes.
std::string digestOf(const Json::Value& request, const std::string& requestJson) {
    const Json::Value& identity = request["reqid"];
    if (identity.isNull()) return {};
    require(identity.isString() && identity.asString().size() <= kLongestIdentity, RetCode::BadRequest);
    return sha256Text(requestJson);
}

// A kept reply was whole JSON when written, and may nest one level deeper than a request may.
Json::Value parseKept(const std::string& text) {
    Json::Value value;
    Json::Reader().parse(text, value);
    return value;
}

void authenticate(Call& call, Access access, const Argument& sessionKey) {
    if (access == Access::Open) return;
    require(sessionKey.json().isString(), RetCode::NoSession);
    call.actAs(sessions::playerOf(call.db, sessionKey.text()));
    if (access == Access::Own) require(call.args[0].integer() == call.player().id, RetCode::NoSession);
}

Json::Value stateOf(Call& call) {
    if (!call.state.isNull()) return call.state;
    if (!call.hasPlayer()) return list(timeText(call.now));
    const Player& player = call.player();
    // Experience may be owed, but -1 would tell the game that the request was not applied.
    const std::int64_t exp = player.exp == -1 ? 0 : player.exp;
    return list(timeText(call.now), player.gold, player.gems, exp, player.level, player.hearts);
}

constexpr const char* kTablesReadAtLogin[] = {"ShopItems",  "gameData",     "catEventSeason",
                                              "dailyCombo", "serverFriend", "room"};

}  // namespace

GameService::GameService(const Options& options, std::string storeKey)
    : m_db(options.home / kDatabaseFile),
      m_tables(options.content),
      m_clock(options.clock),
      m_keepsReplies(options.keepsReplies),
      m_chance(options.seed ? *options.seed : std::random_device()()),
      m_storeKey(std::move(storeKey)) {
    m_db.transact([this] {
        m_db.runScript(Player::kSchema);
        m_db.runScript(sessions::kSchema);
        sessions::upgradeKeys(m_db);
        m_db.runScript(kAnswersSchema);
        for (const Feature& feature : features()) {
            m_db.runScript(feature.schema);
            for (const Mode& mode : feature.modes) m_modes.emplace(mode.name, mode);
        }
    });
    // The tables that a login and the first screen's requests read are read while the game is still starting, so
    // that its first requests do not wait for them.
    m_readingTables = std::jthread([this] {
        const std::scoped_lock lock(m_mutex);
        for (const char* table : kTablesReadAtLogin) m_tables.rows(table);
    });
}

// Parsing takes longest for a long request, and needs nothing that the lock guards.
Json::Value GameService::reply(const std::string& requestJson, const std::string& peer) {
    Json::Value reply(Json::objectValue);
    reply["rdata"] = "";
    RetCode code = RetCode::Ok;
    Json::Value request;
    std::string digest;
    try {
        request = parseJson(requestJson);
        require(request.isObject(), RetCode::BadRequest);
        for (const char* echoed : {"rdata", "rdata2"}) {
            if (request.isMember(echoed)) reply[echoed] = std::move(request[echoed]);
        }
        digest = digestOf(request, requestJson);
    } catch (const Refusal& refusal) {
        code = refusal.code;
    }
    if (code == RetCode::Ok) {
        const std::scoped_lock lock(m_mutex);
        const std::string mode = request["mode"].isString() ? request["mode"].asString() : std::string();
        const bool isGuess = !peer.empty() && std::ranges::find(kLoginModes, mode) != std::end(kLoginModes);
        const std::time_t now = m_clock();
        try {
            require(!isGuess || m_guesses.allows(peer, now), RetCode::TooManyGuesses);
            carryOut(Argument(request), digest, reply);
        } catch (const Refusal& refusal) {
            code = refusal.code;
        } catch (const std::exception& error) {
            std::cerr << "server: " << writeJson(reply["rdata"]) << " failed: " << error.what() << '\n';
            code = RetCode::Failed;
        }
        // A login that works is no guess; every other attempt, and every new account, counts.
        const bool isLogin = mode == "init" && code == RetCode::Ok;
        if (isGuess && !isLogin && code != RetCode::TooManyGuesses) m_guesses.charge(peer, now);
        reply["retCode"] = static_cast<int>(code);
        if (code == RetCode::Ok) remember(reply);
    }
    reply["retCode"] = static_cast<int>(code);
    return reply;
}

// A sample of the replies that the game may meet, for scripts that damage them: each whole within what the game can
// receive, and never a refusal, which says nothing of its mode.
void GameService::remember(const Json::Value& reply) {
    constexpr std::size_t kLongestKept = 102'400;
    const Json::Value& mode = reply["rdata"];
    if (!m_keepsReplies || !mode.isString() || !m_modes.contains(mode.asString())) return;
    std::string text = writeJson(reply);
    if (text.size() <= kLongestKept) m_lastReplies[mode.asString()] = std::move(text);
}

void GameService::carryOut(const Argument& request, const std::string& digest, Json::Value& reply) {
    const std::string name = request["mode"].text();
    record(name);
    if (!digest.empty()) {
        if (const auto first = m_db.row("SELECT reply FROM first_answers WHERE digest = ?", digest)) {
            reply = parseKept(first->text("reply"));
            return;
        }
    }
    const Mode& mode = admit(name);
    Call call(m_db, m_tables, m_chance, m_clock(), request["data"].json());
    call.contentAddress = m_contentAddress;
    call.storeKey = m_storeKey;
    // Apart from the echo, which may be long and is copied only to be kept.
    Json::Value answered(Json::objectValue);
    m_db.transact([&] {
        authenticate(call, mode.access, request["sesskey"]);
        answered["data"] = mode.handler(call);
        if (call.hasPlayer()) call.player().save();
        answered["sdata"] = stateOf(call);
        if (!call.verdict.empty()) answered["return"] = call.verdict;
        if (!digest.empty() && call.hasPlayer()) keepAnswer(call, digest, reply, answered);
    });
    for (const std::string& key : answered.getMemberNames()) reply[key] = std::move(answered[key]);
}

void GameService::keepAnswer(Call& call, const std::string& digest, Json::Value reply, const Json::Value& answered) {
    for (const std::string& key : answered.getMemberNames()) reply[key] = answered[key];
    reply["retCode"] = static_cast<int>(RetCode::Ok);
    const int player = call.player().id;
    m_db.run("DELETE FROM first_answers WHERE at < ?", call.now - kAnswerSeconds);
    const std::string text = writeJson(reply);
    if (text.size() > kLongestAnswer) return;
    m_db.run("INSERT OR REPLACE INTO first_answers (digest, player, at, reply) VALUES (?, ?, ?, ?)", digest, player,
             call.now, text);
    m_db.run(
        "DELETE FROM first_answers WHERE player = ? AND rowid <= "
        "(SELECT rowid FROM first_answers WHERE player = ? ORDER BY rowid DESC LIMIT 1 OFFSET ?)",
        player, player, kAnswersKept);
}

const Mode& GameService::admit(const std::string& name) {
    if (const auto failure = m_modesToFail.extract(name)) refuse(failure.mapped());
    const auto found = m_modes.find(name);
    require(found != m_modes.end(), RetCode::UnknownMode);
    return found->second;
}

void GameService::record(const std::string& name) {
    constexpr std::size_t kLongestName = 32;
    constexpr std::size_t kMostNames = 1024;
    constexpr std::size_t kMostRequests = 1 << 20;
    if (name.size() > kLongestName || m_modesReceived.size() >= kMostRequests) return;
    auto found = m_modeNumbers.find(name);
    if (found == m_modeNumbers.end()) {
        if (m_modeNames.size() >= kMostNames) return;
        found = m_modeNumbers.emplace(name, static_cast<std::uint16_t>(m_modeNames.size())).first;
        m_modeNames.push_back(name);
    }
    m_modesReceived.push_back(found->second);
}

std::optional<std::string> GameService::answer(const std::string& requestJson, const std::string& peer) {
    const Json::Value value = reply(requestJson, peer);
    const std::string mode = value["rdata"].isString() ? value["rdata"].asString() : std::string();
    const std::scoped_lock lock(m_mutex);
    if (m_modesToCut.erase(mode) > 0) return std::nullopt;
    return m_modesToDrop.erase(mode) > 0 ? std::string() : toMsgpack(value);
}

std::optional<Balances> GameService::balances() {
    const std::scoped_lock lock(m_mutex);
    const auto player = sessions::lastToLogIn(m_db);
    if (!player) return std::nullopt;
    return Balances{player->gold, player->gems, player->hearts, player->level, player->exp};
}

bool GameService::setBalances(const Balances& balances) {
    const std::scoped_lock lock(m_mutex);
    auto player = sessions::lastToLogIn(m_db);
    if (!player) return false;
    player->gold = balances.gold;
    player->gems = balances.gems;
    player->hearts = balances.hearts;
    player->level = balances.level;
    player->exp = balances.exp;
    player->save();
    return true;
}

bool GameService::setStoryQuest(int slot, int number) {
    const std::scoped_lock lock(m_mutex);
    const auto player = sessions::lastToLogIn(m_db);
    if (player) jumpToStoryQuest(m_db, player->id, slot, number);
    return player.has_value();
}

bool GameService::setPlayerValue(const std::string& name, std::int64_t value) {
    const std::scoped_lock lock(m_mutex);
    auto player = sessions::lastToLogIn(m_db);
    if (player) player->setValue(name, value);
    return player.has_value();
}

void GameService::failNext(const std::string& mode, int retCode) {
    const std::scoped_lock lock(m_mutex);
    m_modesToFail[mode] = static_cast<RetCode>(retCode);
}

void GameService::dropNext(const std::string& mode) {
    const std::scoped_lock lock(m_mutex);
    m_modesToDrop.insert(mode);
}

void GameService::cutNext(const std::string& mode) {
    const std::scoped_lock lock(m_mutex);
    m_modesToCut.insert(mode);
}

std::vector<std::string> GameService::modesReceived() {
    const std::scoped_lock lock(m_mutex);
    std::vector<std::string> modes;
    modes.reserve(m_modesReceived.size());
    for (const std::uint16_t number : m_modesReceived) modes.push_back(m_modeNames[number]);
    return modes;
}

std::vector<std::string> GameService::lastReplies() {
    const std::scoped_lock lock(m_mutex);
    std::vector<std::string> replies;
    for (const auto& [mode, reply] : m_lastReplies) replies.push_back(reply);
    return replies;
}

}  // namespace server
