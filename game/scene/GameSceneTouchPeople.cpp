// Taps on people and animals.
#include <ranges>

#include "game/character/GCharacterManager.h"
#include "game/character/balloon/CStateBalloon.h"
#include "game/character/icon/CIconCollecting.h"
#include "game/core/ZamSpriteMap.h"
#include "game/data/family/BabyManager.h"
#include "game/data/staff/NpcManager.h"
#include "game/data/staff/WorkInven.h"
#include "game/furniture/CFurnitureMng.h"
#include "game/map/CIsometricMap.h"
#include "game/scene/GameScene.h"
#include "game/scene/GameSceneTouch.h"
#include "game/scene/Screens.h"
#include "game/scene/Shorthands.h"
#include "game/screens/family/PopupBabyGrowing.h"
#include "game/screens/family/PopupBabynote.h"
#include "game/screens/family/PopupIntruder.h"
#include "game/screens/quest/PopupTask.h"

using namespace shorthand;

namespace {

constexpr Size kBodySize{30, 40};
constexpr Point kBodyOffset{10, 0};

// Where on the screen, from its centre, the map brings someone whom the player has asked for.
constexpr Point kClerkOffset{0, -40};
constexpr Point kTaskPopupOffset{0, -80};
constexpr float kTaskPopupZoom = 2.8f;
constexpr float kTaskPopupZoomTime = 0.2f;

Sprite* tileUnder(const GCharacter& character) {
    return CIsometricMap::sharedMap()->getTileSprite(character.getTilePos());
}

Furniture* pieceUnder(const GCharacter& character) {
    return CFurnitureMng::sharedMng()->getFurnitureByTileXY(character.getTilePos(), StackLayer::Floor);
}

bool isInView(const GCharacter& character) { return character.getM_zamCharacter()->isVisible(); }

}  // namespace

// A bubble that waits for its owner's figure is hidden, and takes no tap.
bool GameSceneTouch::hitsBalloonOf(const GCharacter& character, Point point) const {
    const CStateBalloon* bubble = character.getM_stateBalloon();
    Sprite* sprite = m_scene.IsBalloonObject(bubble) ? bubble->GetSprite() : nullptr;
    return sprite && sprite->isVisible() && ZamUtility::getRectInMap(sprite).contains(point);
}

GCharacter* GameSceneTouch::balloonOwnerAt(Point point) const {
    for (const Ref<GCharacter>& character : std::views::reverse(m_scene.getM_charManager()->getM_charInstance())) {
        if (hitsBalloonOf(*character, point)) return character;
    }
    return nullptr;
}

bool GameSceneTouch::hitsBodyOf(const GCharacter& character, Point point) {
    return ZamUtility::getRectInMapWithCharacterSprite(character.getM_zamCharacter(), kBodySize.width, kBodySize.height,
                                                       kBodyOffset.x, kBodyOffset.y)
        .contains(point);
}

bool GameSceneTouch::hitsWorkplaceOf(GCharacter& character, Point point) const {
    if (!isEnableTouchFurniture() || !character.isClerk() || !character.Is_Clerk_Working()) return false;
    if (character.getM_AIState() != AIStep::Working || character.getM_state() != MoveState::Standing) return false;
    Furniture* workplace = CFurnitureMng::sharedMng()->getFuncFurnitureWithKeyForDB(character.getM_furDbKey());
    if (!workplace || character.getM_beforeTargetKind() != kNoTargetKind) return false;
    return std::ranges::any_of(workplace->allParts(), [&](const Furniture* part) {
        const TilePos tile = part->getTilePos();
        return CIsometricMap::sharedMap()->isRealShopTile(tile) &&
               isSelectFurnitureWithX(tile, StackLayer::Floor, point);
    });
}

