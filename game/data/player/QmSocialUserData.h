// The player's own social identity and what belongs to it: guest book, interior quizzes, daily-quest rewards.
#pragma once

#include <array>
#include <deque>
#include <string>
#include <vector>

#include "game/core/Property.h"
#include "game/data/player/Place.h"

// A quiz that the player answered as a guest.
struct QuizDataStruct {
    int quizId;
    Place place;
};

class QmSocialUserData {
public:
    static QmSocialUserData* sharedQmSocialUserData();

    // Forgets the identity, the friends' photos and the login tokens; for logging out or changing account.
    void clearUserData();
    // Forgets the quizzes and daily-quest rewards, which the next account's replies add to rather than replace.
    void clearAccountProgress();

    void SetSocialGuestID(const std::string& socialId);
    std::string GetSocialGuestID() const;  // "A" when none is saved
    void socialUserDataPrint() const {}

    // The next of 0, 5, 10, 0 and so on.
    int getCatRestAniNum();
    // Shortens a text to about `limit` columns, a wide character taking two, and appends "...".
    static std::string cutHangle(const std::string& text, int limit);

    void addQuizData(int quizId, Place place) { m_quizzes.push_back({quizId, place}); }
    const QuizDataStruct* getQuizData(int quizId) const { return findQuiz(quizId, Place::Any); }
    const QuizDataStruct* getQuizDataHome(int quizId) const { return findQuiz(quizId, Place::Home); }
    const QuizDataStruct* getQuizDataOffice(int quizId) const { return findQuiz(quizId, Place::Salon); }
    void addQuizCount(Place place);

    // Rewards of the quizzes that the player hosts.
    void addHomeList(int reward) { m_homeRewards.push_back(reward); }
    void addOfficeList(int reward) { m_officeRewards.push_back(reward); }
    std::vector<int> getHomeRewardList() const { return m_homeRewards; }
    std::vector<int> getOfficeRewardList() const { return m_officeRewards; }
    void clearHomeQuizData() { m_homeRewards.clear(); }
    void clearOfficeQuizData() { m_officeRewards.clear(); }
    bool getQuizRewardHome() const { return !m_homeRewards.empty(); }
    bool getQuizRewardOffice() const { return !m_officeRewards.empty(); }

    // Value 0 is the daily-quest combo count, values 1 to 4 are the states of its reward steps.
    static constexpr int kDailyQuestRewardSteps = 4;
    static constexpr int kDailyQuestRewardReceived = 2;
    void setDailyQuestRewardState(int index, int value);
    int getDailyQuestRewardState(int step) const;
    int getDailyQuestComboCount() const { return m_dailyQuest.front(); }
    // Whether the reward of the step before this one was received.
    bool getPrevRewardGetState(int step) const;

    PROPERTY(bool, GuestMode, false);
    PROPERTY(std::string, SocialID, {});
    PROPERTY(int, gameID, 0);
    PROPERTY(std::string, TempSocialID, {});
    PROPERTY(std::string, SocialNickName, {});
    PROPERTY(std::string, ServerNickName, {});
    PROPERTY(std::string, SocialPicPath, {});
    PROPERTY(std::string, SocialHashedTalkId, {});
    PROPERTY(bool, SocialMessageBlocked, true);
    PROPERTY(bool, SocialExitMode, false);
    PROPERTY(bool, ServerSavePhoto, false);
    PROPERTY(std::string, ProductID, {});  // the store product being bought, and its price
    PROPERTY(std::string, ProductPay, {});
    PROPERTY(std::string, TempString, {});
    PROPERTY(std::string, DevicePushToken, {});
    PROPERTY(int, CuponBtnOnOff, 0);
    PROPERTY(int, TodayVisitor, 0);
    PROPERTY(bool, NewGuestBook, false);
    PROPERTY(int, _BabyGameCount, 0);
    PROPERTY(std::string, GuestBookMent, {});
    PROPERTY(int, GuestBookSendId, 0);
    PROPERTY(int, GuestBookKey, 0);

    int m_homeQuizCount = 0;
    int m_officeQuizCount = 0;

private:
    const QuizDataStruct* findQuiz(int quizId, Place place) const;

    std::size_t m_catRestStep = 0;
    std::vector<int> m_homeRewards;
    std::vector<int> m_officeRewards;
    std::deque<QuizDataStruct> m_quizzes;
    std::array<int, 1 + kDailyQuestRewardSteps> m_dailyQuest{};
};
