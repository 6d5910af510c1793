// Friends and profiles. Friendship is one-sided until the other player returns it, which built-in accounts do at once.
#include "server/features/Friends.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "server/features/Account.h"
#include "server/features/Clerks.h"
#include "server/features/Features.h"
#include "server/features/Furniture.h"

namespace server {
namespace {

// Answers the requests about friends, admirers, nicknames, invitations and profiles, and checks
// the texts that players type. A row in friendships points one way, from the player who added to
// the one who was added, so a mutual friendship between two ordinary players takes two rows.
// Built-in accounts get their part from the role column of the serverFriend table, and isFriend,
// friendsOf and admirersOf merge both sources. Handlers take the session's player from the call
// and refuse a request through require. Typed texts pass through typedText, which decodes the
// UTF-8 and judges each character beside its neighbours.
constexpr const char* kSchema = R"(
    CREATE TABLE IF NOT EXISTS friendships (player INTEGER, friend INTEGER, favorite INTEGER, PRIMARY KEY (player, friend));
    CREATE TABLE IF NOT EXISTS former_friends (player INTEGER, friend INTEGER, day TEXT, PRIMARY KEY (player, friend));
    CREATE TABLE IF NOT EXISTS invitations (player INTEGER, receiver TEXT, day TEXT, PRIMARY KEY (player, receiver, day));
    CREATE TABLE IF NOT EXISTS friend_rewards (player INTEGER, tier INTEGER, PRIMARY KEY (player, tier));
    CREATE INDEX IF NOT EXISTS friendships_by_friend ON friendships (friend);
)";

// What addFriend answers when the player deleted this same friend earlier today.
constexpr RetCode kDeletedToday{119};
// Stands for a time that never came. It is text because friendRow sends its values as text.
constexpr const char* kNever = "0";
// The key under which describe stores the time and showProfile reads it back; both must use the
// same one.
constexpr const char* kLastLogin = "last_login";
// Caps the matches of a nickname search. The list of admirers has its own cap, kMostListedPlayers.
constexpr int kMostListed = 20;

// False for an ordinary player, since find gives null for an id without a row in serverFriend. A
// built-in account has one role, so it is a friend, an admirer or a neighbour, not two of these.
bool hasRole(Call& call, int id, const char* role) {
    const Row* builtIn = call.tables.find("serverFriend", "id", id);
    return builtIn && builtIn->text("role") == role;
}

// Each row needs a column called "id", which is why the queries on friendships rename theirs with
// AS id. An id without a player is skipped, so the result can be shorter than the rows, but it
// keeps their order.
std::vector<Player> playersOf(Call& call, const std::vector<Row>& rows) {
    std::vector<Player> players;
    for (const Row& row : rows) {
        if (const auto player = Player::withId(call.db, row.integer("id"))) players.push_back(*player);
    }
    return players;
}

// Loads the player of each row in serverFriend, then drops those with another role. An account
// that is in the table but has no player yet is left out by playersOf.
std::vector<Player> builtIns(Call& call, const char* role) {
    std::vector<Player> players = playersOf(call, call.tables.rows("serverFriend"));
    std::erase_if(players, [&](const Player& player) { return !hasRole(call, player.id, role); });
    return players;
}

// Built-in friends come first and need no row in friendships; the added players follow in the
// order of their rows. A built-in account is taken out of its own list.
std::vector<Player> friendsOf(Call& call, int id) {
    std::vector<Player> friends = builtIns(call, "friend");
    std::erase_if(friends, [id](const Player& other) { return other.id == id; });
    for (const Player& other :
         playersOf(call, call.db.rows("SELECT friend AS id FROM friendships WHERE player = ? ORDER BY rowid", id))) {
        // A built-in friend can have a row too, because markFavorite inserts one to hold the mark.
        // Without this test that friend would be listed twice, and would count twice towards the
        // limit and the rewards.
        if (!hasRole(call, other.id, "friend")) friends.push_back(other);
    }
    return friends;
}

// Players who have added the player and wait to be added in turn.
constexpr const char* kWaitingAdmirers = R"(
    FROM friendships AS asking WHERE friend = ?1 AND player <> ?1
    AND NOT EXISTS (SELECT 1 FROM friendships WHERE player = ?1 AND friend = asking.player))";

