// Every friend the game knows about, their photo URLs, the last profile fetched and the open guest-book page.
// The reply handlers and the platform bridge fill it; the friend screens read it. Main thread only.
// Lookups and indexed reads give null when there is nothing.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/data/player/Place.h"
#include "game/net/friends/tFriendInfo.h"

// The orders of the friend list. Last repeats the one chosen before.
enum class FriendSort { Last, LevelDescending, LevelAscending, Heart, Care, Mutual };

class cFriendManager {
public:
    using FriendMap = std::map<std::string, tFriendInfo>;
    using FriendList = std::vector<tFriendInfo*>;  // refers to records of the maps
    using OwnedFriends = std::vector<std::unique_ptr<tFriendInfo>>;

    static constexpr int kMaxFriends = 20;
    static constexpr int kFriendRewardCount = 6;
    // The built-in friend that stands in for one whom the list lacks.
    static constexpr const char* kDefaultNpcMemberNo = "101";

    static cFriendManager* GetInstance();
    static bool isMemberNoForNPC(const std::string& memberNo);

    // Forgets the platform's login list and the sort order.
    void Init();
    // Empties the game-friend, non-game, favourite and recommended lists. The maps keep their records.
    void ResetFriendList();

    // Record creators. A key that its map already holds keeps the earlier record.
    tFriendInfo* AddFriend(const char* name, const std::string& memberNo);
    // For a friend known only by the name on the messenger platform.
    void AddFriend(char* socialName, const std::string& memberNo);
    void AddNotFriend(const std::string& memberNo, const std::string& photoUrl);
    void AddFriendKAKAO(const char* nickname, const std::string& socialId, FriendRelation relation,
                        SocialRelation socialRelation, const char* photoUrl, bool messageBlocked);
    void AddFriendTemp(const char* nickname, const std::string& socialId, const char* photoUrl);

    void AddFaFriend(tFriendInfo* info) { m_gameFriends.push_back(info); }
    void AddNotFaFriend(tFriendInfo* info);
    void AddMarkFriend(tFriendInfo* info) { m_favorites.push_back(info); }
    void NotAddFriendList(tFriendInfo* info) { m_notAdded.push_back(info); }
    void RecommendFriendList(tFriendInfo* info) { m_recommended.push_back(info); }
    void AddReqFriend(tFriendInfo info);
    void AddSearchFriend(tFriendInfo info);
    void AddRecentVisitor(tFriendInfo info);

    void ClearFriendReqFriend() { m_requests.clear(); }
    void ClearFriendSearchFaFriend() { m_searchResults.clear(); }
    void ClearNotAddFriendList() { m_notAdded.clear(); }
    void ClearRecentVisitorList() { m_recentVisitors.clear(); }

    FriendMap& friendMap() { return m_friends; }
    const FriendMap& platformFriends() const { return m_platformFriends; }
    const FriendList& gameFriends() const { return m_gameFriends; }
    const FriendList& nonGameFriends() const { return m_nonGameFriends; }
    const FriendList& favorites() const { return m_favorites; }
    const FriendList& notAdded() const { return m_notAdded; }
    const FriendList& recommended() const { return m_recommended; }
    const OwnedFriends& requests() const { return m_requests; }
    const OwnedFriends& searchResults() const { return m_searchResults; }
    const OwnedFriends& recentVisitors() const { return m_recentVisitors; }

    int GetFaFriendCount() const { return static_cast<int>(m_gameFriends.size()); }
    int GetReqFaFriendCount() const { return static_cast<int>(m_requests.size()); }
    tFriendInfo* GetFaFriendInfo(int index) const;
    tFriendInfo* GetNotFaFriendInfo(int index) const;
    tFriendInfo* GetMarkFriendInfo(int index) const;
    tFriendInfo* GetReqFriendInfo(int index) const;
    tFriendInfo* GetSearchFriendInfo(int index) const;
    tFriendInfo* GetNotAddFriendInfo(int index) const;
    tFriendInfo* GetRecommendFriendInfo(int index) const;

    // An empty member number gives the player's own, empty record.
    tFriendInfo* GetFriendInfoByMemberNo(const std::string& memberNo);
    tFriendInfo* GetFriendInfoByUserID(int userId);
    // From the non-friend map, and from the non-game list.
    tFriendInfo* GetNotFriendInfoByMemberNo(const std::string& memberNo);
    tFriendInfo* GetNotFriendInfoByMemberNumber(const std::string& memberNo) const;
    // From the game-friend list (Fa) and the non-game list (Na). The social id is matched with the member number.
    tFriendInfo* GetFaFriendInfoByUserID(int userId) const;
    tFriendInfo* GetFaFriendInfoBySocialID(const std::string& id) const;
    tFriendInfo* GetNaFriendInfoBySocialID(const std::string& id) const;

