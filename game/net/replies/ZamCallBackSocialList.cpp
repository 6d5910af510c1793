// The reply to "friends", which rebuilds the friend lists.
#include "game/net/replies/ZamCallBackSocial.h"

#include "game/net/friends/cFriendManager.h"
#include "game/net/replies/ReplyActions.h"

namespace {

// The order is the layout of a row, from MemberNo at 0 to Gender at 12. Unused holds position 4;
// without it Favorite would be read from 4 instead of 5, and each later value would also be one
// off.
enum class FriendField {
    MemberNo,
    UserId,
    Level,
    LastVisit,
    Unused,  // not the friendship score: that grows during the run, and every list would set it back
    Favorite,
    LastCare,
    Photo,
    Nickname,
    Exp,
    MessageState,
    Mutual,
    Gender
};

// A list may stop early, and may hold nil where it has nothing to say.
template <class Position>
const ReplyValue* given(const ReplyValue& row, Position position) {
    // has() is asked first, so a row that stops early is not read past its end. The result points
    // into the row and must not outlive it.
    return row.has(position) && row[position].hasText() ? &row[position] : nullptr;
}

// Gives empty text for a missing or nil value, so callers can test for empty() instead of looking
// at the row again.
template <class Position>
std::string textAt(const ReplyValue& row, Position position) {
    return given(row, position) ? row[position].toText() : "";
}

// Gives the friend manager's record for this member number, to be filled in place. It counts on
// AddFriend() returning a record, since the pointer is dereferenced at once.
tFriendInfo& recordFor(const std::string& memberNo, const std::string& nickname) {
    return *friends().AddFriend(nickname.c_str(), memberNo);
}

// The numbers of a row go into the friend's record, and as text into the player record's friend dictionary.
void copyNumbers(const ReplyValue& row, tFriendInfo& info, PlistRow& entry) {
    // One line of the table below ties a row position to the field it fills and to its dictionary
    // key. A further number needs only a further line.
    struct Number {
        FriendField position;
        int tFriendInfo::*field;
        const char* key;
    };
    constexpr Number kNumbers[] = {
        {FriendField::UserId, &tFriendInfo::nUserID, "fv_user_id"},
        {FriendField::Level, &tFriendInfo::nLevel, "level"},
        {FriendField::Exp, &tFriendInfo::nExp, "exp"},
        {FriendField::Mutual, &tFriendInfo::nBycrossFriend, "bycross_friend"},
        {FriendField::Gender, &tFriendInfo::nGender, "gender"},
    };
    for (const auto& [position, field, key] : kNumbers) {
        // A value that is missing is passed over, so the field keeps its number instead of
        // dropping to 0, and no dictionary entry is written for it.
        if (!given(row, position)) continue;
        info.*field = row[position].toInt();
        if (key) entry[key] = std::to_string(info.*field);
    }
    // Only 1 makes a favourite. Another value clears the flag, while a missing one leaves it
    // alone.
    if (const ReplyValue* favorite = given(row, FriendField::Favorite)) info.bFavorite = favorite->toLong() == 1;
    if (const ReplyValue* state = given(row, FriendField::MessageState)) {
        info.bBlock = state->toLong() == 1;
        // The flag is written, not the number received: 1 gives "1", and 0 or 2 gives "0".
        entry["massge_state"] = std::to_string(info.bBlock);
    }
}

// Today is the server's whole date, not only its day of the month: a visit or care on the same day a month ago
// would otherwise withhold today's visit reward, clean and care.
void copyDates(const ReplyValue& row, tFriendInfo& info) {
    // A last visit today sets bVisitToday and closes clean and heart; an earlier one opens both.
    // Without a date the three flags stay as they were.
    if (const ReplyValue* lastVisit = given(row, FriendField::LastVisit)) {
        info.strLastVisit = lastVisit->toText().substr(0, kTimeLength);
        info.bVisitToday = isServerToday(info.strLastVisit);
        info.bClean = info.bHeart = !info.bVisitToday;
    }
    // Care has its own date, so a friend visited today can still be cared for if the last care was
    // yesterday.
    if (const ReplyValue* lastCare = given(row, FriendField::LastCare)) {
        info.szLastCare = lastCare->toText().substr(0, kDateLength);
        info.bCare = !isServerToday(info.szLastCare);
    }
}

void addGameFriend(const ReplyValue& row) {
    // A short row is still a friend: only the values it lacks stay as they were.
    const std::string memberNo = textAt(row, FriendField::MemberNo);
    // The member number is the key of both the record and the dictionary, so a row without one
    // cannot be stored.
    if (memberNo.empty()) return;
    const std::string nickname = textAt(row, FriendField::Nickname);

    tFriendInfo& info = recordFor(memberNo, nickname);
    info.strNickName = nickname;
    info.nRelation = FriendRelation::GameFriend;
    // The [] creates the dictionary entry if there is none, so the friend appears there even when
    // the row gives no numbers.
    copyNumbers(row, info, playerRecord().m_myFriends[memberNo]);
    copyDates(row, info);
    // These lookups need the user id that copyNumbers() has just set. With |= a flag can be
    // switched on here but not off.
    info.bQuizHome |= socialRecord().getQuizDataHome(info.nUserID) != nullptr;
    info.bQuizOffice |= socialRecord().getQuizDataOffice(info.nUserID) != nullptr;
    if (given(row, FriendField::Photo))
        friends().addPhotoList(memberNo, ZamCallBackSocial::photoUrlOf(row[FriendField::Photo]));
    // This has to follow copyNumbers(), which reads the favourite flag from the row.
    if (info.bFavorite) friends().AddMarkFriend(&info);
    friends().AddFaFriend(&info);
}

// Marks the player as no longer invitable and keeps the message entry. The id is sought among the
// friends first and then among the others, so both lists must be filled before this runs.
void noteMessage(const ReplyValue& row) {
    enum Field { SocialId, Time, WasSent };
    const std::string id = textAt(row, SocialId);
    tFriendInfo* info = friends().GetFaFriendInfoBySocialID(id);
    if (!info) info = friends().GetNaFriendInfoBySocialID(id);
    if (info) {
        if (given(row, Time)) info->strLastMessage = row[Time].toText().substr(0, kDateLength);
        info->bInvitable = false;
    }
    // Stored even if no record has this id, with empty text for values that the row lacks.
    playerRecord().m_kakaoFriends.push_back({id, textAt(row, Time), textAt(row, WasSent)});
}

void addRecommendation(const ReplyValue& row) {
    enum Field { MemberNo, UserId, Level, Photo, Nickname };
    const std::string memberNo = textAt(row, MemberNo);
    logLine("recommand %s %s", memberNo, textAt(row, Nickname));
    const tFriendInfo* known = friends().GetFriendInfoByMemberNo(memberNo);
    // A player already known in another relation is left alone. Otherwise a game friend who is
    // also recommended would be turned into a recommendation and lose the favourite flag.
    if (known && known->nRelation != FriendRelation::Recommended) return;

    tFriendInfo& info = recordFor(memberNo, textAt(row, Nickname));
    // A missing user id is set to 0, unlike a missing level, which keeps its old value.
    info.nUserID = given(row, UserId) ? row[UserId].toInt() : 0;
    if (given(row, Level)) info.nLevel = row[Level].toInt();
    const std::string photo = textAt(row, Photo).substr(0, kMaxPhotoPath);
    if (given(row, Photo)) info.strpicPath = photo;
    info.bFavorite = false;
    info.nRelation = FriendRelation::Recommended;
    friends().addPhotoList(memberNo, photo);
    friends().RecommendFriendList(&info);
}

}  // namespace

