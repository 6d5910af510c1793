/*
 * Decides what people outside the building do: walk past, stand around, or have a mishap and wait
 * for help. A walker goes from Start over VisitorArrived to VisitorLeave, and the base class sends
 * it straight to VisitorLeave when there is no way. An accident ends in PasserbyHelped, which pays
 * a reward, or in PasserbyIgnored when its wait runs out. Both then lead back to walking or
 * standing, as the character's record says.
 */
#include "game/character/behaviour/PasserbyAction.h"

#include "game/character/GCharacter.h"
#include "game/character/balloon/BalloonKind.h"
#include "game/character/effect/EffectManager.h"
#include "game/character/effect/MaterialDrop.h"
#include "game/core/Sound.h"
#include "game/data/level/LevelRewardManager.h"
#include "game/data/looks/ExpansionMapDataManager.h"
#include "game/data/player/ZamGameData.h"
#include "game/data/player/ZamRuleData.h"
#include "game/data/quest/QuestBook.h"
#include "game/data/world/OutNpcDataManager.h"
#include "game/net/requests/ZamSendDataUser.h"
#include "game/scene/GameScene.h"

namespace {
// Those whose record says they walk past, and those without a record, set off again; the others go
// back to standing.
AIStep stepAfterAccident(const OutNpcData* record) {
    return record && record->npc_type != OutNpcData::kWalksPast ? AIStep::VisitorStand : AIStep::Start;
}

// The number in the record only decides whether there is a sound at all; which one is played is up
// to the caller.
void playUnlessSilent(int soundOfRecord, Sound sound) {
    if (static_cast<Sound>(soundOfRecord) != Sound::None) playEffect(sound);
}
}  // namespace

void PasserbyAction::ProcessAI(GCharacter& character) {
    if (character.getM_AIState() == AIStep::None) return;
    const OutNpcData* record = OutNpcDataManager::getInstance()->getItemById(character.getM_passerbyId());
    switch (character.getM_AIState()) {
        case AIStep::Start:
            if (character.getM_peopleType() == PeopleType::NoticeNpc) character.showBalloon(balloon::kCashback);
            return character.walkThen(AIStep::VisitorArrived);
        case AIStep::VisitorArrived: return character.goOnTo(AIStep::VisitorLeave);
        case AIStep::VisitorLeave:
            // Leaving also hands on its standing motion, which idle clerks and intruders take up.
            leaveMap(character);
            return stand(character, record);
        case AIStep::VisitorStand: return stand(character, record);
        // This step and stand hand over to each other, so a standing character renews its motion
        // after each wait. One wait of 100,000,000 ms lasts almost 28 hours, so in practice a step
        // from elsewhere ends it.
        case AIStep::PasserbyKeepStanding: return character.waitThen(kUntilMoved, AIStep::VisitorStand);
        case AIStep::PasserbyAccident:
            // An accident needs its record for the motion, sound and reward; without one the
            // character just walks on.
            return record ? haveAccident(character, *record) : character.goOnTo(AIStep::Start);
        case AIStep::PasserbyHelped: return record ? beHelped(character, *record) : character.goOnTo(AIStep::Start);
        case AIStep::PasserbyIgnored:
            character.removeBalloon();
            character.setM_curAIWork(AI_ALERT_DONE);
            return character.enterStep(stepAfterAccident(record));
        default: return;
    }
}

void PasserbyAction::haveAccident(GCharacter& character, const OutNpcData& record) {
    character.showBalloon(balloon::kTalkBase);
    play(character, record.npc_status);
    playUnlessSilent(record.npc_sound, Sound::Alert);
    character.setM_curAIWork(AI_ALERT_WAIT);
    // The rule is in seconds and waits are in milliseconds, so 20 would become 20,000. If no other
    // step comes before that, the character goes on as ignored.
    character.waitThen(ZamRuleData::sharedData()->out_npc_stop_time * kSecond, AIStep::PasserbyIgnored);
}

void PasserbyAction::beHelped(GCharacter& character, const OutNpcData& record) {
    character.removeBalloon();
    character.setM_curAIWork(AI_ALERT_DONE);
    play(character, record.npc_success);
    playUnlessSilent(record.success_sound, Sound::AlertSolved);
    // Replaces the wait that haveAccident began, so PasserbyIgnored no longer follows; the success
    // motion gets one second.
    character.waitThen(kSecond, stepAfterAccident(&record));
    QuestBook& quests = *QuestBook::getInstance();
    // One act of help counts for two quests: by the place where it happened and by the person
    // helped.
    quests.Change_Quest_Value(QUEST_KIND::ResolvePasserbyAccident, static_cast<int>(m_npc_gameData->m_place));
    quests.Change_Quest_Value(QUEST_KIND::HelpPasserby, record.npc_id);
    giveReward(character.getM_zamCharacter()->getPosition());
}

void PasserbyAction::stand(GCharacter& character, const OutNpcData* record) {
    if (character.getM_passerbyId() == passerby::kExpansionId) {
        const auto* piece =
            ExpansionMapDataManager::getInstance()->getExpansionMapDataByObjtNum(character.getM_furnitureNum());
        if (piece) m_Wait_Ani_id = piece->ANI;
    } else if (record) {
        // This number is shared by all behaviours, so standing here also changes what the others
        // read. When nothing is found it stays as it was, and that motion is played.
        m_Wait_Ani_id = record->npc_aninum;
    }
    play(character, m_Wait_Ani_id);
    character.waitThen(kUntilMoved, AIStep::PasserbyKeepStanding);
}

void PasserbyAction::giveReward(Point position) {
    const ZamRuleData& rules = *ZamRuleData::sharedData();
    // Unpacked by position, so the order in the rules must stay gold, experience, material, bonus.
    const auto [goldRate, expRate, materialRate, materialBonus] = rules.out_npc_reward_rate;
    const bool hasBonus = m_npc_gameData->wingsRunning();
    // Shifted by the gold rate, so a negative roll means gold. With rates of 50, 30 and 15 and a
    // bonus of 5, the roll runs from -50 to 49: 0 to 29 gives experience, 30 to 44 material, and
    // 45 to 49 material only with the bonus.
    const int roll = Random::below(100) - goldRate;

    if (roll >= 0 && roll < expRate) {
        EffectManager::sharedMng()->addEffectActionExp(m_npc_layerMain, rules.out_npc_reward_exp, position, {}, true);
        ZamSendDataUser::callSaveActivityNew(0, rules.out_npc_reward_exp, 0, false, false);
    } else if (roll >= expRate && roll < expRate + materialRate + (hasBonus ? materialBonus : 0)) {
        dropRandomMaterial(position);
    } else {
        // Gold is also what remains when the rates do not add up to 100, so every roll pays
        // something.
        const int gold = LevelRewardManager::getInstance()->getOutNpcRewardGold(m_npc_gameData->getM_level());
        EffectManager::sharedMng()->addEffectActionGold(m_npc_layerMain, gold, position, {}, true);
        ZamSendDataUser::callSaveActivityNew(gold, 0, 0, false, false);
    }
}