// Built-in admirers ask without a row in friendships, so they are worked out here: each of them
// waits until the player adds it, and comes back if the player deletes it.
std::vector<Player> builtInAdmirersOf(Call& call, int id) {
    std::vector<Player> admirers = builtIns(call, "admirer");
    std::erase_if(admirers, [&](const Player& other) { return other.id == id || isFriend(call, id, other.id); });
    return admirers;
}

// The built-in ones, then the latest of the others in the order in which they asked.
std::vector<Player> admirersOf(Call& call, int id) {
    std::vector<Player> admirers = builtInAdmirersOf(call, id);
    // The newest rows come first so that the limit cuts off the oldest. ?1 stands several times in
    // the shared condition but is bound once, to the id, and ?2 is the limit.
    const std::string latest = std::string("SELECT player AS id") + kWaitingAdmirers + " ORDER BY rowid DESC LIMIT ?2";
    std::vector<Player> others = playersOf(call, call.db.rows(latest.c_str(), id, kMostListedPlayers));
    // Walks the rows backwards to restore the order of asking: a result of C, B, A, newest first,
    // is appended as A, B, C.
    admirers.insert(admirers.end(), others.rbegin(), others.rend());
    return admirers;
}

// Counts everyone who waits, while admirersOf stops at kMostListedPlayers. With 2 built-in
// admirers and 70 others this gives 72, though the list holds at most 52.
std::int64_t admirerCount(Call& call, int id) {
    const std::string count = std::string("SELECT COUNT(*) AS admirers") + kWaitingAdmirers;
    // A COUNT without GROUP BY yields exactly one row, even when nobody waits, so the row can be
    // read without a test.
    return std::ssize(builtInAdmirersOf(call, id)) + call.db.row(count.c_str(), id)->integer64("admirers");
}

// Looks at the friendship from the other side, hence the swapped ids. Built-in accounts have no
// rows of their own to look for, so they count as returning it.
bool returnsFriendship(Call& call, const Player& other, int id) {
    return other.isBuiltIn() || isFriend(call, other.id, id);
}

// ---- Typed texts

struct Characters {
    char32_t first, last;
};

// What shows nothing, or turns the text around it: a name could hide it to pass for another. Joiners and variation
// selectors are let through where an emoji needs them.
constexpr Characters kHidden[] = {
    {0x00AD, 0x00AD},    // soft hyphen
    {0x034F, 0x034F},    // combining grapheme joiner
    {0x061C, 0x061C},    // Arabic letter mark
    {0x115F, 0x1160},    // Hangul fillers
    {0x17B4, 0x17B5},    // Khmer inherent vowels
    {0x180B, 0x180F},    // Mongolian variation selectors and vowel separator
    {0x200B, 0x200F},    // zero-width space and joiners, direction marks
    {0x2028, 0x202E},    // line and paragraph separators, direction embeddings and overrides
    {0x2060, 0x206F},    // word joiner, invisible operators, direction isolates
    {0x2800, 0x2800},    // blank Braille pattern
    {0x3164, 0x3164},    // Hangul filler
    {0xFE00, 0xFE0F},    // variation selectors
    {0xFEFF, 0xFEFF},    // zero-width no-break space
    {0xFFA0, 0xFFA0},    // halfwidth Hangul filler
    {0xFFF0, 0xFFFB},    // interlinear annotations
    {0x1BCA0, 0x1BCA3},  // shorthand format controls
    {0x1D173, 0x1D17A},  // musical format controls
    {0xE0000, 0xE0FFF},  // tags and more variation selectors
};
// Also lies within kHidden, so isShown has to decide about it before it looks there.
constexpr char32_t kZeroWidthJoiner = 0x200D;
// Wide blocks rather than an exact list of emoji. They only decide whether a joiner or a variation
// selector may stand beside a character. The blank Braille pattern 0x2800 falls within 0x2190 to
// 0x2BFF, yet is still refused, because kHidden is what judges the character itself.
constexpr Characters kEmoji[] = {{0x00A9, 0x00A9}, {0x00AE, 0x00AE}, {0x203C, 0x203C},  {0x2049, 0x2049},
                                 {0x2122, 0x2122}, {0x2139, 0x2139}, {0x2190, 0x2BFF},  {0x3030, 0x3030},
                                 {0x303D, 0x303D}, {0x3297, 0x3299}, {0x1F000, 0x1FAFF}};
