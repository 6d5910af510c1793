/*
 * Loads accounts from SQLite and writes them back. Fields copied from the players row change in
 * memory alone until save(), while facts and stock are read and written in the database at once. A
 * request that fails halfway therefore relies on the transaction around it to undo those writes.
 * Each Player keeps a pointer to its Database, which must outlive it.
 */
#include "server/core/Player.h"

#include <algorithm>

#include "server/core/Refusal.h"

namespace server {
namespace {

// The game takes user ids up to this one for built-in friends.
constexpr int kLastBuiltInId = 1000;
constexpr int kFirstRoom = 1;

// These names are keys in stored facts: under a changed one, rooms already bought would no longer
// be found.
std::string roomKey(Building building) { return building == Building::Home ? "home_room" : "salon_room"; }

}  // namespace

const char* const Player::kSchema = R"(
    CREATE TABLE IF NOT EXISTS players (
        id INTEGER PRIMARY KEY, social_id TEXT NOT NULL UNIQUE, nickname TEXT NOT NULL UNIQUE, gender DEFAULT 0,
        gold DEFAULT 0, gems DEFAULT 0, hearts DEFAULT 0, level DEFAULT 1, exp DEFAULT 0,
        work_level DEFAULT 1, work_exp DEFAULT 0);
    CREATE TABLE IF NOT EXISTS facts (player, name, value, PRIMARY KEY (player, name));
    CREATE TABLE IF NOT EXISTS stock (player, kind, item, amount, PRIMARY KEY (player, kind, item));
)";

Player::Player(Database& db, const Row& row)
    : id(row.integer("id")),
      socialId(row.text("social_id")),
      nickname(row.text("nickname")),
      gender(row.integer("gender")),
      gold(row.integer64("gold")),
      gems(row.integer64("gems")),
      hearts(row.integer64("hearts")),
      level(row.integer("level")),
      exp(row.integer64("exp")),
      workLevel(row.integer("work_level")),
      workExp(row.integer("work_exp")),
      m_db(&db) {}

std::optional<Player> Player::from(Database& db, const std::optional<Row>& row) {
    return row ? std::optional(Player(db, *row)) : std::nullopt;
}

std::optional<Player> Player::withId(Database& db, int id) {
    return from(db, db.row("SELECT * FROM players WHERE id = ?", id));
}

std::optional<Player> Player::withSocialId(Database& db, const std::string& socialId) {
    return from(db, db.row("SELECT * FROM players WHERE social_id = ?", socialId));
}

std::optional<Player> Player::withNickname(Database& db, const std::string& nickname) {
    return from(db, db.row("SELECT * FROM players WHERE nickname = ?", nickname));
}

Player Player::create(Database& db, const std::string& socialId, const std::string& nickname, std::optional<int> id) {
    // MAX gives a row even for an empty table, so there is one to read. With 1000 as the highest
    // id the next is 1001; with 1500 it is 1501.
    if (!id) id = std::max(db.row("SELECT MAX(id) AS id FROM players")->integer("id"), kLastBuiltInId) + 1;
    db.run("INSERT INTO players (id, social_id, nickname) VALUES (?, ?, ?)", *id, socialId, nickname);
    // Read back so that the columns left out of the insert carry the schema's defaults.
    return *withId(db, *id);
}

void Player::save() const {
    // Balance is a class, so Database::bound would not treat it as an integer; the conversions to
    // int64 make it one.
    m_db->run(R"(UPDATE players SET social_id = ?, nickname = ?, gender = ?, gold = ?, gems = ?, hearts = ?, level = ?,
                 exp = ?, work_level = ?, work_exp = ? WHERE id = ?)",
              socialId, nickname, gender, std::int64_t{gold}, std::int64_t{gems}, std::int64_t{hearts}, level, exp,
              workLevel, workExp, id);
}

bool Player::isBuiltIn() const { return id <= kLastBuiltInId; }

void Player::pay(const Price& price) {
    // A negative price would add to the balance. All checks come before the first subtraction, so
    // a refusal leaves all three balances as they were.
    require(price.gold >= 0 && price.gems >= 0 && price.hearts >= 0, RetCode::BadRequest);
    require(gold >= price.gold, RetCode::NotEnoughGold);
    require(gems >= price.gems, RetCode::NotEnoughGems);
    require(hearts >= price.hearts, RetCode::NotEnoughHearts);
    gold -= price.gold;
    gems -= price.gems;
    hearts -= price.hearts;
}

std::string Player::text(const std::string& name) const {
    return m_db->row("SELECT value FROM facts WHERE player = ? AND name = ?", id, name).value_or(Row()).text("value");
}

void Player::setText(const std::string& name, const std::string& text) {
    m_db->run("REPLACE INTO facts VALUES (?, ?, ?)", id, name, text);
}

std::int64_t Player::value(const std::string& name, std::int64_t whenUnset) const {
    const std::string digits = text(name);
    // Empty text counts as unset. Other text must start with a number, since std::stoll throws
    // otherwise.
    return digits.empty() ? whenUnset : std::stoll(digits);
}

void Player::setValue(const std::string& name, std::int64_t value) { setText(name, std::to_string(value)); }

int Player::dailyCount(const std::string& name, const std::string& day) const {
    return text(name + "_day") == day ? static_cast<int>(value(name)) : 0;
}

void Player::addToDailyCount(const std::string& name, const std::string& day, int count) {
    // The count goes first, while the stored day is still the old one. With 3 left from yesterday,
    // adding 1 today stores 1; if the day were written first, it would store 4.
    setValue(name, dailyCount(name, day) + count);
    setText(name + "_day", day);
}

int Player::amountOf(Stock stock, int item) const {
    const auto row = m_db->row("SELECT amount FROM stock WHERE player = ? AND kind = ? AND item = ?", id, stock, item);
    return row ? row->integer("amount") : 0;
}

void Player::give(Stock stock, int item, int amount) {
    // Adds to the row if there is one. The kind is stored as the enumerator's number, so
    // reordering Stock would give existing rows another meaning. Nothing here stops an amount from
    // falling below zero; take() checks before it calls.
    m_db->run("INSERT INTO stock VALUES (?, ?, ?, ?) ON CONFLICT DO UPDATE SET amount = amount + excluded.amount", id,
              stock, item, amount);
}

void Player::take(Stock stock, int item, int amount) {
    // Without the first test a negative amount would pass the second and add items.
    require(amount >= 0 && amountOf(stock, item) >= amount, RetCode::NotEnoughItems);
    give(stock, item, -amount);
}

std::vector<Row> Player::holdings(Stock stock) const {
    // Taking the last item leaves a row with amount 0, which is skipped here.
    return m_db->rows("SELECT item, amount FROM stock WHERE player = ? AND kind = ? AND amount > 0 ORDER BY item", id,
                      stock);
}

int Player::lastOpenRoom(Building building) const { return static_cast<int>(value(roomKey(building), kFirstRoom)); }

void Player::setLastOpenRoom(Building building, int room) { setValue(roomKey(building), room); }

}  // namespace server
