// The interior quiz that a visitor answers about a friend's home or salon: a reward by the player's level, once a day
// for each friend's home and salon. Each answer also leaves a present in the host's home or salon, which the host
// claims for gold by the host's level. A built-in friend answers the player's quiz in return at once.
#include "server/features/Features.h"
#include "server/features/Friends.h"

namespace server {
namespace {

constexpr const char* kSchema = R"(
    CREATE TABLE IF NOT EXISTS quiz_answers (player INTEGER, host INTEGER, place INTEGER, day TEXT,
                                             PRIMARY KEY (player, host, place, day));
    CREATE TABLE IF NOT EXISTS quiz_presents (host INTEGER, place INTEGER, visitor INTEGER, answer INTEGER,
                                              shown INTEGER DEFAULT 0);
)";

// As many as the game offers in a day, at home and in the salon each.
constexpr int kMostQuizzes = 20;
constexpr int kHighestAnswer = 4;
// Anyone may answer a player's quiz, so presents wait up to this many at each place; later answers leave none.
constexpr int kMostPresents = 100;

// Each player answers a limited number of quizzes a day at homes, and as many in salons.
bool mayAnswer(Call& call, int visitor, int place) {
    const auto answeredToday =
        call.db.row("SELECT COUNT(*) AS answered FROM quiz_answers WHERE player = ? AND place = ? AND day = ?", visitor,
                    place, call.today());
    return !answeredToday || answeredToday->integer("answered") < kMostQuizzes;
}

// False when the visitor had answered that quiz today.
bool recordAnswer(Call& call, int visitor, int host, int place, int answer) {
    if (call.db.run("INSERT OR IGNORE INTO quiz_answers VALUES (?, ?, ?, ?)", visitor, host, place, call.today()) == 0)
        return false;
    const auto waiting =
        call.db.row("SELECT COUNT(*) AS presents FROM quiz_presents WHERE host = ? AND place = ?", host, place);
    if (waiting->integer("presents") < kMostPresents)
        call.db.run("INSERT INTO quiz_presents (host, place, visitor, answer) VALUES (?, ?, ?, ?)", host, place,
                    visitor, answer);
    return true;
}

// [user id, level, host's user id, place, answer, 1 when right] -> [gold, hearts]. The game judges the answer.
Json::Value answerQuiz(Call& call) {
    Player& player = call.player();
    const int host = call.args[2].integer();
    const int place = call.args[3].integer(static_cast<int>(Building::Home), static_cast<int>(Building::Salon));
    const int answer = call.args[4].integer(0, kHighestAnswer);
    const bool correct = call.args[5].integer(0, 1) == 1;
    const auto hostPlayer = Player::withId(call.db, host);
    require(host != player.id && hostPlayer.has_value(), RetCode::NotFound);
    require(mayAnswer(call, player.id, place), RetCode::NotAllowed);
    require(recordAnswer(call, player.id, host, place, answer), RetCode::AlreadyDone);
    if (hostPlayer->isBuiltIn() && isFriend(call, player.id, host) && mayAnswer(call, host, place))
        recordAnswer(call, host, player.id, place, call.random(0, kHighestAnswer));

    const Row& reward = call.tables.get("level_reward", "level", player.level);
    const int gold = reward.integer(correct ? "interior_quiz_success_gold" : "interior_quiz_fail_gold");
    const int hearts = reward.integer(correct ? "interior_quiz_success_heart" : "interior_quiz_fail_heart");
    player.gold += gold;
    player.hearts += hearts;
    return list(gold, hearts);
}

// [user id, level, place] -> [gold]. Pays for the presents at that place that the game was shown at its login, the
// number of them times the present's gold of the player's level, as the game counts them; later ones wait.
Json::Value claimPresents(Call& call) {
    Player& player = call.player();
    const int place = call.args[2].integer(static_cast<int>(Building::Home), static_cast<int>(Building::Salon));
    const int presents =
        call.db.run("DELETE FROM quiz_presents WHERE host = ? AND place = ? AND shown = 1", player.id, place);
    const Row* reward = call.tables.find("level_reward", "level", player.level);
    const int gold = reward ? presents * reward->integer("interior_present_reward") : 0;
    player.gold += gold;
    return list(gold);
}

// Today's answers, so that the game offers no quiz twice and counts those already answered; and the presents that
// visitors left at home and in the salon, each as the answer that its visitor gave.
void describe(Call& call, Json::Value& data) {
    const int player = call.player().id;
    data["quizguest"] = list();
    for (const Row& answer :
         call.db.rows("SELECT host, place FROM quiz_answers WHERE player = ? AND day = ?", player, call.today()))
        data["quizguest"].append(list(answer.integer("host"), answer.integer("place")));

    call.db.run("UPDATE quiz_presents SET shown = 1 WHERE host = ?", player);
    for (const auto& [key, place] : {std::pair{"quizhosthouse", Building::Home}, {"quizhostoffice", Building::Salon}}) {
        data[key] = list();
        for (const Row& present : call.db.rows("SELECT answer FROM quiz_presents WHERE host = ? AND place = ?", player,
                                               static_cast<int>(place)))
            data[key].append(present.integer("answer"));
    }
}

}  // namespace

Feature interiorQuizFeature() {
    return {.schema = kSchema,
            .modes = {{"requestquizreward", answerQuiz}, {"getquizreward", claimPresents}},
            .describe = describe};
}

}  // namespace server