// The two that ask for the text or the emoji form of the character before them. The rest of 0xFE00
// to 0xFE0F stays hidden wherever it stands.
constexpr Characters kVariationSelectors{0xFE0E, 0xFE0F};
// Spaces are allowed within a text and refused only at the ends of a name, so they are kept apart
// from kHidden.
constexpr char32_t kSpaces[] = {0x0020, 0x00A0, 0x1680, 0x2000, 0x2001, 0x2002, 0x2003, 0x2004, 0x2005,
                                0x2006, 0x2007, 0x2008, 0x2009, 0x200A, 0x202F, 0x205F, 0x3000};

// Both ends belong to the range, so a single character is written as a range with equal ends.
bool isIn(char32_t character, const Characters& range) { return character >= range.first && character <= range.last; }

template <std::size_t Count>
bool isInAny(char32_t character, const Characters (&ranges)[Count]) {
    return std::ranges::any_of(ranges, [character](const Characters& range) { return isIn(character, range); });
}

bool isEmoji(char32_t character) { return isInAny(character, kEmoji); }

bool isSpace(char32_t character) { return std::ranges::count(kSpaces, character) > 0; }

// Control characters stop or steer whatever shows the text.
bool isShown(char32_t character, char32_t before, char32_t after) {
    constexpr Characters kControls[] = {{0x0000, 0x001F}, {0x007F, 0x009F}};
    if (isInAny(character, kControls)) return false;
    // A heart on fire is 2764 FE0F 200D 1F525. The selector passes because 2764 is an emoji, and
    // the joiner passes because a selector stands before it and an emoji after it. Between two
    // letters the same joiner is refused.
    if (character == kZeroWidthJoiner) return (isEmoji(before) || isIn(before, kVariationSelectors)) && isEmoji(after);
    if (isIn(character, kVariationSelectors)) return isEmoji(before);
    return !isInAny(character, kHidden);
}

// None when the text is not well-formed UTF-8: cut short, overlong, a surrogate, or past U+10FFFF; and none for the
// characters that Unicode keeps out of texts.
std::optional<std::u32string> decodeUtf8(std::string_view text) {
    std::u32string characters;
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        // The lead byte tells the length of the sequence, and 0 marks a byte that cannot lead:
        // 0x80 to 0xBF only continue a character, 0xC0 and 0xC1 could only begin overlong forms,
        // and from 0xF5 on the result would pass U+10FFFF.
        const int length = lead < 0x80 ? 1 : lead < 0xC2 ? 0 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : lead < 0xF5 ? 4 : 0;
        // Must come before the continuation bytes are read, or a text cut off in the middle of a
        // character would be read past its end.
        if (length == 0 || at + length > text.size()) return std::nullopt;
        // The shift keeps the payload bits of the lead byte: 0x1F for two bytes, 0x0F for three,
        // 0x07 for four. The euro sign E2 82 AC starts as 0x2, becomes 0x82 with the second byte
        // and 0x20AC with the third.
        char32_t character = length == 1 ? lead : lead & (0x7F >> length);
        for (int next = 1; next < length; ++next) {
            const auto continuation = static_cast<unsigned char>(text[at + next]);
            if ((continuation & 0xC0) != 0x80) return std::nullopt;
            character = character << 6 | (continuation & 0x3F);
        }
        // Indexed by length: the smallest character that needs that many bytes. E0 80 80 decodes
        // to 0, which is below 0x800, so it is refused as overlong.
        constexpr char32_t kShortest[] = {0, 0, 0x80, 0x800, 0x10000};
        const bool isSurrogate = character >= 0xD800 && character <= 0xDFFF;
        // The mask catches the last two characters of each plane, such as U+FFFE and U+1FFFF,
        // whatever the plane.
        const bool isNonCharacter = (character >= 0xFDD0 && character <= 0xFDEF) || (character & 0xFFFE) == 0xFFFE;
        if (character < kShortest[length] || character > 0x10FFFF || isSurrogate || isNonCharacter) return std::nullopt;
        characters.push_back(character);
        at += length;
    }
    return characters;
}

// ---- Friends

