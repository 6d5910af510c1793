/*
 * Shows the verdict on a quiz answer with its hearts and gold, and claims the reward when OK is
 * tapped. The constructor copies what it needs, the host's user id and the player's level
 * included, so the host record is not used later. Loading the layout runs createControl, which
 * supplies the background that carries the labels. The amounts shown are looked up here, while the
 * request sends the answer and the verdict, not the amounts.
 */
#include "game/screens/social/PopupInteriorQuizResult.h"

#include <array>

#include "game/data/level/LevelRewardManager.h"
#include "game/data/player/QmSocialUserData.h"
#include "game/data/player/ZamGameData.h"
#include "game/net/friends/tFriendInfo.h"
#include "game/net/requests/ZamSendDataQuiz.h"

namespace {

constexpr std::array<const char*, 5> kRightAnswers{"正確的答案是 '這是蝦米'。", "正確的答案是 '差強人意'。",
                                                   "正確的答案是 '勉強可以'。", "正確的答案是 '還不錯喔！'。",
                                                   "正確的答案是 '太棒了！'。"};

constexpr TextStyle kVerdictText{13, kWhite};
constexpr TextStyle kAmountText{12, color::kYellow};
constexpr Point kRightPosition{124.5f, 118};
constexpr Point kWrongPosition{124.5f, 125};
constexpr Point kAnswerPosition{124.5f, 110.5f};
constexpr Point kHeartsPosition{99.5f, 91.5f};
constexpr Point kGoldPosition{146, 91.5f};

}  // namespace

// The tier is an index from 0: tier 2 names '勉強可以', while -1 and 5 lie outside the five lines and
// get the general text.
std::string PopupInteriorQuizResult::rightAnswerText(int tier) {
    return tier >= 0 && tier < std::ssize(kRightAnswers) ? kRightAnswers[tier] : "答錯了！";
}

std::pair<int, int> PopupInteriorQuizResult::rewardOf(bool correct, int level) {
    const LevelRewardData* row = LevelRewardManager::getInstance()->getCurrentLevelData(level);
    if (!row) return {0, 0};
    return correct ? std::pair{row->interior_quiz_success_heart, row->interior_quiz_success_gold}
                   : std::pair{row->interior_quiz_fail_heart, row->interior_quiz_fail_gold};
}

// A null host is stored as user id 0, and that 0 then goes into the reward request and
// m_quizReward.
PopupInteriorQuizResult::PopupInteriorQuizResult(bool correct, int tier, int answer, const tFriendInfo* host)
    : m_correct(correct),
      m_tier(tier),
      m_answer(answer),
      m_level(ZamGameData::sharedData()->getM_level()),
      m_hostUserId(host ? host->nUserID : 0) {
    takePanelTouches();
    loadCentered("UI_Resources/Xml/interior_quiz_popup.xml");
    // The labels hang on "sp_bg"; a layout without it leaves the popup without texts.
    if (!m_background) return;
    // One line stands at 118, two lines at 125 and 110.5. The middle of the two is 117.75, so both
    // verdicts sit at about the same height.
    if (m_correct) {
        addLabel(m_background, "答對了！", kVerdictText, kRightPosition);
    } else {
        addLabel(m_background, "可惜！", kVerdictText, kWrongPosition);
        addLabel(m_background, rightAnswerText(m_tier), kVerdictText, kAnswerPosition);
    }
    const auto [hearts, gold] = rewardOf(m_correct, m_level);
    addLabel(m_background, IntToStr(hearts), kAmountText, kHeartsPosition);
    addLabel(m_background, IntToStr(gold), kAmountText, kGoldPosition);
}

void PopupInteriorQuizResult::createControl(UIResource* resource) {
    if (resource->id == "sp_bg") m_background = addSprite(*resource);
    if (resource->id == "btn_ok")
        m_ok = addButton(*resource, "確認", {12, color::kCaramel}, &PopupInteriorQuizResult::onBtnOk);
}

void PopupInteriorQuizResult::onBtnOk() {
    ZamSendDataQuiz::callGetQuizReward(m_answer, m_correct, m_hostUserId);
    QmSocialUserData::sharedQmSocialUserData()->addQuizCount(ZamGameData::sharedData()->m_place);
    ZamGameData::sharedData()->m_quizReward = m_hostUserId;
    BackToGamePlay();
}

// Polling stops before the screen is left, so OK cannot be taken twice. The state is set to
// Visiting outright, not to a remembered one.
void PopupInteriorQuizResult::BackToGamePlay() {
    stopPolling();
    leaveScreen();
    playEffect(Sound::Close);
    ZamUtility::setGamePopupState(GAME_POPUP_STATE::Visiting);
}
