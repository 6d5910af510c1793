/*
 * Shows the score with the customer's reaction and pays what was earned. showWindow() fixes score
 * and reward once, and the same values are used again when the window closes. The grade is sent on
 * opening; popularity and the saved activity follow in BackToGamePlay(), so closing the window is
 * part of paying. The level bars are drawn separately, when UpdateDPGameExp() is called.
 */
#include "game/screens/legacy/cody/CresultWindow.h"

#include "game/character/GCharacterManager.h"
#include "game/character/effect/EffectManager.h"
#include "game/core/ZamSpriteMap.h"
#include "game/data/player/ZamGameData.h"
#include "game/map/CIsometricMap.h"
#include "game/net/ZamSendData.h"
#include "game/scene/GameScene.h"

#include <algorithm>

namespace {

constexpr Point kGaugePosition = kOldScreenCentre + Point(0, 50);
constexpr Point kShadowPosition = kOldScreenCentre + Point(-3, -86);
constexpr Point kConfirmPosition = kOldScreenCentre + Point(0, -135);
constexpr Point kThemePosition = kOldScreenCentre + Point(-10, 100);
constexpr Point kMannequinPosition = kOldScreenCentre + Point(-52, -101);
/// By the number of digits.
constexpr float kFirstDigitShift[] = {-2, -8, -18};
constexpr float kDigitStep = 10;
// The older layout floated the experience 20 below the gold, where the mannequin, drawn over the figures, hides it:
// it rises beside the gold instead, clear of the mannequin's head.
constexpr Point kExpBesideGold{110, 0};

struct Reaction {
    int fromScore;
    int animation;
    CodyResult result;
};
// Ordered from the highest score down, because the first entry that the score reaches is taken.
// The entry from 0 makes sure that the search in showWindow() finds one.
constexpr Reaction kReactions[] = {{SmainVars::kFullScore, 93, CodyResult::Perfect},
                                   {SmainVars::kGoodScore, 91, CodyResult::Good},
                                   {0, 92, CodyResult::Poor}};

}  // namespace

void CresultWindow::showWindow() {
    static constexpr TextStyle kThemeText{15, kThemeColor, kAnchorLeft};

    m_score = vars().getResult();
    // Worked out before the grade is sent, so the reward rests on the game level the player had on
    // finishing.
    m_reward = SmainVars::rewardFor(m_score, ZamGameData::sharedData()->getm_nDPGameLevel());

    addImage(this, "CoodiGame/main_back_3", kOldScreenCentre);
    addImage(this, "Image_UI/phone/shadow", kShadowPosition);
    m_confirm = hand_built::addButton<cUIButton>(this, "Image_UI/phone/btn_pink_s.png", kConfirmPosition, {}, "確認");
    addLabel(this, vars().getTheme(), kThemeText, kThemePosition);
    addScore();

    const Reaction& reaction = *std::ranges::find_if(kReactions, [&](auto& each) { return m_score >= each.fromScore; });
    // Without this the controller would treat the customer as one whose game was broken off.
    m_game->setResult(reaction.result);
    makeMannequin(kMannequinPosition, reaction.animation);
    m_mannequin->updateClothes(this);
    if (m_reward.gold > 0) announceReward();
}

void CresultWindow::addScore() {
    if (const Sprite* back = addImage(this, "CoodiGame/gage_back", kGaugePosition)) {
        // The filled picture stands on the lower edge of the back picture, so that a partial score
        // keeps its foot in place.
        const Point foot{kGaugePosition.x, back->boundingBox().y};
        hand_built::cutHeight(addImage(this, "CoodiGame/gage_full", foot, kAnchorBottom),
                              static_cast<float>(m_score) / SmainVars::kFullScore);
    }
    // The shift keeps the number roughly centred: 7 starts 2 to the left, 70 starts 8 and 100
    // starts 18. The table ends at three digits, so a longer score would read past it.
    const Point first = kGaugePosition + Point(kFirstDigitShift[IntToStr(m_score).size() - 1], 0);
    // addDigits() returns where the number ends, and the percent sign goes there.
    addImage(this, "CoodiGame/percent", hand_built::addDigits(this, "Image_UI/phone/ap_", m_score, first, kDigitStep));
}

void CresultWindow::announceReward() {
    ZamSendData::callUpdateDpGame(m_reward.grade);
    EffectManager::sharedMng()->addEffectGold(this, m_reward.gold, kOldScreenCentre);
    EffectManager::sharedMng()->addEffectExp(this, m_reward.exp, kOldScreenCentre + kExpBesideGold);
}

void CresultWindow::UpdateDPGameExp() {
    static constexpr LevelSteps kSteps{"CoodiGame/step%d", {102, 172, 238, 304, 370}, 292,
                                       {34, 11},           {12, {173, 143, 232}},     false};

    // Built afresh on each call, since a new level can change which bars are lit and which five
    // levels are shown.
    discard(m_levelSteps);
    m_levelSteps = make<Node>();
    addChild(m_levelSteps);
    addLevelSteps(m_levelSteps, kSteps);
}

void CresultWindow::touchEndedWithLocation(Point point) {
    if (ZamUtility::PtInRectToSpace(m_confirm, point)) m_game->exitCodyGame();
}

// Shows effects only. If the customer or the tile is gone they are left out, while
// BackToGamePlay() still adds the popularity and saves the activity.
void CresultWindow::dropRewardAtCustomer() {
    const GCharacter* customer = m_scene->getM_charManager()->getM_character(vars().getUser().characterIndex);
    const Sprite* tile = customer ? CIsometricMap::sharedMap()->getTileSprite(customer->getTilePos()) : nullptr;
    if (!tile) return;
    EffectManager::sharedMng()->addEffectActionGoldPocket(m_reward.gold, tile->getPosition());
    EffectManager::sharedMng()->addEffectExp(m_scene, m_reward.exp, tile->worldBox().center());
}

void CresultWindow::BackToGamePlay() {
    // Has to run before the customer is sent on, as the effects start from the tile where the
    // customer stands. A score of 0 earns no reward and drops nothing.
    if (m_score != 0) dropRewardAtCustomer();
    if (m_reward.popularity > 0) ZamGameData::sharedData()->addPopularity(m_reward.popularity);
    CodyWindow::BackToGamePlay();
    m_scene->reorderObjectInShop();
    if (m_reward.gold != 0)
        ZamSendData::saveActivity(m_reward.gold, m_reward.exp, ZamSendData::kNoLicence, true, 0, 0, 1);
}