Json::Value friendRow(Call& call, const Player& other) {
    using std::to_string;
    // The row is seen from the session's player: the times, the favourite mark and the returned
    // friendship are all between that player and the other one. The position of each value is its
    // meaning, so a new value must not shift the others.
    const int id = call.player().id;
    const auto timeOrNever = [](std::time_t time) { return time == 0 ? kNever : timeText(time); };
    // Absent for a built-in friend that was never marked, in which case the favourite mark falls
    // back to "0".
    const auto friendship = call.db.row("SELECT * FROM friendships WHERE player = ? AND friend = ?", id, other.id);
    return list(call.memberNo(other), to_string(other.id), to_string(other.level),
                timeOrNever(lastVisit(call, id, other.id)), "0", friendship ? friendship->text("favorite") : "0",
                timeOrNever(lastCare(call, id, other.id)), photoOf(call, other), other.nickname, to_string(other.exp),
                "0", to_string(returnsFriendship(call, other, id)), to_string(other.gender));
}

Json::Value introduce(Call& call, const Player& other) {
    return list(call.memberNo(other), other.id, other.nickname, photoOf(call, other), other.level);
}

// Rows of earlier days stay in the table. Selecting by day is what starts the count afresh each
// day, without any clearing.
std::vector<Row> invitationsToday(Call& call) {
    return call.db.rows("SELECT * FROM invitations WHERE player = ? AND day = ?", call.player().id, call.today());
}

// [user id] -> the friends, today's invitations and the recommendations. Every value of a row is text.
Json::Value listFriends(Call& call) {
    const int id = call.player().id;
    Json::Value data;
    // Set up front, so that a player without friends or invitations still gets empty lists instead
    // of missing members.
    data["friends"] = data["kakao"] = data["recommand"] = list();
    for (const Player& other : friendsOf(call, id)) data["friends"].append(friendRow(call, other));
    for (const Row& sent : invitationsToday(call))
        data["kakao"].append(list(sent.text("receiver"), sent.text("day"), "1"));
    for (const Player& other : builtIns(call, "neighbour")) {
        // A neighbour who has been added already appears among the friends.
        if (isFriend(call, id, other.id)) continue;
        data["recommand"].append(list(call.memberNo(other), std::to_string(other.id), std::to_string(other.level),
                                      photoOf(call, other), other.nickname));
    }
    return data;
}

// [user id] -> [member number, user id, nickname, photo, level] for each
Json::Value listAdmirers(Call& call) {
    Json::Value rows = list();
    for (const Player& other : admirersOf(call, call.player().id)) rows.append(introduce(call, other));
    return rows;
}

// [user id, part of a nickname] -> [member number, photo, level, gender, nickname] for each. Nothing is part of
// every nickname, so it finds nobody rather than everybody.
Json::Value findByNickname(Call& call) {
    constexpr std::size_t kLongestSearch = 64;
    // typedText lets an empty text through, so the test for one has to follow here.
    const std::string search = typedText(call.args[1], kLongestSearch);
    Json::Value rows = list();
    if (search.empty()) return rows;
    for (const Player& other : playersOf(
             call, call.db.rows("SELECT id FROM players WHERE instr(nickname, ?) > 0 LIMIT ?", search, kMostListed)))
        rows.append(list(call.memberNo(other), photoOf(call, other), other.level, other.gender, other.nickname));
    return rows;
}

// [user id, member number] -> [member number, user id, nickname, photo, level]
Json::Value addFriend(Call& call) {
    const int id = call.player().id;
    // Takes a member number, whereas deleteFriend and markFavorite take the user id. The reply of
    // introduce carries both.
    const Player other = call.member(call.args[1]);
    require(other.id != id, RetCode::NotAllowed);
    // Also refuses built-in friends, who are friends without a row. For the others it keeps the
    // INSERT below from meeting the primary key.
    require(!isFriend(call, id, other.id), RetCode::AlreadyDone);
    require(!call.db.row("SELECT 1 FROM former_friends WHERE player = ? AND friend = ? AND day = ?", id, other.id,
                         call.today()),
            kDeletedToday);
    // Built-in friends count towards the limit as well. With a limit of 50 and 49 friends one more
    // can be added; at 50 it is refused.
    require(std::ssize(friendsOf(call, id)) < call.tables.number("friend_limit"), RetCode::TooManyFriends);
    call.db.run("INSERT INTO friendships VALUES (?, ?, 0)", id, other.id);
    return introduce(call, other);
}

