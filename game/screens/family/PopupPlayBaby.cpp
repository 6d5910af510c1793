/*
 * Sets up a swipe game for the baby's growth step and judges the player's misses. The base class
 * drives the sequence and reports to onCorrect, onWrong, onWon and onFailed; m_misses grows with
 * misses and returns to 0 on a correct motion. BackToGamePlay closes the popup and pays only for a
 * completed sequence.
 */
#include "game/screens/family/PopupPlayBaby.h"

#include "game/character/CzamCharacter.h"
#include "game/character/effect/EffectManager.h"
#include "game/data/family/BabyManager.h"
#include "game/data/family/CommManager.h"
#include "game/data/family/CommRewardManager.h"
#include "game/net/replies/ReplyActions.h"
#include "game/net/requests/ZamSendDataUser.h"
#include "game/screens/family/FamilyWidgets.h"
#include "game/ui/PopupClever.h"

namespace {

// How many misses in a row pass without a bad mark, and without losing.
struct Patience {
    int untilMark;
    int untilFailure;
};
// Both limits are passed, not just reached: the sixth miss in a row brings the first bad mark and
// the 21st loses. With circles it is the 13th and the 41st.
constexpr Patience kPatience{5, 20};
constexpr Patience kPatienceWithCircles{12, 40};

constexpr float kSecondsToStart = 30;
constexpr float kSecondsAfterWinning = 4;
constexpr int kGamesBeforeLastSticker = 4;

constexpr TextStyle kHintText = standing(12, color::kNight);
constexpr float kHintY = 15;
constexpr Point kBabyShift{-59, -34};
constexpr Point kToddlerShift{-62, -34};
constexpr Point kExpOffset{30, 0};

void payReward() {
    // A level without a reward record gets no gold or experience, but the stamp below is still
    // sent.
    if (const CommRewardData* reward = CommRewardManager::getInstance()->getItemByLevel(playerRecord().getM_level())) {
        EffectManager& effects = *EffectManager::sharedMng();
        effects.addEffectActionGold(ZamUtility::getGameLayer(), reward->reward_gold, rewardOrigin(), {}, true);
        effects.addEffectActionExp(ZamUtility::getGameLayer(), reward->reward_exp, rewardOrigin(), kExpOffset, true);
        ZamSendDataUser::callSaveActivityNew(reward->reward_gold, reward->reward_exp, 0, reward->reward_exp > 0, false);
    }
    ZamSendDataUser::callBabyStamp(StampAction::Stamp);
    // Tests for exactly this count, so the message does not come up at higher ones.
    if (socialRecord().get_BabyGameCount() == kGamesBeforeLastSticker)
        PopupClever::showMessage("已獲得全數今日能獲取的貼紙。\n明天見!");
}

}  // namespace

PopupPlayBaby::PopupPlayBaby(int sex, int furnitureKey) {
    const int step = BabyManager::instance()->getGrowthStep(furnitureKey);
    const CommData* game = CommManager::getInstance()->getItemByBabyType(step);
    // The layout is loaded last, only when the step is at least 1 and a game exists for it. If one
    // of the three fails, the constructor stops before the game begins.
    if (step < 1 || !game || !load("UI_Resources/Xml/baby_play.xml")) return;
    // m_back is set by createControl while the layout loads, so the hint and the figure can only
    // be placed after it.
    addLabel(m_back, game->hint, kHintText, {pointOf(m_back, kAnchorCenter).x, kHintY});
    // From the last growing step on, the figure stands 3 further left than a younger one.
    const Point position = pointOf(m_back, kAnchorCenter) + (step >= kLastGrowingStep ? kToddlerShift : kBabyShift);
    m_figure = addFigure(this, babyFigure(sex, step, game->ani_ready), position, kBabyFigureScale, 1);
    setPositionCenter();
    begin(game->type, game->ani_ok, kSecondsToStart);
}

void PopupPlayBaby::createControl(UIResource* resource) {
    const std::string& id = resource->id;
    if (id == "back") m_back = addSprite(*resource);
    if (id == "babyback" || id == "bg_img") addSprite(*resource);
    if (id == "sp_success") m_success = hidden(addSprite(*resource));
    if (id == "sp_fail") m_failure = hidden(addSprite(*resource));
    SwipeGame::createControl(resource);
}

void PopupPlayBaby::onWrong(MotionDir motion) {
    // Only true misses count, but the limits below are tested on every wrong motion. Once past the
    // first limit, a wrong motion that is no miss still brings a bad mark.
    if (sequence().isMiss(motion)) ++m_misses;
    const Patience& patience = sequence().pattern() == SwipePattern::Circle ? kPatienceWithCircles : kPatience;
    if (m_misses > patience.untilMark) popBadMark();
    if (m_misses > patience.untilFailure) setFail();
}

void PopupPlayBaby::onWon() {
    finish(kSecondsAfterWinning);
    // The figure makes way for the success picture, which stays up for the four seconds before the
    // popup closes.
    discard(m_figure);
    setShown(m_success, true);
    playEffect(Sound::PlaySuccess);
}

void PopupPlayBaby::onFailed() {
    setShown(m_failure, true);
    playEffect(Sound::PlayFail);
}

void PopupPlayBaby::BackToGamePlay() {
    playEffect(Sound::Close);
    closeTo(GAME_POPUP_STATE::Play);
    // Runs after the close. The rewards are drawn on the game layer and not on this popup, so they
    // do not depend on it being open.
    if (sequence().isComplete()) payReward();
}
