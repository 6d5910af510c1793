// One request being answered, and the shape of a feature. features/Push.cpp is the shortest example.
//
// A handler reads its arguments, changes the player and the database, and returns the reply's "data". It runs in a
// transaction of its own: a refusal (Refusal.h) undoes everything. The reply's other keys are added for it.
#pragma once

#include <ctime>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "server/core/Argument.h"
#include "server/core/Database.h"
#include "server/core/Player.h"
#include "server/core/Refusal.h"
#include "server/core/Tables.h"

namespace server {

inline constexpr int kSecondsPerMinute = 60;
inline constexpr int kSecondsPerHour = 60 * kSecondsPerMinute;
inline constexpr int kSecondsPerDay = 24 * kSecondsPerHour;

// Twelve digits of local time, YYMMDDhhmmss, and the first six of them.
std::string timeText(std::time_t time);
std::string dayText(std::time_t time);
// The local calendar day, counted from 1970.
std::int64_t dayNumber(std::time_t time);
// The local day of the week as the game numbers it: 1 for Sunday to 7 for Saturday.
int dayOfWeek(std::time_t time);
// Digits that nobody can guess, the first of them not 0.
std::string secretDigits(int count);
// The SHA-256 of a text, in hexadecimal digits.
inline constexpr std::size_t kSha256TextLength = 64;
std::string sha256Text(std::string_view text);

class Call {
public:
    Call(Database& db, Tables& tables, std::mt19937& chance, std::time_t now, const Json::Value& data)
        : db(db), tables(tables), args(data), now(now), m_chance(chance) {}

    // The session's player. An Access::Open call has none until its handler calls actAs.
    Player& player() { return m_player.value(); }
    bool hasPlayer() const { return m_player.has_value(); }
    void actAs(Player player) { m_player = std::move(player); }
    // The player whom an argument names by user id, for reading; refuses when there is none.
    Player owner(const Argument& userId);
    // How other players know a player: a public number of its own, never what logs the player in. In the player's
    // own replies its social id stands there instead, since that is how the game tells itself from others.
    std::string memberNo(const Player& other);
    // The player whom an argument names by member number, or the session's player by its own social id; refuses
    // when there is none.
    Player member(const Argument& memberNo);

    std::string today() const { return dayText(now); }
    // From `least` to `most`, both included.
    int random(int least, int most) { return std::uniform_int_distribution(least, most)(m_chance); }

    Database& db;
    Tables& tables;
    const Argument args;  // the request's "data"; args[0] is as a rule the user id
    const std::time_t now;
    // The reply's "sdata". Left null it becomes [time, gold, gems, experience, level, hearts].
    Json::Value state;
    // Where the baked content is served, for the addresses of its pictures that replies carry.
    std::string contentAddress;
    // The store's public key, by which a settlement is known to be the store's; empty, none is.
    std::string_view storeKey;
    // The answer of a request of the older kind, whose arguments come by name: "OK" or the name of what stopped it.
    // It goes out as the reply's "return"; left empty, the reply has none.
    std::string verdict;

private:
    std::mt19937& m_chance;
    std::optional<Player> m_player;
};

enum class Access {
    Own,      // needs a session, and args[0] must be its player's user id
    Session,  // needs a session; args[0] may name someone else
    Open,     // needs nothing
};

struct Mode {
    const char* name;
    Json::Value (*handler)(Call&);
    Access access = Access::Own;
};

struct Feature {
    // CREATE TABLE IF NOT EXISTS statements.
    const char* schema = "";
    std::vector<Mode> modes = {};
    // Gives a new account, call.player(), what it starts with. The built-in friends pass through here too.
    void (*welcome)(Call&) = nullptr;
    // Adds the feature's keys to the "data" of the reply to "init".
    void (*describe)(Call&, Json::Value& data) = nullptr;
};

}  // namespace server