// [user id, the friend's]
Json::Value deleteFriend(Call& call) {
    const int id = call.player().id, other = call.args[1].integer();
    // A built-in friend comes from the table and not from a row, so deleting a row could not
    // remove it.
    require(!hasRole(call, other, "friend"), RetCode::NotAllowed);
    require(call.db.run("DELETE FROM friendships WHERE player = ? AND friend = ?", id, other) > 0, RetCode::NotFound);
    // The key is the pair of players, so REPLACE keeps only the latest day of deletion. addFriend
    // compares it with today, and from the next day on the pair can be friends again.
    call.db.run("REPLACE INTO former_friends VALUES (?, ?, ?)", id, other, call.today());
    return list();
}

// [user id, the friend's]
Json::Value markFavorite(Call& call) {
    const int id = call.player().id, other = call.args[1].integer();
    require(isFriend(call, id, other), RetCode::NotFound);
    // An added friend has a row, which is updated; a built-in friend has none until this insert
    // makes one. friendsOf expects such rows and skips them.
    call.db.run("INSERT INTO friendships VALUES (?, ?, 1) ON CONFLICT DO UPDATE SET favorite = 1", id, other);
    return list();
}

// [user id, tier] -> [tier]
Json::Value claimFriendReward(Call& call) {
    Player& player = call.player();
    const std::vector<int> gems = call.tables.rule("friend_reward_cash");
    // Tiers count from 1 and end at the size of the reward list, which keeps the index tier - 1
    // below within the list.
    const int tier = call.args[1].integer(1, static_cast<int>(gems.size()));
    // With a step of 5, tier 2 needs 10 friends, built-in ones included. Tiers are independent: a
    // higher one can be claimed before a lower one.
    require(std::ssize(friendsOf(call, player.id)) >= tier * call.tables.number("friend_reward_step"),
            RetCode::NotAllowed);
    // A tier that was claimed before leaves the table unchanged, so run reports 0 and the gems
    // below are not paid again.
    require(call.db.run("INSERT OR IGNORE INTO friend_rewards VALUES (?, ?)", player.id, tier) > 0,
            RetCode::AlreadyDone);
    player.gems += gems[tier - 1];
    return list(tier);
}

// [user id, the negated messenger id] -> [kind of reward, material, amount]. Each receiver pays once a day.
Json::Value recordInvitation(Call& call) {
    constexpr int kGoldReward = 4;
    require(std::ssize(invitationsToday(call)) < call.tables.number("invite_count"), RetCode::NotAllowed);
    // The number is parsed and written out again, so the stored receiver has one spelling. The
    // primary key includes the day, hence the same receiver counts again tomorrow.
    require(call.db.run("INSERT OR IGNORE INTO invitations VALUES (?, ?, ?)", call.player().id,
                        std::to_string(call.args[1].integer64()), call.today()) > 0,
            RetCode::AlreadyDone);
    const int gold = call.tables.number("invite_gold");
    call.player().gold += gold;
    return list(kGoldReward, 0, gold);
}

// [member number] -> the profile
Json::Value showProfile(Call& call) {
    const Player member = call.member(call.args[0]);
    const std::vector<Player> friends = friendsOf(call, member.id);
    // A subset of the friends listed above: built-in ones always count, added ones only if they
    // have added the member too.
    const auto mutual =
        std::ranges::count_if(friends, [&](const Player& other) { return returnsFriendship(call, other, member.id); });
    return list(std::to_string(member.id), call.memberNo(member), member.nickname, photoOf(call, member),
                member.value("age"), member.gender, member.text("diary"), member.level,
                timeText(member.value(kLastLogin, call.now)), std::ssize(friends), admirerCount(call, member.id),
                mutual, visitorsToday(call, member.id));
}

// [user id, age, gender, diary, level]
Json::Value saveProfile(Call& call) {
    constexpr int kOldestAge = 99;
    constexpr std::size_t kLongestDiary = 256;
    // Changes the session's player only. The level that comes as the last argument is not read.
    Player& player = call.player();
    player.setValue("age", call.args[1].integer(0, kOldestAge));
    player.gender = call.args[2].integer(0, 1);
    player.setText("diary", typedText(call.args[3], kLongestDiary));
    return list();
}

// Shared by describe and showHome, so both replies carry the same two members. They concern the
// session's player, even while the home of somebody else is shown.
void describeCallers(Call& call, Json::Value& data) {
    data["todaycnt"] = visitorsToday(call, call.player().id);
    data["gbnew"] = hasUnreadMessages(call.player()) ? 1 : 0;
}

