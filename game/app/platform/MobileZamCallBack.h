// Receives the portal SDK's answers: moves the login on, and tells the title scene what to show.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Of the SDK's records, the fields that this edition fills.
namespace tav {

struct Response {
    int status = 0;  // 0 is success
};

struct UserProfile {
    std::string nickname;
};

struct UserInfo {
    std::int64_t memberNo = 0;
    std::string nickname;
    std::string photoPath;
};

struct UserList {
    std::vector<UserInfo> users;
};

struct XPRConnectInfo {
    bool hasNewPromotion = false;
    bool hasPromotion = false;
};

struct AchieveTotalPoint {
    int count = 0;
    int total = 0;
};

}  // namespace tav

class MobileZamCallBack {
public:
    void initializeRes(void* context, tav::Response response);
    void getUserProfileRes(void* context, const tav::UserProfile& profile);
    void getRelationsRes(void* context, const tav::UserList& list);
    void purchaseRes(void* context, tav::Response response);
    void requestPromotionRes(void* context, tav::XPRConnectInfo info);
    void getAchieveTotalPointRes(void* context, tav::AchieveTotalPoint points);
    void suspendRes(void* context, tav::Response response);
    void resumeRes(void* context, tav::Response response);
    void postRankingScoreRes(void* context, tav::Response response);

    void onLogin(const char* ticket, int length);
    void onLoginFailed();
    void beforeLogout();
    void beforeDeviceReset();
    void onMappingVeloraId();
    void onChangedNickname(const char* nickname);
    void onChangedPhoto(int kind);
    // The portal window closed, or a join ended without a key.
    void onClose();

    // Answers and events that the game has no use for.
    void requestUndeliveredProductsRes(void*) {}
    void checkUndeliveredProductsRes(void*) {}
    void requestSingleGameRewardCompletedRes(void*) {}
    void getLaunchingServerInfoMapRes(void*) {}
    void getErrorPageUrlRes(void*) {}
    void getNewMessageCountRes(void*) {}
    void getNewNoticeCountRes(void*) {}
    void getAchieveInfoListRes(void*) {}
    void getRankingInfoListRes(void*) {}
    void getRankingScoreListRes(void*) {}
    void getRankingTableRes(void*) {}
    void getUserMutualRelationRes(void*) {}
    void getFriendListPlayedGameRes(void*) {}
    void setGameUserDataRes(void*) {}
    void getGameUserDataRes(void*) {}
    void unlockAchievementRes(void*) {}
    void addUserListToRelationsRes(void*) {}
    void registerDeviceTokenRes(void*) {}
    void onChangedTodaysWord(const char*) {}
    void onChangedExpose(bool, bool, bool) {}
    void onShow() {}
};
