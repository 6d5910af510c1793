/*
 * Keeps the player's social identity, quizzes and daily quest rewards in one shared instance, made
 * on first use. clearUserData wipes the identity, the photo list and the tokens, while
 * clearAccountProgress wipes the quizzes and the quest states. Neither calls the other, so wiping
 * both kinds takes both calls.
 */
#include "game/data/player/QmSocialUserData.h"

#include <algorithm>

#include "engine/Credentials.h"
#include "game/core/ZamUtility.h"
#include "game/data/Query.h"
#include "game/net/friends/cFriendManager.h"

QmSocialUserData* QmSocialUserData::sharedQmSocialUserData() {
    static auto* const instance = new QmSocialUserData;
    return instance;
}

void QmSocialUserData::clearUserData() {
    setSocialID({});
    setSocialNickName({});
    setSocialPicPath({});
    setSocialHashedTalkId({});
    setSocialMessageBlocked(true);
    cFriendManager::GetInstance()->delAllPhotoList();
    // Each token is emptied in the settings and removed from the credentials, so that neither
    // store keeps it.
    for (const char* token : {"KAKAO_ACCESS_TOKEN", "KAKAO_REFRESH_TOKEN"}) {
        settings().setString(token, {});
        credentials().remove(token);
    }
}

void QmSocialUserData::clearAccountProgress() {
    clearHomeQuizData();
    clearOfficeQuizData();
    m_quizzes.clear();
    m_homeQuizCount = m_officeQuizCount = 0;
    m_dailyQuest = {};
}

void QmSocialUserData::SetSocialGuestID(const std::string& socialId) { ZamUtility::CreateSocialIdXml(socialId); }

std::string QmSocialUserData::GetSocialGuestID() const { return ZamUtility::getSavedSocialId("A"); }

int QmSocialUserData::getCatRestAniNum() {
    constexpr std::array kRestAnimations{0, 5, 10};
    // Starting from step 0, four calls give 0, 5, 10 and 0 again.
    return kRestAnimations[m_catRestStep++ % kRestAnimations.size()];
}

// Each character is as long as UTF-8 says, so that no cut falls inside one; a character of more than a byte takes
// two columns.
std::string QmSocialUserData::cutHangle(const std::string& text, int limit) {
    constexpr std::size_t kLongest = 255;
    constexpr int kWideColumns = 2;
    // Comparing bytes is enough here, because no character takes more columns than it has bytes.
    if (std::ssize(text) <= limit && text.size() <= kLongest) return text;

    int columns = 0;
    for (std::size_t position = 0; position < text.size();) {
        const std::size_t bytes = utf8CharLength(text, position);
        if (position + bytes > kLongest) return text.substr(0, position);
        const bool wide = bytes > 1;
        // With a limit of 5, two Korean characters fill 4 columns and a third would make 6, so the
        // cut comes after the second. The dots are not counted in the limit.
        if (wide ? columns + kWideColumns > limit : columns > limit) return text.substr(0, position) + "...";
        columns += wide ? kWideColumns : 1;
        position += bytes;
    }
    return text;
}

// Places other than Home and Salon change neither counter.
void QmSocialUserData::addQuizCount(Place place) {
    if (place == Place::Home) ++m_homeQuizCount;
    if (place == Place::Salon) ++m_officeQuizCount;
}

const QuizDataStruct* QmSocialUserData::findQuiz(int quizId, Place place) const {
    const auto found = std::ranges::find_if(m_quizzes, [&](const QuizDataStruct& quiz) {
        return quiz.quizId == quizId && matchesOrAny(quiz.place, place);
    });
    // The pointer leads into m_quizzes, so it must not be kept once that list is cleared.
    return found == m_quizzes.end() ? nullptr : &*found;
}

void QmSocialUserData::setDailyQuestRewardState(int index, int value) {
    // Index 0 is accepted too, so the array needs one slot more than there are steps; reading
    // starts at step 1.
    if (index >= 0 && index <= kDailyQuestRewardSteps) m_dailyQuest[index] = value;
}

int QmSocialUserData::getDailyQuestRewardState(int step) const {
    return step >= 1 && step <= kDailyQuestRewardSteps ? m_dailyQuest[step] : 0;
}

bool QmSocialUserData::getPrevRewardGetState(int step) const {
    if (step > kDailyQuestRewardSteps) return false;
    // Step 1 has no step before it and so passes; step 3 passes only once the reward of step 2 is
    // marked as received.
    return step == 1 || getDailyQuestRewardState(step - 1) == kDailyQuestRewardReceived;
}
