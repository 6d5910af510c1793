#include "server/core/Sessions.h"

#include "server/core/Call.h"

namespace server::sessions {

const char* const kSchema =
    "CREATE TABLE IF NOT EXISTS sessions (id INTEGER PRIMARY KEY, key TEXT NOT NULL UNIQUE, player, is_live)";

void upgradeKeys(Database& db) {
    // A digest has a length of its own: a key as the device holds it is shorter.
    for (const Row& session : db.rows("SELECT id, key FROM sessions WHERE length(key) <> ?", kSha256TextLength)) {
        db.run("UPDATE sessions SET key = ? WHERE id = ?", sha256Text(session.text("key")), session.integer("id"));
    }
}

std::string open(Database& db, const Player& player) {
    constexpr int kKeyDigits = 40;
    const std::string key = secretDigits(kKeyDigits);
    // The session being replaced is remembered, so that its device can be told why it no longer works.
    db.run("DELETE FROM sessions WHERE player = ? AND NOT is_live", player.id);
    db.run("UPDATE sessions SET is_live = 0 WHERE player = ?", player.id);
    db.run("INSERT INTO sessions (key, player, is_live) VALUES (?, ?, 1)", sha256Text(key), player.id);
    return key;
}

Player playerOf(Database& db, const std::string& key) {
    const auto session = db.row("SELECT player, is_live FROM sessions WHERE key = ?", sha256Text(key));
    require(session.has_value(), RetCode::NoSession);
    require(session->integer("is_live") != 0, RetCode::DuplicateLogin);
    return Player::withId(db, session->integer("player")).value();
}

std::optional<Player> lastToLogIn(Database& db) {
    const auto session = db.row("SELECT player FROM sessions ORDER BY id DESC LIMIT 1");
    return session ? Player::withId(db, session->integer("player")) : std::nullopt;
}

}  // namespace server::sessions
