// Accounts: making one, logging in, closing it, and tying it to the social platform.
#include "server/features/Account.h"

#include <algorithm>

#include "server/core/Sessions.h"
#include "server/features/Features.h"
#include "server/features/Friends.h"

namespace server {
namespace {

constexpr const char* kIsClosed = "account_closed";
constexpr std::size_t kLongestId = 64;
constexpr std::size_t kLongestNicknameBytes = 64;

std::string socialIdOf(const Argument& argument) {
    const std::string id = argument.text();
    require(!id.empty() && id.size() <= kLongestId, RetCode::BadRequest);
    return id;
}

Player accountOf(Call& call, const Argument& socialId) {
    const std::optional<Player> player = Player::withSocialId(call.db, socialIdOf(socialId));
    require(player.has_value(), RetCode::NoAccount);
    require(!player->isBuiltIn(), RetCode::NotAllowed);
    return *player;
}

void welcomeEverywhere(Call& call, Player player) {
    call.actAs(std::move(player));
    for (const Feature& feature : features()) {
        if (feature.welcome) feature.welcome(call);
    }
    call.player().save();
}

// They are accounts like any other, with a home and a salon to visit, but nobody can log in as them.
void createBuiltInFriends(Call& call) {
    for (const Row& row : call.tables.rows("serverFriend")) {
        if (Player::withId(call.db, row.integer("id"))) continue;
        Player builtIn = Player::create(call.db, row.text("id"), row.text("nickname"), row.integer("id"));
        builtIn.level = row.integer("level");
        builtIn.gender = row.integer("gender");
        welcomeEverywhere(call, builtIn);
    }
}

std::string freeNickname(Call& call, const Argument& argument) {
    const std::string name = typedName(argument, kLongestNicknameBytes);
    require(!name.empty(), RetCode::BadRequest);
    createBuiltInFriends(call);
    require(!Player::withNickname(call.db, name), RetCode::AlreadyDone);
    return name;
}

// [device id] -> [guest id]
Json::Value issueGuestId(Call&) {
    // As many as the game can still read as one 64-bit number.
    constexpr int kDigits = 18;
    return list(secretDigits(kDigits));
}

// [platform id] -> social id. The two are the same here.
Json::Value findSocialId(Call& call) { return socialIdOf(call.args[0]); }

// [nickname]
Json::Value checkNickname(Call& call) {
    freeNickname(call, call.args[0]);
    return list();
}

// [social id, nickname, gender, appearance] -> [user id]
Json::Value addAccount(Call& call) {
    const std::string socialId = socialIdOf(call.args[0]);
    const std::string nickname = freeNickname(call, call.args[1]);
    require(!Player::withSocialId(call.db, socialId), RetCode::AlreadyDone);
    Player player = Player::create(call.db, socialId, nickname);
    player.gender = call.args[2].integer(0, 1);
    welcomeEverywhere(call, player);
    return list(player.id);
}

// [social id, device id] -> the player, a new session key and whatever the features have to say
Json::Value logIn(Call& call) {
    call.actAs(accountOf(call, call.args[0]));
    require(call.player().value(kIsClosed) == 0, RetCode::AccountClosed);
    Json::Value data;
    for (const Feature& feature : features()) {
        if (feature.describe) feature.describe(call, data);
    }
    data["user"] = userList(call.player());
    data["sesskey"] = sessions::open(call.db, call.player());
    return data;
}

// [user id]. The account is kept, so that the player can think better of it.
Json::Value closeAccount(Call& call) {
    call.player().setValue(kIsClosed, 1);
    return list();
}

// [social id]
Json::Value reopenAccount(Call& call) {
    accountOf(call, call.args[0]).setValue(kIsClosed, 0);
    return list();
}

// [platform id] -> the account that it already has, or nothing
Json::Value findEarlierAccount(Call& call) {
    const std::optional<Player> player = Player::withSocialId(call.db, socialIdOf(call.args[0]));
    return player ? list(player->id, player->nickname, player->level, player->gender, "") : list();
}

// [guest id, platform id]
Json::Value linkPlatform(Call& call) {
    const std::string platformId = socialIdOf(call.args[1]);
    require(!Player::withSocialId(call.db, platformId), RetCode::AlreadyDone);
    call.actAs(accountOf(call, call.args[0]));
    call.player().socialId = platformId;
    return list();
}

void fillPurse(Call& call) {
    Player& player = call.player();
    player.gold = call.tables.number("start_gold");
    player.gems = call.tables.number("start_cash");
    player.hearts = call.tables.number("start_heart");
}

}  // namespace

Json::Value userList(const Player& player) {
    return list(player.id, player.nickname, player.gold, player.gems, player.level,
                std::max<std::int64_t>(player.exp, 0), player.gender, player.hearts, player.workExp, player.workLevel);
}

Feature accountFeature() {
    return {.modes = {{"getguestid", issueGuestId, Access::Open},
                      {"siteuid", findSocialId, Access::Open},
                      {"chknickname", checkNickname, Access::Open},
                      {"addaccount", addAccount, Access::Open},
                      {"init", logIn, Access::Open},
                      {"exitgame", closeAccount},
                      {"rejoingame", reopenAccount, Access::Open},
                      {"searchlastplay", findEarlierAccount, Access::Open},
                      {"linkplatform", linkPlatform, Access::Open}},
            .welcome = fillPurse};
}

}  // namespace server