// Rebuilds the lists in a fixed order: game friends, then the other records, then messages, then
// recommendations. Each step looks up what the earlier ones stored.
void ZamCallBackSocial::callBackFriends(const Reply& reply) {
    if (!reply.succeeded()) return;
    const ReplyValue& data = reply.data();
    // Checked before anything is cleared, so a reply without the map leaves the present lists as
    // they are.
    if (!data.isMap()) throw MalformedReply("the friend lists are missing");

    friends().ResetFriendList();
    playerRecord().m_myFriends.clear();
    for (const ReplyValue& row : data["friends"]) addGameFriend(row);
    friends().m_nFaFriendCount = friends().GetFaFriendCount();
    // Goes through the manager's records, not the rows. It runs after addGameFriend() has set the
    // relations, so whoever is not a game friend by now goes into the other list.
    for (auto& [memberNo, info] : friends().friendMap()) {
        logLine("friend %s kind %d", memberNo, static_cast<int>(info.nRelation));
        if (info.nRelation != FriendRelation::GameFriend) friends().AddNotFaFriend(&info);
    }
    playerRecord().m_kakaoFriends.clear();
    for (const ReplyValue& row : data["kakao"]) noteMessage(row);
    // Comes last because addRecommendation() must already know the game friends in order to skip
    // them.
    for (const ReplyValue& row : data["recommand"]) addRecommendation(row);
}

// Finds the first row whose first value is the id, or returns null. The pointer leads into rows
// and is good only as long as they are.
const ReplyValue* ZamCallBackSocial::getFriendInfoFromGameDB(const ReplyValue& rows, std::int64_t id) {
    const auto found = std::ranges::find_if(rows, [id](const ReplyValue& row) { return row[0].toLong() == id; });
    return found == rows.end() ? nullptr : &*found;
}

std::string ZamCallBackSocial::photoUrlOf(const ReplyValue& value) {
    constexpr std::string_view kUploadPort = ":8160";
    std::string url = value.toText();
    // Only the first match is changed: ":8160/a.jpg" becomes ":8162/a.jpg". An address without
    // that port comes back as it was.
    if (const auto at = url.find(kUploadPort); at != url.npos) url.replace(at, kUploadPort.size(), ":8162");
    return url;
}
