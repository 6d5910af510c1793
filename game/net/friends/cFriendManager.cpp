#include "game/net/friends/cFriendManager.h"

#include <algorithm>
#include <set>
#include <tuple>

#include "game/core/Text.h"
#include "game/data/player/QmSocialUserData.h"

namespace {

constexpr const char* kNoName = "noname";

template <class List>
tFriendInfo* entryAt(const List& list, int index) {
    return index >= 0 && index < std::ssize(list) ? &*list[index] : nullptr;
}

template <class List, class Field>
auto findEntry(List& list, Field tFriendInfo::*field, const Field& value) {
    return std::ranges::find_if(list, [&](const auto& entry) { return (*entry).*field == value; });
}

template <class Field>
tFriendInfo* entryWith(const cFriendManager::FriendList& list, Field tFriendInfo::*field, const Field& value) {
    const auto found = findEntry(list, field, value);
    return found == list.end() ? nullptr : *found;
}

template <class List, class Field>
void eraseFirst(List& list, Field tFriendInfo::*field, const Field& value) {
    if (const auto found = findEntry(list, field, value); found != list.end()) list.erase(found);
}

void replaceSameSocialId(cFriendManager::FriendList& list, tFriendInfo* info) {
    std::ranges::replace_if(
        list, [info](const tFriendInfo* entry) { return entry->strSocialID == info->strSocialID; }, info);
}

tFriendInfo* recordOf(cFriendManager::FriendMap& map, const std::string& key) {
    const auto found = map.find(key);
    return found == map.end() ? nullptr : &found->second;
}

// A record with every flag down: the initial values have a friend blocked, refusing and invitable.
tFriendInfo clearedRecord() {
    tFriendInfo info;
    info.bMessageBlocked = info.bInvitable = info.bBlock = false;
    return info;
}

tFriendInfo platformRecord(const std::string& socialId, const char* photoUrl) {
    tFriendInfo info;
    info.strSocialID = socialId;
    info.strpicPath = photoUrl ? photoUrl : "";
    info.bSocialListed = true;
    return info;
}

std::string numericForm(const std::string& socialId) { return std::to_string(leadingLongLong(socialId)); }

bool isMessageable(const tFriendInfo& info) { return !info.bMessageBlocked && info.bInvitable && info.bSocialListed; }

bool tFriendInfo::*quizFlagOf(Place place) {
    if (place == Place::Home) return &tFriendInfo::bQuizHome;
    return place == Place::Salon ? &tFriendInfo::bQuizOffice : nullptr;
}

}  // namespace

cFriendManager* cFriendManager::GetInstance() {
    static cFriendManager m_cFrendMng;
    return &m_cFrendMng;
}

bool cFriendManager::isMemberNoForNPC(const std::string& memberNo) {
    return memberNo == "100" || memberNo == "101" || memberNo == "102";
}

void cFriendManager::Init() {
    m_platformFriends.clear();
    m_nSortKind = FriendSort::Last;
    m_nLevelSort = FriendSort::LevelDescending;
}

void cFriendManager::ResetFriendList() {
    for (FriendList* list : {&m_gameFriends, &m_nonGameFriends, &m_favorites, &m_recommended}) list->clear();
}

tFriendInfo* cFriendManager::AddFriend(const char* name, const std::string& memberNo) {
    tFriendInfo info = clearedRecord();
    info.strNickName = name ? name : kNoName;
    info.strSocialID = info.strMemberNo = memberNo;
    return &m_friends.try_emplace(memberNo, info).first->second;
}

void cFriendManager::AddFriend(char* socialName, const std::string& memberNo) {
    tFriendInfo info = platformRecord(memberNo, nullptr);
    info.strSocialNickName = socialName ? socialName : kNoName;
    info.strMemberNo = memberNo;
    info.bBlock = false;
    m_friends.try_emplace(memberNo, info);
}

