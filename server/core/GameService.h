// The game protocol without its transport: a request's JSON in, the reply out. Safe to call from any thread;
// requests are parsed side by side and answered one at a time, each committed before its reply is returned.
//
// A request may carry an identity under "reqid", which the game's retries keep. A repeat of a request that was carried
// out is answered with the first answer and changes nothing. (Servers that know nothing of the key ignore it.)
#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "server/Server.h"
#include "server/core/Call.h"
#include "server/core/GuessBudget.h"

namespace server {

class GameService {
public:
    // `storeKey` is the store's public key (see StoreKeys.h); with none, no payment is settled.
    explicit GameService(const Options& options, std::string storeKey = {});

    // `peer` is the address that the request came from, by which guesses at logins are slowed; empty for a caller
    // in this process.
    Json::Value reply(const std::string& requestJson, const std::string& peer = {});
    // The same as msgpack; nothing when the connection is to break instead (see Server::cutNext).
    std::optional<std::string> answer(const std::string& requestJson, const std::string& peer = {});

    // See Server.
    std::optional<Balances> balances();
    bool setBalances(const Balances& balances);
    bool setStoryQuest(int slot, int number);
    bool setPlayerValue(const std::string& name, std::int64_t value);
    void failNext(const std::string& mode, int retCode);
    void dropNext(const std::string& mode);
    void cutNext(const std::string& mode);
    // Before the first request.
    void setContentAddress(std::string address) { m_contentAddress = std::move(address); }
    std::vector<std::string> modesReceived();
    std::vector<std::string> lastReplies();

private:
    void carryOut(const Argument& request, const std::string& digest, Json::Value& reply);
    void keepAnswer(Call& call, const std::string& digest, Json::Value reply, const Json::Value& answered);
    void remember(const Json::Value& reply);
    const Mode& admit(const std::string& name);
    void record(const std::string& name);

    std::mutex m_mutex;
    Database m_db;
    Tables m_tables;
    std::function<std::time_t()> m_clock;
    const bool m_keepsReplies;
    std::mt19937 m_chance;
    std::string m_contentAddress;
    const std::string m_storeKey;
    std::map<std::string, Mode> m_modes;
    std::map<std::string, RetCode> m_modesToFail;
    std::set<std::string> m_modesToDrop;
    std::set<std::string> m_modesToCut;
    // The modes asked for, in order, each name kept once. Only names that could be a mode's are recorded, and the
    // record stops at a length that no script reaches, so no stream of requests can make it grow without end.
    std::vector<std::string> m_modeNames;
    std::map<std::string, std::uint16_t, std::less<>> m_modeNumbers;
    std::vector<std::uint16_t> m_modesReceived;
    std::map<std::string, std::string> m_lastReplies;  // as JSON
    GuessBudget m_guesses;
    std::jthread m_readingTables;  // last, so that it has ended before anything it uses goes
};

}  // namespace server