// [user id, member number] -> that member's home
Json::Value showHome(Call& call) {
    Player owner = call.member(call.args[1]);
    // Comes before clerkList because, for a built-in owner, describeMap first puts the clerks to
    // work.
    Json::Value data = describeMap(call, owner, Building::Home);
    data["npc"] = clerkList(call, owner);
    // Keeps the balances of another player out of the reply. The owner is a local object here, and
    // this has to happen before userList reads it.
    if (owner.id != call.player().id) owner.gold = owner.gems = owner.hearts = 0;
    data["user"] = userList(owner);
    describeCallers(call, data);
    return data;
}

void describe(Call& call, Json::Value& data) {
    call.player().setValue(kLastLogin, call.now);
    describeCallers(call, data);
    data["invitecnt"] = std::ssize(invitationsToday(call));
    data["friendreward"] = list();
    for (const Row& claimed : call.db.rows("SELECT * FROM friend_rewards WHERE player = ?", call.player().id))
        data["friendreward"].append(claimed.integer("tier"));
}

}  // namespace

// Nothing puts a slash between the folder and the picture, so the photo column must begin with
// one.
std::string photoOf(Call& call, const Player& player) {
    // The baked pictures of the content server's own folder are served under this one.
    constexpr const char* kServedFolder = "/patch_new";
    const Row* builtIn = call.tables.find("serverFriend", "id", player.id);
    const std::string picture = builtIn ? builtIn->text("photo") : std::string();
    return picture.empty() ? std::string() : call.contentAddress + kServedFolder + picture;
}

// Not symmetric: it asks whether playerId has the other as a friend. For the opposite question
// swap the ids, as returnsFriendship does.
bool isFriend(Call& call, int playerId, int otherId) {
    return hasRole(call, otherId, "friend") ||
           call.db.row("SELECT 1 FROM friendships WHERE player = ? AND friend = ?", playerId, otherId);
}

Player friendNamed(Call& call, const Argument& userId) {
    Player other = call.owner(userId);
    require(other.id != call.player().id && isFriend(call, call.player().id, other.id), RetCode::NotAllowed);
    return other;
}

std::string typedText(const Argument& argument, std::size_t mostBytes) {
    // The limit counts bytes, not characters: 64 bytes hold 64 Latin letters but only 21
    // characters of three bytes each. The text is returned exactly as it came, and an empty one is
    // accepted.
    const std::string text = argument.text();
    require(text.size() <= mostBytes, RetCode::BadRequest);
    const std::optional<std::u32string> characters = decodeUtf8(text);
    require(characters.has_value(), RetCode::BadRequest);
    for (std::size_t at = 0; at < characters->size(); ++at) {
        // The ends of the text count as a null character, which is no emoji, so a joiner at the
        // start or the end is refused.
        const char32_t before = at > 0 ? (*characters)[at - 1] : U'\0';
        const char32_t after = at + 1 < characters->size() ? (*characters)[at + 1] : U'\0';
        require(isShown((*characters)[at], before, after), RetCode::BadRequest);
    }
    return text;
}

std::string typedName(const Argument& argument, std::size_t mostBytes) {
    const std::string name = typedText(argument, mostBytes);
    // typedText has already decoded the same bytes, so value() cannot fail here.
    const std::u32string characters = decodeUtf8(name).value();
    // The test for an empty name guards front() and back(). An empty name is accepted, so a caller
    // that needs one must check for itself. Spaces inside a name are allowed.
    require(characters.empty() || (!isSpace(characters.front()) && !isSpace(characters.back())), RetCode::BadRequest);
    return name;
}

// Ties the names of the requests to their handlers. The profile is the mode whose first argument
// names any member rather than the caller, and it is the one marked Access::Session.
Feature friendFeature() {
    return {.schema = kSchema,
            .modes = {{"friends", listFriends},
                      {"getaddedfriends", listAdmirers},
                      {"findnickname", findByNickname},
                      {"addfriend", addFriend},
                      {"delfriend", deleteFriend},
                      {"setfavoritefriend", markFavorite},
                      {"setfriendreward", claimFriendReward},
                      {"setinvitefriend", recordInvitation},
                      {"getuserprofile", showProfile, Access::Session},
                      {"saveuserprofile", saveProfile},
                      {"finit", showHome}},
            .describe = describe};
}

}  // namespace server
