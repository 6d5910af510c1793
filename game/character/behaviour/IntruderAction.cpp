/*
 * Leads an intruder through a number of random stops in the shop and then out by an exit.
 * IntruderTraits supplies what differs between kinds, while m_wayIndex and m_wayCount on the
 * character hold the progress that the steps share. Start picks the next target, arrival plays the
 * mischief and returns to Start, and being stopped skips straight to the exit. A failed path moves
 * the same index on, so the visit still comes to an end.
 */
#include "game/character/behaviour/IntruderAction.h"

#include "game/character/GCharacter.h"
#include "game/character/balloon/BalloonKind.h"
#include "game/core/ZamUtility.h"
#include "game/data/player/ZamRuleData.h"
#include "game/map/CIsometricMap.h"

namespace {
constexpr TilePos kHomeExit{32, 38};
constexpr TilePos kSalonExit{30, 38};
constexpr unsigned kMischiefBalloonLife = 4;
constexpr int kStoppedPause = 3'700;  // milliseconds
constexpr const char* kBlockedCountKey = "INTRUDER_BLOCKED_TIME";
}  // namespace

IntruderTraits IntruderTraits::of(IntruderKind kind) {
    using enum WalkSet;
    const ZamRuleData& rules = *ZamRuleData::sharedData();
    switch (kind) {
        case IntruderKind::Drunk:
            return {rules.drunk, anim::kDrunk, balloon::kDrunk, DrunkIn, DrunkOut, DrunkStopped, kHomeExit};
        case IntruderKind::Salesman:
            return {rules.sales, anim::kSalesman, balloon::kSalesman, SalesmanIn,
                    SalesmanOut, SalesmanStopped, kSalonExit};
        case IntruderKind::Carman:
            return {rules.carman, anim::kCarman, balloon::kCarman, CarmanIn, CarmanOut, CarmanStopped, kSalonExit};
        // Covers the thief and also a kind without a case of its own.
        default: return {rules.thief, anim::kThief, balloon::kThief, ThiefIn, ThiefOut, ThiefStopped, kHomeExit};
    }
}

void GCharacter::Set_Intruder_WayCount(IntruderKind kind) {
    // The range test matters because IntruderTraits::of would answer an unknown kind with the
    // thief's rules; here the count stays unchanged instead.
    if (kind >= IntruderKind::Thief && kind <= IntruderKind::Carman) m_wayCount = IntruderTraits::of(kind).rules.point;
}

bool GCharacter::Find_Intruder_Way() {
    // With a count of 3, indexes 0 to 2 give random stops, index 3 gives the exit, and at 4 the
    // call returns false.
    if (m_wayIndex > m_wayCount) return false;
    m_target = m_wayIndex < m_wayCount ? CIsometricMap::sharedMap()->getRandomShopTilePosForCharac()
                                       : IntruderTraits::of(intruderKind()).exit;
    ++m_wayIndex;
    return true;
}

void IntruderAction::ProcessAI(GCharacter& character) {
    const IntruderTraits traits = IntruderTraits::of(character.intruderKind());
    switch (character.getM_AIState()) {
        case AIStep::Start: return headForNextStop(character);
        case AIStep::VisitorArrived:
            character.showBalloon(traits.balloon, kMischiefBalloonLife);
            playEffect(Sound::Alert);
            play(character, traits.motions.act, coinToss());
            // stop_time is in seconds, and the wait needs milliseconds.
            return character.waitThen(traits.rules.stop_time * kSecond, AIStep::Start);
        case AIStep::IntruderStopped:
            play(character, traits.motions.stopped, coinToss());
            // Skips the stops that are left, so the next Start picks the exit.
            character.m_wayIndex = character.m_wayCount;
            return character.waitThen(kStoppedPause, AIStep::Start);
        case AIStep::VisitorLeave: return leaveMap(character);
        case AIStep::VisitorStand:
            play(character, m_Wait_Ani_id, coinToss());
            return character.waitThen(ZamRuleData::sharedData()->wait_wait, AIStep::None);
        default: return;
    }
}

void IntruderAction::headForNextStop(GCharacter& character) {
    // Zero means that the count has not been filled in yet.
    if (character.m_wayCount == 0) character.Set_Intruder_WayCount(character.intruderKind());
    if (!character.Find_Intruder_Way()) return character.goOnTo(AIStep::VisitorLeave);

    // The index has already moved past the target just chosen, so it exceeds the count exactly
    // when that target is the exit.
    const bool leaving = character.m_wayIndex > character.m_wayCount;
    character.walkThen(leaving ? AIStep::VisitorLeave : AIStep::VisitorArrived);
    // A stopped intruder keeps its state and therefore leaves with the stopped walk, not the
    // ordinary one.
    if (leaving && character.getM_curAIWork() == AI_INTRUDER_IN) character.setM_curAIWork(AI_INTRUDER_OUT);

    const IntruderTraits traits = IntruderTraits::of(character.intruderKind());
    const AIWork work = character.getM_curAIWork();
    character.m_walkSet = work == AI_INTRUDER_STOPPED ? traits.walkStopped
                          : work == AI_INTRUDER_OUT   ? traits.walkOut
                                                      : traits.walkIn;
}

void IntruderAction::onNoPath(GCharacter& character) {
    // With a count of 3, a failure on the way to the first or second stop simply picks the next
    // target. On the third the index equals the count, so the intruder is marked stopped and sent
    // back to Start to head for the exit.
    if (character.m_wayIndex < character.m_wayCount) {
        character.Find_Intruder_Way();
        return;
    }
    // With even the exit out of reach, trying it again would never end.
    if (character.m_wayIndex > character.m_wayCount) return character.goOnTo(AIStep::VisitorLeave);

    character.setM_curAIWork(AI_INTRUDER_STOPPED);
    character.goOnTo(AIStep::Start);
    // Blocked visits are counted only while the popup state is Play.
    if (ZamUtility::getGamePopupState() == GAME_POPUP_STATE::Play) {
        settings().setInt(kBlockedCountKey, settings().getInt(kBlockedCountKey) + 1);
    }
}