void cFriendManager::AddNotFriend(const std::string& memberNo, const std::string& photoUrl) {
    tFriendInfo info = platformRecord(memberNo, photoUrl.c_str());
    info.szName = kNoName;
    info.wstrName.assign(info.szName.begin(), info.szName.end());
    m_nonFriends.try_emplace(memberNo, info);
}

void cFriendManager::AddFriendKAKAO(const char* nickname, const std::string& socialId, FriendRelation relation,
                                    SocialRelation socialRelation, const char* photoUrl, bool messageBlocked) {
    tFriendInfo info = platformRecord(socialId, photoUrl);
    info.strMemberNo =
        relation == FriendRelation::MessengerOnly ? std::to_string(--m_lastMessengerMemberNo) : numericForm(socialId);
    info.strSocialNickName = nickname ? nickname : "";
    info.nSocialRelation = socialRelation;
    info.nRelation = relation;
    info.bMessageBlocked = messageBlocked;
    info.bBlock = false;
    addPhotoList(info.strMemberNo, info.strpicPath);
    m_friends.try_emplace(info.strMemberNo, info);
}

void cFriendManager::AddFriendTemp(const char*, const std::string& socialId, const char* photoUrl) {
    tFriendInfo info = platformRecord(socialId, photoUrl);
    info.bMessageBlocked = info.bBlock = false;
    info.strMemberNo = numericForm(socialId);
    m_platformFriends.try_emplace(socialId, info);
}

void cFriendManager::AddNotFaFriend(tFriendInfo* info) {
    constexpr int kNoAccount = -1;
    info->nLevel = 0;
    info->nUserID = kNoAccount;
    m_nonGameFriends.push_back(info);
}

void cFriendManager::AddReqFriend(tFriendInfo info) { m_requests.push_back(std::make_unique<tFriendInfo>(info)); }

void cFriendManager::AddSearchFriend(tFriendInfo info) {
    m_searchResults.push_back(std::make_unique<tFriendInfo>(info));
}

void cFriendManager::AddRecentVisitor(tFriendInfo info) {
    m_recentVisitors.push_back(std::make_unique<tFriendInfo>(info));
}

tFriendInfo* cFriendManager::GetFaFriendInfo(int index) const { return entryAt(m_gameFriends, index); }
tFriendInfo* cFriendManager::GetNotFaFriendInfo(int index) const { return entryAt(m_nonGameFriends, index); }
tFriendInfo* cFriendManager::GetMarkFriendInfo(int index) const { return entryAt(m_favorites, index); }
tFriendInfo* cFriendManager::GetReqFriendInfo(int index) const { return entryAt(m_requests, index); }
tFriendInfo* cFriendManager::GetSearchFriendInfo(int index) const { return entryAt(m_searchResults, index); }
tFriendInfo* cFriendManager::GetNotAddFriendInfo(int index) const { return entryAt(m_notAdded, index); }
tFriendInfo* cFriendManager::GetRecommendFriendInfo(int index) const { return entryAt(m_recommended, index); }

tFriendInfo* cFriendManager::GetFriendInfoByMemberNo(const std::string& memberNo) {
    if (tFriendInfo* info = recordOf(m_friends, memberNo)) return info;
    return memberNo == m_self.strMemberNo ? &m_self : nullptr;
}

tFriendInfo* cFriendManager::GetFriendInfoByUserID(int userId) {
    for (auto& [memberNo, info] : m_friends) {
        if (info.nUserID == userId) return &info;
    }
    return nullptr;
}

tFriendInfo* cFriendManager::GetNotFriendInfoByMemberNo(const std::string& memberNo) {
    return recordOf(m_nonFriends, memberNo);
}

tFriendInfo* cFriendManager::GetNotFriendInfoByMemberNumber(const std::string& memberNo) const {
    return entryWith(m_nonGameFriends, &tFriendInfo::strMemberNo, memberNo);
}

