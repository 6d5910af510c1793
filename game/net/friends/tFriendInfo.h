// What the game knows about one other player, and the smaller records that the friend screens show.
#pragma once

#include <cstddef>
#include <string>

enum class FriendRelation {
    MessengerOnly = 1,
    MessengerPlayer = 2,
    GameFriend = 3,
    FormerFavorite = 4,
    RequestReceived = 5,
    SearchResult = 6,
    Recommended = 20,
};

enum class SocialRelation { None, MessengerOnly, MessengerPlayer };

// The longest photo path that a friend record keeps.
inline constexpr std::size_t kMaxPhotoPath = 1023;

struct tFriendInfo {
    // Back to the initial values.
    void init() { *this = {}; }

    std::string szName;
    std::wstring wstrName;
    std::string strSocialNickName;  // on the messenger platform
    std::string strNickName;        // in the game
    std::string strSocialID;        // equals the member number in records made from the server's lists
    std::string strMemberNo;        // the key of the friend manager's maps
    int nUserID = 0;
    int nLevel = 0;
    int nGender = 0;
    int nViral = 0;            // friendship score
    bool bClean = false;       // their shop can still be cleaned today
    bool bHeart = false;       // the visit reward can still be had today
    std::string strLastVisit;  // YYMMDDhhmmss; empty or "0" when never visited
    bool bCare = false;        // their furniture can still be cared for today
    bool bVisitToday = false;
    bool bFavorite = false;
    std::string szLastCare;  // YYMMDD
    std::string strpicPath;  // photo URL
    SocialRelation nSocialRelation = SocialRelation::None;
    FriendRelation nRelation = FriendRelation::GameFriend;
    bool bMessageBlocked = true;  // by the messenger platform
    bool bInvitable = true;       // no messenger message went to them recently
    int nExp = 0;
    bool bBlock = true;          // they refuse game messages
    int nBycrossFriend = 0;      // 1 when the friendship is mutual
    bool bSocialListed = false;  // made from the messenger platform's data
    std::string strLastMessage;
    bool bQuizHome = false;  // the interior quiz of their home was answered
    bool bQuizOffice = false;
};

struct Social_Photo_Url {
    std::string memberNo;
    std::string url;
};

// One message of a guest book.
struct GUEST_BOOK_FILE {
    std::string messageId;
    std::string writerMemberNo;
    std::string writerNickname;
    std::string writerPhotoUrl;
    std::string message;
    std::string date;
    int secret = 0;
};

struct tUserProfile {
    int userId = 0;
    int level = 0;
    std::string memberNo;
    std::string nickname;
    std::string photoUrl;
    int age = 0;
    int gender = 0;  // 1 male, 0 female
    std::string diary;
    std::string lastVisit;
    int friendCount = 0;
    int invitationCount = 0;
    int mutualFriendCount = 0;
    int visitsToday = 0;
};