    void changeFriendInfo(tFriendInfo* info);
    void changeNotFriendInfo(tFriendInfo* info);
    void setChangeFriendInfoByMemberNo(const std::string& memberNo, const tFriendInfo* info);
    void delFriendInfoByUserID(int userId);
    void delMarkFriendInfoByUserID(int userId);
    void delReqFriendInfoByMemberNumber(const std::string& memberNo);
    void DelFriendNotFaFriend();

    // getQuizInfo is true while the quiz of that place is unanswered.
    void setQuizInfo(int userId, Place place);
    bool getQuizInfo(int userId, Place place) const;

    // The recommended players, the first game friend, and then the other game friends in the order asked for.
    FriendList GetAllFriendInfoSortedList(FriendSort sortKind);
    tFriendInfo* GetAllFriendInfoSorted(int index);
    int GetAllFriendIndexSorted(const std::string& memberNo);
    void SortNotFaFriendList();
    void SortNotAddFriendList();

    static bool sortBylevelDescending(const tFriendInfo* a, const tFriendInfo* b) { return a->nLevel > b->nLevel; }
    static bool sortBylevelAscending(const tFriendInfo* a, const tFriendInfo* b) { return a->nLevel < b->nLevel; }
    static bool sortByHeart(const tFriendInfo* a, const tFriendInfo* b) { return a->bHeart && !b->bHeart; }
    static bool sortByCare(const tFriendInfo* a, const tFriendInfo* b) { return a->bCare && !b->bCare; }
    static bool sortByEachOrder(const tFriendInfo* a, const tFriendInfo* b);
    static bool sortByNew(const tFriendInfo* a, const tFriendInfo* b);

    void addPhotoList(const std::string& memberNo, std::string url);
    void delAllPhotoList() { m_photos.clear(); }
    // From the photo list; "" when there is none.
    std::string GetPicturePath(const std::string& memberNo) const;
    // From the records.
    const char* getPicturePath(const std::string& socialId) const;

    void AddUserProfile(tUserProfile profile) { m_profile = std::move(profile); }
    tUserProfile* GetUserProfile() { return m_profile ? &*m_profile : nullptr; }

    void addGuestBoolList(GUEST_BOOK_FILE message) { m_guestBook.push_back(std::move(message)); }
    void removeGuestBoolList() { m_guestBook.clear(); }
    std::vector<GUEST_BOOK_FILE> GetGuestBoolList() const { return m_guestBook; }

    // The rewards for the number of friends, numbered from 1. Other numbers are ignored.
    void clearFriendRewards() { m_friendRewardTaken = {}; }
    void markFriendRewardTaken(int number);
    bool isFriendRewardTaken(int number) const;

    // How many friends may still be added.
    int RestAddFcnt() const;
    // Rebuilds the member number list: the player's platform id, then those of the platform's login list.
    void AuthFriendInfo();
    const std::string& GetMemberNoList() const { return m_strMemberNoList; }

    int m_nGuestBookTotal = 0;
    int m_nInviteCount = 0;
    int m_nFaFriendCount = 0;
    FriendSort m_nSortKind = FriendSort::Last;
    FriendSort m_nLevelSort = FriendSort::LevelDescending;

private:
    using Comparator = bool (*)(const tFriendInfo*, const tFriendInfo*);

    cFriendManager() = default;
    static Comparator groupingOf(FriendSort sortKind);

    FriendMap m_friends;
    FriendMap m_nonFriends;
    FriendMap m_platformFriends;
    FriendList m_gameFriends;
    FriendList m_nonGameFriends;
    FriendList m_favorites;
    FriendList m_notAdded;
    FriendList m_recommended;
    OwnedFriends m_requests;
    OwnedFriends m_searchResults;
    OwnedFriends m_recentVisitors;
    std::string m_strMemberNoList;
    tFriendInfo m_self;
    std::optional<tUserProfile> m_profile;
    std::vector<Social_Photo_Url> m_photos;
    std::vector<GUEST_BOOK_FILE> m_guestBook;
    std::array<bool, kFriendRewardCount> m_friendRewardTaken{};
    int m_lastMessengerMemberNo = 0;  // messenger friends who do not play are numbered -1, -2, ...
};

// The order of the not-added list: by relation, then those who can be sent a message, then by level.
bool FriendListSortCompare(const tFriendInfo* a, const tFriendInfo* b);
