// The interior quiz that a visitor answers about a friend's home or salon: a reward by the player's level, once a day
// for each friend's home and salon.
#include "server/features/Features.h"

namespace server {
namespace {

constexpr const char* kSchema = R"(
    CREATE TABLE IF NOT EXISTS quiz_answers (player INTEGER, host INTEGER, place INTEGER, day TEXT,
                                             PRIMARY KEY (player, host, place, day));
)";

// As many as the game offers in a day, at home and in the salon each.
constexpr int kMostQuizzes = 20;
constexpr int kHighestAnswer = 4;

// [user id, level, host's user id, place, answer, 1 when right] -> [gold, hearts]. The game judges the answer.
Json::Value answerQuiz(Call& call) {
    Player& player = call.player();
    const int host = call.args[2].integer();
    const int place = call.args[3].integer(static_cast<int>(Building::Home), static_cast<int>(Building::Salon));
    call.args[4].integer(0, kHighestAnswer);
    const bool correct = call.args[5].integer(0, 1) == 1;
    require(host != player.id && Player::withId(call.db, host).has_value(), RetCode::NotFound);
    const auto answeredToday = call.db.row(
        "SELECT COUNT(*) AS answered FROM quiz_answers WHERE player = ? AND "
        "place = ? AND day = ?",
        player.id, place, call.today());
    require(!answeredToday || answeredToday->integer("answered") < kMostQuizzes, RetCode::NotAllowed);
    require(
        call.db.run("INSERT OR IGNORE INTO quiz_answers VALUES (?, ?, ?, ?)", player.id, host, place, call.today()) > 0,
        RetCode::AlreadyDone);

    const Row& reward = call.tables.get("level_reward", "level", player.level);
    const int gold = reward.integer(correct ? "interior_quiz_success_gold" : "interior_quiz_fail_gold");
    const int hearts = reward.integer(correct ? "interior_quiz_success_heart" : "interior_quiz_fail_heart");
    player.gold += gold;
    player.hearts += hearts;
    return list(gold, hearts);
}

// Today's answers, so that the game offers no quiz twice and counts those already answered.
void describe(Call& call, Json::Value& data) {
    data["quizguest"] = list();
    for (const Row& answer : call.db.rows("SELECT host, place FROM quiz_answers WHERE player = ? AND day = ?",
                                          call.player().id, call.today()))
        data["quizguest"].append(list(answer.integer("host"), answer.integer("place")));
}

}  // namespace

Feature interiorQuizFeature() {
    return {.schema = kSchema, .modes = {{"requestquizreward", answerQuiz}}, .describe = describe};
}

}  // namespace server
