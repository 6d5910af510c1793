// One account, loaded for the length of a request. The requesting player's fields are saved when the handler
// returns; anyone else's need save().
#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "server/core/Database.h"

namespace server {

enum class Building { Home = 1, Salon = 2 };

// Things of which a player holds a number.
enum class Stock { Material, CatMaterial, ClerkGift, CollectItem };

// A balance of gold, gems or hearts. It stops at the ends of 64 bits instead of wrapping, however much is added.
class Balance {
public:
    constexpr Balance(std::int64_t amount = 0) : m_amount(amount) {}
    constexpr operator std::int64_t() const { return m_amount; }

    Balance& operator+=(std::int64_t amount) {
        if (__builtin_add_overflow(m_amount, amount, &m_amount))
            m_amount = amount > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
        return *this;
    }
    Balance& operator-=(std::int64_t amount) {
        if (__builtin_sub_overflow(m_amount, amount, &m_amount))
            m_amount = amount < 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
        return *this;
    }

private:
    std::int64_t m_amount;
};

struct Price {
    std::int64_t gold = 0;
    std::int64_t gems = 0;
    std::int64_t hearts = 0;
};

class Player {
public:
    static const char* const kSchema;

    static std::optional<Player> withId(Database& db, int id);
    static std::optional<Player> withSocialId(Database& db, const std::string& socialId);
    static std::optional<Player> withNickname(Database& db, const std::string& nickname);
    // Without an id the account gets the next one, above those of the built-in friends.
    static Player create(Database& db, const std::string& socialId, const std::string& nickname,
                         std::optional<int> id = std::nullopt);
    void save() const;
    bool isBuiltIn() const;

    // Refuses the request when the player cannot afford it.
    void pay(const Price& price);

    // Small facts that need no table of their own, such as a counter or the day of the last claim.
    std::int64_t value(const std::string& name, std::int64_t whenUnset = 0) const;
    void setValue(const std::string& name, std::int64_t value);
    std::string text(const std::string& name) const;
    void setText(const std::string& name, const std::string& text);
    // A counter that is 0 again on each new `day` (see Call::today).
    int dailyCount(const std::string& name, const std::string& day) const;
    void addToDailyCount(const std::string& name, const std::string& day, int count = 1);

    int amountOf(Stock stock, int item) const;
    void give(Stock stock, int item, int amount = 1);
    // Refuses the request when the player has fewer.
    void take(Stock stock, int item, int amount = 1);
    // Rows of "item" and "amount".
    std::vector<Row> holdings(Stock stock) const;

    // The number of the last room bought; rooms open in order.
    int lastOpenRoom(Building building) const;
    void setLastOpenRoom(Building building, int room);

    int id = 0;
    std::string socialId;  // logs the player in, so it never goes out to anyone else (see Call::memberNo)
    std::string nickname;
    int gender = 0;
    Balance gold;
    Balance gems;
    Balance hearts;
    int level = 1;
    // Within the level. Negative while the game has levelled up on experience that it has yet to report.
    std::int64_t exp = 0;
    int workLevel = 1;
    int workExp = 0;

private:
    Player(Database& db, const Row& row);
    static std::optional<Player> from(Database& db, const std::optional<Row>& row);

    Database* m_db;
};

}  // namespace server