tFriendInfo* cFriendManager::GetFaFriendInfoByUserID(int userId) const {
    return entryWith(m_gameFriends, &tFriendInfo::nUserID, userId);
}

tFriendInfo* cFriendManager::GetFaFriendInfoBySocialID(const std::string& id) const {
    return entryWith(m_gameFriends, &tFriendInfo::strMemberNo, id);
}

tFriendInfo* cFriendManager::GetNaFriendInfoBySocialID(const std::string& id) const {
    return GetNotFriendInfoByMemberNumber(id);
}

void cFriendManager::changeFriendInfo(tFriendInfo* info) { replaceSameSocialId(m_gameFriends, info); }

void cFriendManager::changeNotFriendInfo(tFriendInfo* info) { replaceSameSocialId(m_nonGameFriends, info); }

void cFriendManager::setChangeFriendInfoByMemberNo(const std::string& memberNo, const tFriendInfo* info) {
    if (tFriendInfo* record = recordOf(m_friends, memberNo)) *record = *info;
}

void cFriendManager::delFriendInfoByUserID(int userId) { eraseFirst(m_gameFriends, &tFriendInfo::nUserID, userId); }

void cFriendManager::delMarkFriendInfoByUserID(int userId) { eraseFirst(m_favorites, &tFriendInfo::nUserID, userId); }

void cFriendManager::delReqFriendInfoByMemberNumber(const std::string& memberNo) {
    eraseFirst(m_requests, &tFriendInfo::strMemberNo, memberNo);
}

void cFriendManager::DelFriendNotFaFriend() {
    std::erase_if(m_nonGameFriends,
                  [](const tFriendInfo* info) { return info->nRelation == FriendRelation::GameFriend; });
}

void cFriendManager::setQuizInfo(int userId, Place place) {
    const auto isAnswered = quizFlagOf(place);
    for (tFriendInfo* info : m_gameFriends) {
        if (isAnswered && info->nUserID == userId) info->*isAnswered = true;
    }
}

bool cFriendManager::getQuizInfo(int userId, Place place) const {
    const auto isAnswered = quizFlagOf(place);
    const tFriendInfo* info = GetFaFriendInfoByUserID(userId);
    return isAnswered && info && !(info->*isAnswered);
}

cFriendManager::FriendList cFriendManager::GetAllFriendInfoSortedList(FriendSort sortKind) {
    FriendList list;
    std::ranges::copy_if(m_recommended, std::back_inserter(list),
                         [](const tFriendInfo* info) { return info->nRelation == FriendRelation::Recommended; });
    const std::size_t fixedCount = list.size() + 1;
    list.insert(list.end(), m_gameFriends.begin(), m_gameFriends.end());
    const auto sortRest = [&](auto goesFirst) {
        if (list.size() > fixedCount) std::stable_sort(list.begin() + fixedCount, list.end(), goesFirst);
    };

    // No kind re-applies the last one chosen as the player left it, its level order included: the list is rebuilt
    // on every tab and reply, and the order inside a grouping must not turn round with it.
    if (sortKind != FriendSort::Last) m_nSortKind = sortKind;
    // A grouping keeps the level order in force inside each group; any other kind is a level order itself.
    const Comparator grouping = groupingOf(m_nSortKind);
    const bool isAscending = (grouping ? m_nLevelSort : m_nSortKind) == FriendSort::LevelAscending;
    m_nLevelSort = isAscending ? FriendSort::LevelAscending : FriendSort::LevelDescending;
    sortRest(isAscending ? sortBylevelAscending : sortBylevelDescending);
    if (grouping) sortRest(grouping);
    sortRest(sortByNew);
    return list;
}

cFriendManager::Comparator cFriendManager::groupingOf(FriendSort sortKind) {
    switch (sortKind) {
        case FriendSort::Heart: return sortByHeart;
        case FriendSort::Care: return sortByCare;
        case FriendSort::Mutual: return sortByEachOrder;
        default: return nullptr;
    }
}

