/*
 * Settles both sides of the interior quiz. A visitor's reply drops the gold and hearts that it
 * names, while a host's reply turns the presents counted for one place into gold at the rate of
 * the player's level.
 */
#include "game/net/replies/ZamCallBackQuiz.h"

#include "game/character/effect/EffectManager.h"
#include "game/data/level/LevelRewardManager.h"
#include "game/net/friends/cFriendManager.h"
#include "game/net/replies/ReplyActions.h"
#include "game/scene/GameSceneUI.h"

// The visitor's reward for answering.
void ZamCallBackQuiz::callBackGetQuizReward(const Reply& reply) {
    enum Field { Gold, Hearts };
    Node* layer = ZamUtility::getGameLayer();
    if (!layer || !reply.succeeded() || reply.data().empty()) return;
    const int gold = reply.data()[Gold].toInt();
    const int hearts = reply.data()[Hearts].toInt();

    // The pending reward is read and reset to 0 in one step, so a repeated reply passes on 0.
    cFriendManager::GetInstance()->setQuizInfo(std::exchange(playerRecord().m_quizReward, 0), playerRecord().m_place);
    if (gold != 0) EffectManager::sharedMng()->addEffectActionGold(layer, gold, rewardOrigin(), {}, false);
    if (hearts != 0) EffectManager::sharedMng()->addEffectActionHeart(layer, hearts, rewardOrigin(), {});
}

// The host's reward for the presents that visitors left.
void ZamCallBackQuiz::callBackRequestQuizReward(const Reply& reply) {
    if (!reply.succeeded()) return;
    const auto place = static_cast<Place>(reply.echo()[0].toInt());
    QmSocialUserData& social = socialRecord();
    std::int64_t presents = 0;
    if (place == Place::Home) {
        // Counted before the clear, because the gold below is worked out from this number.
        presents = std::ssize(social.getHomeRewardList());
        social.clearHomeQuizData();
    } else if (place == Place::Salon) {
        presents = std::ssize(social.getOfficeRewardList());
        social.clearOfficeQuizData();
    }
    const LevelRewardData* rewards =
        LevelRewardManager::getInstance()->getCurrentLevelData(playerRecord().getM_level());
    // Three presents at 50 each add 150 gold; a level without reward data adds 0.
    playerRecord().addGold(rewards ? presents * rewards->interior_present_reward : 0, true);
    redraw(&GameSceneUI::LabelTTFWithGold);
}