// Only the character that the touch began on is considered.
bool GameSceneTouch::tapPeople(Point point) {
    const Ref<GCharacter> character = m_scene.getM_charManager()->getTouchedCharacter();
    if (!character) return false;
    const bool visiting = m_scene.isVisiting();
    if (!hitsBalloonOf(*character, point) && (visiting || !hitsBodyOf(*character, point)) &&
        !hitsWorkplaceOf(*character, point)) {
        return false;
    }
    return tapVisitor(*character) || (!visiting && tapAtOwnPlace(*character));
}

// A passer-by in trouble and the event cat answer at a friend's place too.
bool GameSceneTouch::tapVisitor(GCharacter& character) {
    const bool inTrouble = character.getM_curAIWork() == AI_ALERT_WAIT;
    if (character.getM_peopleType() != (inTrouble ? PeopleType::Passerby : PeopleType::EventCat)) return false;
    if (!isInView(character)) {
        if (m_scene.getLayerMap()->runningActionCount() > 0) return false;
        m_scene.scrollToShow(character.getM_zamCharacter());
        return true;
    }
    playEffect(Sound::Tap);
    if (!inTrouble) m_scene.onStartPopupCatCatch();
    character.setM_AIState(inTrouble ? AIStep::PasserbyHelped : AIStep::CatCaught);
    return true;
}

bool GameSceneTouch::tapAtOwnPlace(GCharacter& character) {
    const PeopleType type = character.getM_peopleType();
    const AIWork work = character.getM_curAIWork();

    if (work == AI_ALERT_WAIT && type != PeopleType::Passerby) {
        playEffect(Sound::Tap);
        character.setM_AIState(AIStep::Helped);
    } else if (character.hasBalloon(balloon::kQuest)) {
        tapQuestGiver(character);
    } else if (work == AI_BABY_WANTS_PLAY || work == AI_PET_WANTS_PLAY) {
        playWith(character);
    } else if (type == PeopleType::Baby) {
        tapBaby(character);
    } else if (type == PeopleType::Clerk) {
        return tapClerk(character);
    } else if (type == PeopleType::Intruder) {
        return tapIntruder(character);
    } else if (type == PeopleType::NoticeNpc) {
        m_scene.onStartAddCashGold(tCashShop::Gems);
    } else {
        return false;
    }
    return true;
}

void GameSceneTouch::tapQuestGiver(GCharacter& character) {
    if (character.getM_peopleType() == PeopleType::Baby) {
        BabyManager::getInstance()->offerTargettedBabyOut(character.getM_furDbKey());
        return;
    }
    const NpcData* giver = NpcManager::getInstance()->getItemByNpcID(character.getCatKey());
    if (!giver) return;
    quests().OpenNpcTalk(quests().get_quest_type(player().m_place, giver->npc_category));
    character.removeBalloon();
    if (character.getM_curAIWork() == AI_NEED_WORK)
        character.showBalloon(balloon::kNeedWork, balloon::kPermanent, balloon::kNeedWorkOffset);
}

void GameSceneTouch::playWith(GCharacter& character) {
    playEffect(Sound::Tap);
    if (character.getM_curAIWork() == AI_BABY_WANTS_PLAY) {
        m_scene.onStartPopupPlayBaby(character.getM_zamCharacter()->getSex(), character.getM_furDbKey());
    } else if (const Furniture* bed = pieceUnder(character)) {
        m_scene.onStartPopupPetCommGame(bed->getM_type(), bed->getKind());
    }
    character.removeBalloon();
    character.setM_curAIWork(AI_NEED_WORK);
}