tFriendInfo* cFriendManager::GetAllFriendInfoSorted(int index) {
    return entryAt(GetAllFriendInfoSortedList(FriendSort::Last), index);
}

int cFriendManager::GetAllFriendIndexSorted(const std::string& memberNo) {
    const FriendList list = GetAllFriendInfoSortedList(FriendSort::Last);
    const auto found = findEntry(list, &tFriendInfo::strMemberNo, memberNo);
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

void cFriendManager::SortNotFaFriendList() {
    std::ranges::stable_sort(m_nonGameFriends, std::greater(), [](const tFriendInfo* info) {
        const bool canBeWrittenTo = isMessageable(*info);
        return std::pair(canBeWrittenTo && info->nRelation == FriendRelation::MessengerPlayer,
                         canBeWrittenTo && info->nRelation == FriendRelation::MessengerOnly);
    });
    std::set<std::string> placed;
    std::erase_if(m_nonGameFriends, [&](const tFriendInfo* info) { return !placed.insert(info->strSocialID).second; });
}

void cFriendManager::SortNotAddFriendList() { std::ranges::sort(m_notAdded, FriendListSortCompare); }

bool FriendListSortCompare(const tFriendInfo* a, const tFriendInfo* b) {
    if (!a || !b) return a != nullptr;
    const auto rank = [](const tFriendInfo& info) {
        return std::tuple(info.nRelation, isMessageable(info) && !info.bBlock, info.nLevel);
    };
    return rank(*a) > rank(*b);
}

bool cFriendManager::sortByEachOrder(const tFriendInfo* a, const tFriendInfo* b) {
    return a->nBycrossFriend == 1 && b->nBycrossFriend != 1;
}

// Friends never visited have an empty text or "0", and every date begins with a higher digit.
bool cFriendManager::sortByNew(const tFriendInfo* a, const tFriendInfo* b) {
    return a->strLastVisit.substr(0, 1) < b->strLastVisit.substr(0, 1);
}

void cFriendManager::addPhotoList(const std::string& memberNo, std::string url) {
    constexpr std::string_view kSecureScheme = "https:";
    if (const auto at = url.find(kSecureScheme); at != url.npos) url.replace(at, kSecureScheme.size(), "http:");
    if (memberNo.empty() || url.empty()) return;
    const auto known = std::ranges::find(m_photos, leadingLongLong(memberNo),
                                         [](const Social_Photo_Url& photo) { return leadingLongLong(photo.memberNo); });
    if (known == m_photos.end()) {
        m_photos.push_back({memberNo, url});
    } else {
        known->url = url;
    }
}

std::string cFriendManager::GetPicturePath(const std::string& memberNo) const {
    const auto found = std::ranges::find(m_photos, memberNo, &Social_Photo_Url::memberNo);
    return found == m_photos.end() ? "" : found->url;
}

const char* cFriendManager::getPicturePath(const std::string& socialId) const {
    for (const FriendMap* map : {&m_friends, &m_nonFriends}) {
        for (const auto& [memberNo, info] : *map) {
            if (info.strSocialID == socialId) return info.strpicPath.c_str();
        }
    }
    return nullptr;
}

void cFriendManager::markFriendRewardTaken(int number) {
    if (number >= 1 && number <= kFriendRewardCount) m_friendRewardTaken[number - 1] = true;
}

bool cFriendManager::isFriendRewardTaken(int number) const {
    return number >= 1 && number <= kFriendRewardCount && m_friendRewardTaken[number - 1];
}

int cFriendManager::RestAddFcnt() const { return std::max(kMaxFriends - m_nFaFriendCount, 0); }

void cFriendManager::AuthFriendInfo() {
    m_strMemberNoList = QmSocialUserData::sharedQmSocialUserData()->getSocialID();
    for (const auto& [socialId, info] : m_platformFriends) m_strMemberNoList += "," + info.strSocialID;
}
