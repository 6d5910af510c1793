/*
 * Records a play in both the player's data and the stored settings, and pays out gold in place of
 * a game.
 */
#include "game/scene/MiniGameOffer.h"

#include "game/character/effect/EffectManager.h"
#include "game/data/minigame/BoxStackRewardDataManager.h"
#include "game/net/SettingKeys.h"
#include "game/net/replies/ReplyActions.h"
#include "game/net/requests/ZamSendDataUser.h"

void MiniGameOffer::countPlay() const {
    const int plays = playsToday() + 1;
    m_home ? m_player.set_myRecycleGameCount(plays) : m_player.set_myBoxStackGameCount(plays);
    settings().setInt(m_home ? setting::kHomeGameCount : setting::kWorkGameCount, plays);
}

// The amount depends on the player's level. Neither today's count nor the saved plays change here;
// spendPlay() is a separate call.
void MiniGameOffer::payInsteadOfGame() {
    constexpr Point kOffset{30, 0};
    const int gold = BoxStackRewardDataManager::getInstance()->getNoGameReward(shorthand::playerLevel());
    EffectManager::sharedMng()->addEffectActionGold(ZamUtility::getGameLayer(), gold, rewardOrigin(), kOffset, true);
    ZamSendDataUser::callSaveActivityNew(gold, 0, 0, true, false);
}
