#include "server/core/GameService.h"

#include <iostream>

#include "server/core/Msgpack.h"
#include "server/core/Sessions.h"
#include "server/features/Features.h"
#include "server/features/Quests.h"

namespace server {
namespace {

constexpr const char* kDatabaseFile = "server.db";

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

}  // namespace

GameService::GameService(const Options& options)
    : m_db(options.home / kDatabaseFile),
      m_tables(options.content),
      m_clock(options.clock),
      m_chance(options.seed ? *options.seed : std::random_device()()) {
    m_db.transact([this] {
        m_db.runScript(Player::kSchema);
        m_db.runScript(sessions::kSchema);
        for (const Feature& feature : features()) {
            m_db.runScript(feature.schema);
            for (const Mode& mode : feature.modes) m_modes.emplace(mode.name, mode);
        }
    });
}

Json::Value GameService::reply(const std::string& requestJson) {
    const std::scoped_lock lock(m_mutex);
    Json::Value reply(Json::objectValue);
    reply["rdata"] = "";
    RetCode code = RetCode::Ok;
    try {
        const Json::Value request = parseJson(requestJson);
        require(request.isObject(), RetCode::BadRequest);
        for (const char* echoed : {"rdata", "rdata2"}) {
            if (request.isMember(echoed)) reply[echoed] = request[echoed];
        }
        carryOut(Argument(request), reply);
    } catch (const Refusal& refusal) {
        code = refusal.code;
    } catch (const std::exception& error) {
        std::cerr << "server: " << writeJson(reply["rdata"]) << " failed: " << error.what() << '\n';
        code = RetCode::Failed;
    }
    reply["retCode"] = static_cast<int>(code);
    remember(reply);
    return reply;
}

void GameService::remember(const Json::Value& reply) {
    const Json::Value& mode = reply["rdata"];
    if (!mode.isString() || !m_modes.contains(mode.asString())) return;
    Json::Value& kept = m_lastReplies[mode.asString()];
    if (kept.isNull() || reply.isMember("data")) kept = reply;
}

void GameService::carryOut(const Argument& request, Json::Value& reply) {
    const Mode& mode = admit(request["mode"].text());
    Call call(m_db, m_tables, m_chance, m_clock(), request["data"].json());
    call.contentAddress = m_contentAddress;
    Json::Value data;
    m_db.transact([&] {
        authenticate(call, mode.access, request["sesskey"]);
        data = mode.handler(call);
        if (call.hasPlayer()) call.player().save();
    });
    reply["data"] = std::move(data);
    reply["sdata"] = stateOf(call);
    if (!call.verdict.empty()) reply["return"] = call.verdict;
}

const Mode& GameService::admit(const std::string& name) {
    record(name);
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

std::string GameService::answer(const std::string& requestJson) {
    const Json::Value value = reply(requestJson);
    const std::scoped_lock lock(m_mutex);
    const bool isDropped = value["rdata"].isString() && m_modesToDrop.erase(value["rdata"].asString()) > 0;
    return isDropped ? std::string() : toMsgpack(value);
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
    for (const auto& [mode, reply] : m_lastReplies) replies.push_back(writeJson(reply));
    return replies;
}

}  // namespace server
