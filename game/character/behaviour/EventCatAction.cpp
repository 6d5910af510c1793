/*
 * Walks an event visitor across the map and takes it off again. Start sends it walking, and
 * arrival leads to VisitorLeave, which removes it and clears the on-map flag. Being caught drops
 * its balloon and sends it off by the same closing steps.
 */
#include "game/character/behaviour/EventCatAction.h"

#include "game/character/GCharacter.h"
#include "game/character/balloon/BalloonKind.h"
#include "game/data/notice/CatEventDataManager.h"

bool EventCatAction::isMonkeyEvent() {
    return CatEventDataManager::getInstance()->get_iEventNumber() == cat_event::kMonkeys;
}

void EventCatAction::ProcessAI(GCharacter& character) {
    switch (character.getM_AIState()) {
        case AIStep::Start:
            // A balloon already up is kept.
            if (!character.getM_stateBalloon()) character.showBalloon(balloon::kEventCat);
            return setOff(character);
        case AIStep::VisitorArrived: return character.goOnTo(AIStep::VisitorLeave);
        case AIStep::CatCaught:
            character.removeBalloon();
            character.setM_state(MoveState::Standing);
            return character.setM_AIState(AIStep::CatRunOff);
        case AIStep::CatRunOff: setOff(character); return character.setM_AIState(AIStep::VisitorArrived);
        case AIStep::VisitorLeave:
            leaveMap(character);
            // Both the undisturbed and the caught visitor end here, so the flag is cleared either
            // way.
            return CatEventDataManager::getInstance()->set_bIsCatOnMap(false);
        default: return;
    }
}

void EventCatAction::setOff(GCharacter& character) {
    // The walk set and the animation must follow the same event test, or the two would show
    // different animals.
    character.m_walkSet = isMonkeyEvent() ? WalkSet::EventMonkey : WalkSet::EventCat;
    play(character, isMonkeyEvent() ? anim::kMonkeyWalk : anim::kCatWalk);
    character.walkThen(AIStep::VisitorArrived);
}