void GameSceneTouch::tapBaby(GCharacter& baby) {
    const auto* crib = dynamic_cast<const FurnitureFunc*>(pieceUnder(baby));
    const int key = baby.getM_furDbKey();
    if (crib && crib->m_isUsing) {
        GCharacter* carer = m_scene.getM_charManager()->findCharacter(
            [key](const GCharacter& clerk) { return clerk.isClerk() && clerk.getM_furDbKey() == key; });
        if (carer && isInView(baby) && !inTutorial()) openTaskPopup(*carer);
    } else if (baby.hasBalloon(balloon::kBabyGrown)) {
        tryShowPopup(make<PopupBabyGrowing>(BabyManager::getInstance()->getGrowingBabyIndexByFurnKey(key)),
                     State::BabyGrowth);
    } else {
        auto* note = make<PopupBabynote>();
        note->switchBaby(key);
        tryShowPopup(note, State::BabyNote);
    }
}

bool GameSceneTouch::tapClerk(GCharacter& clerk) {
    const AIWork work = clerk.getM_curAIWork();
    if (work == AI_NEED_WORK) return tapIdleClerk(clerk);
    if ((work == AI_CHEER_UP_AGAIN || work == AI_CHEER_UP_LAST) && clerk.getM_stateBalloon()) {
        clerk.removeBalloon();
        clerk.setM_AIState(AIStep::CheeredUp);
        return true;
    }
    return clerk.Is_Clerk_Working() && tapWorkingClerk(clerk);
}

bool GameSceneTouch::tapIdleClerk(GCharacter& clerk) {
    const int key = clerk.getCatKey();
    const bool allowed = !inTutorial() ||
                         (key == tutorial::kSalonClerk && quests().IsOnTutorial(tutorial::kTapSalonClerk)) ||
                         (key == tutorial::kHomeClerk && quests().IsOnTutorial(tutorial::kTapHomeClerk));
    if (allowed) m_scene.onStartTesk(key, kNoSelection, !inTutorial() && clerk.hasBalloon(balloon::kBabyCrying));
    return allowed;
}

bool GameSceneTouch::tapWorkingClerk(GCharacter& clerk) {
    const CStateBalloon* marker = clerk.getM_stateBalloon();
    if (!isInView(clerk) && marker && marker->isOutTaskBalloon()) {
        m_scene.moveMapAtMapObject(tileUnder(clerk), kClerkOffset.x, kClerkOffset.y, GameScene::kScrollTime);
        clerk.removeBalloon();
        return true;
    }
    if (clerk.Is_Clerk_Collecting()) {
        if (!CIconCollectingMng::sharedMng()->ActiveIconCollecting(clerk.getCatKey())) return false;
        playEffect(Sound::Tap);
        return true;
    }
    playEffect(Sound::Tap);
    if (isInView(clerk) && (!inTutorial() || quests().IsOnTutorial(tutorial::kTapBusyClerk))) openTaskPopup(clerk);
    return true;
}

void GameSceneTouch::openTaskPopup(GCharacter& clerk) {
    if (!m_collectReady) return;
    m_scene.getM_charManager()->setTouchedCharacter(&clerk);
    const WorkData* work = WorkInven::getInstance()->work_get(clerk.getCatKey());
    if (!work || work->timeLeft < 1 || clerk.getM_state() == MoveState::Walking) return;
    if (tryOpenPopup<PopupTask>(State::TaskPopup, static_cast<int>(work->timeLeft), work->taskNumber,
                                clerk.getCatKey())) {
        m_scene.zoomAtMapObject(tileUnder(clerk), kTaskPopupZoom, kTaskPopupOffset.x, kTaskPopupOffset.y,
                                kTaskPopupZoomTime);
    }
}

bool GameSceneTouch::tapIntruder(GCharacter& intruder) {
    if (intruder.getM_curAIWork() != AI_INTRUDER_IN ||
        !CIsometricMap::sharedMap()->isRealShopTile(intruder.getTilePos()))
        return false;
    intruder.removeBalloon();
    auto* game = make<PopupIntruder>(intruder.getM_zamCharacter());
    game->setTouchEnabled(true);
    tryShowPopup(game, State::IntruderGame);
    intruder.setM_AIState(AIStep::IntruderStopped);
    intruder.setM_curAIWork(AI_INTRUDER_STOPPED);
    return true;
}
