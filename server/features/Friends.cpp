// Friends and profiles. A player's only friends so far are the built-in ones, and nobody has visited anyone.
#include "server/features/Account.h"
#include "server/features/Clerks.h"
#include "server/features/Features.h"
#include "server/features/Furniture.h"

namespace server {
namespace {

constexpr const char* kNever = "0";
constexpr const char* kNoPhoto = "";

std::vector<Player> friendsOf(Call& call) {
    std::vector<Player> friends;
    for (const Row& row : call.tables.rows("serverFriend")) {
        if (const auto builtIn = Player::withId(call.db, row.integer("id"))) friends.push_back(*builtIn);
    }
    return friends;
}

Player memberOf(Call& call, const Argument& memberNo) {
    const std::optional<Player> member = Player::withSocialId(call.db, memberNo.text());
    require(member.has_value(), RetCode::NotFound);
    return *member;
}

// [user id] -> the friends, the messenger's messages and the recommendations. Every value of a row is text.
Json::Value listFriends(Call& call) {
    using std::to_string;
    Json::Value data;
    data["friends"] = data["kakao"] = data["recommand"] = list();
    for (const Player& other : friendsOf(call)) {
        data["friends"].append(list(other.socialId, to_string(other.id), to_string(other.level), kNever, "0", "0", kNever,
                                    kNoPhoto, other.nickname, to_string(other.exp), "0", "1", to_string(other.gender)));
    }
    return data;
}

Json::Value listNobody(Call&) { return list(); }

// [member number] -> the profile
Json::Value showProfile(Call& call) {
    const Player member = memberOf(call, call.args[0]);
    const auto friendCount = std::ssize(friendsOf(call));
    return list(std::to_string(member.id), member.socialId, member.nickname, kNoPhoto, member.value("age"),
                member.gender, member.text("diary"), member.level, timeText(call.now), friendCount, 0, friendCount, 0);
}

// [user id, member number] -> that member's home
Json::Value showHome(Call& call) {
    Player owner = memberOf(call, call.args[1]);
    Json::Value data = describeMap(call, owner, Building::Home);
    data["npc"] = clerkList(call, owner);
    if (owner.id != call.player().id) owner.gold = owner.gems = owner.hearts = 0;
    data["user"] = userList(owner);
    data["todaycnt"] = data["gbnew"] = 0;
    return data;
}

void describe(Call&, Json::Value& data) {
    for (const char* count : {"todaycnt", "gbnew", "invitecnt", "cnt", "fcnt"}) data[count] = 0;
    for (const char* key : {"friendreward", "quizguest", "quizhosthouse", "quizhostoffice"}) data[key] = list();
}

}  // namespace

Feature friendFeature() {
    return {.modes = {{"friends", listFriends},
                      {"getaddedfriends", listNobody},
                      {"getlastvisitfriends", listNobody},
                      {"getuserprofile", showProfile, Access::Session},
                      {"finit", showHome}},
            .describe = describe};
}

}  // namespace server
