/*
 * Moves a character through its day one AIStep at a time: ProcessAI picks a handler by the current
 * step, and the handler sets animation, balloon and work state, then names the step to follow.
 * Work runs from Start through GoToFurniture and AtFurniture to Working, with a detour by
 * HelpReady and AskHelp that returns to Working whether the help came or was missed. TaskEnded
 * leads on to cheering up, or in the tutorial to stepping aside and resting. What must last
 * between calls is kept on the GCharacter, its sprite and the shared managers. Several steps wait
 * for the sprite's animation-ended flag, which playOnce lowers and AniConnect consumes.
 */
#include "game/character/behaviour/CatAction.h"

#include "game/character/GCharacterManager.h"
#include "game/character/balloon/BalloonKind.h"
#include "game/character/effect/EffectManager.h"
#include "game/character/icon/CIconCheerUp.h"
#include "game/core/ZamSpriteMap.h"
#include "game/core/ZamUtility.h"
#include "game/data/family/BabyManager.h"
#include "game/data/level/LevelRewardManager.h"
#include "game/data/player/QmSocialUserData.h"
#include "game/data/player/ZamGameData.h"
#include "game/data/player/ZamRuleData.h"
#include "game/data/quest/QuestBook.h"
#include "game/data/staff/NpcManager.h"
#include "game/data/staff/TaskManager.h"
#include "game/data/staff/WorkInven.h"
#include "game/data/world/PetDataManager.h"
#include "game/furniture/CFurnitureMng.h"
#include "game/map/CIsometricMap.h"
#include "game/net/requests/ZamSendDataUser.h"
#include "game/scene/GameScene.h"
#include "game/scene/Shorthands.h"

using namespace shorthand;

namespace {
// Milliseconds.
constexpr int kStartPause = 2'000;
constexpr int kRestPause = 10'000;
constexpr int kTutorialHelpDelay = 500;
// Added on top of the normal accident wait, so a tutorial player has 50 more seconds before the
// call counts as missed.
constexpr int kTutorialHelpGrace = 50'000;
// 1,000,000 ms is about 16 minutes 40 seconds, counted from the moment recoverFromCare starts the
// idle pass.
constexpr int kCarePause = 1'000'000;

constexpr unsigned kReactionLife = 3;  // of a balloon, in seconds
constexpr int kCheerUpBalloonOffset = 10;
// Gold starts at the clerk's own position; without this shift the experience would start at the
// very same point.
constexpr Point kExpDropShift{10, 5};

// Below 2 a baby uses the newborn motions, at exactly 2 the crawler ones and from 3 on the toddler
// ones.
constexpr int kCrawlerStep = 2;  // of a baby's growth
// Step 3 still counts as growing; isGrownBaby turns true from 4 on.
constexpr int kLastGrowingStep = 3;
// pickUpCompanion starts its copy at this index, so entries 0 to 9 of the list never reach the
// clerk.
constexpr int kFirstBabyClothesPart = 10;  // in a table's list of clothes

// Bounds the random search on a crowded map. A stroll may search twice, so it makes at most 1,002
// draws.
constexpr int kSpotTries = 501;
// With kStrollLast this spans the rectangle strolls are drawn from: x from 5 to 14, y from 23 to
// 41.
constexpr TilePos kStrollFirst{5, 23};
constexpr TilePos kStrollLast{14, 41};
constexpr int kStepAsideReach = 3;

// The scale is used only for kPickedView, which zooms; the other views go to moveMapAtMapObject,
// which takes no scale.
struct MapView {
    float scale;
    Point offset;
    float seconds;
};
constexpr MapView kPickedView{2.4f, {-140, -80}, 0.2f};
constexpr MapView kOutdoorWorkView{0, {0, -40}, 0.4f};  // only scrolls
// Only scrolls: the clerk low enough on the screen for her balloon to show whole above her.
constexpr MapView kTutorialHelpView{0, {0, -60}, 0.6f};

// Needs m_npc_layerMain to point at a scene already, because it is dereferenced untested.
GameScene& scene() { return *NpcAI::m_npc_layerMain; }
CzamCharacter& spriteOf(const GCharacter& character) { return *character.getM_zamCharacter(); }

eNPC_CATEGORY categoryOf(const GCharacter& clerk) {
    return NpcManager::getInstance()->getCategoryByNpcId(clerk.getCatKey());
}

// A baby is known by the key of its furniture, the same key by which companionOf matches it to a
// clerk.
int growthStepOf(const GCharacter& baby) { return BabyManager::instance()->getGrowthStep(baby.getM_furDbKey()); }

bool isGrownBaby(const GCharacter& character) {
    return character.getM_peopleType() == PeopleType::Baby && growthStepOf(character) > kLastGrowingStep;
}

bool isTutorialHelpDue() {
    return quests().IsOnTutorial(tutorial::kHomeTaskStarted) || quests().IsOnTutorial(tutorial::kAnswerCallForHelp);
}

// True only in the player's own place, during the tutorial, for the one clerk and furniture the
// tutorial uses. The tap stage counts here but not in isTutorialHelpDue, so at that stage the map
// scrolls to the clerk while the delays stay the normal ones.
bool isTutorialWork(const GCharacter& clerk) {
    if (scene().isVisiting() || !quests().IsTutorialQuest()) return false;
    const WorkData* work = WorkInven::getInstance()->work_get_live(clerk.getCatKey());
    return work && work->clerkKey == tutorial::kHomeClerk && work->furnitureNumber == tutorial::kFurnitureObject &&
           (isTutorialHelpDue() || quests().IsOnTutorial(tutorial::kTapHomeClerk));
}

// A baby draws at random from the motions of its growth step, so repeated calls may differ. A pet
// uses the animation in its own data, and anyone else, or a pet whose data is not found, gets
// kIdle.
int idleAnimationOf(const GCharacter& character) {
    if (character.getM_peopleType() == PeopleType::Baby) {
        const int step = growthStepOf(character);
        const auto& motions = step > kCrawlerStep    ? anim::kToddler
                              : step == kCrawlerStep ? anim::kCrawler
                                                     : anim::kNewborn;
        return motions[Random::below(std::ssize(motions))];
    }
    const bool isPet = character.getM_peopleType() == PeopleType::Pet;
    const PetData* pet = isPet ? PetDataManager::getInstance()->getItemById(character.getM_petId()) : nullptr;
    return pet ? pet->Pet_Ani : anim::kIdle;
}

// Plays one pass, at whose end the sprite raises its animation-ended flag.
void playOnce(GCharacter& character, int animation, bool mirrored = false) {
    spriteOf(character).setAnimation(animation, mirrored ? CzamCharacter::kMirrored : CzamCharacter::kPlain, 0);
    // Lowered by hand, or a flag still raised from the previous animation would be read as the end
    // of this one.
    spriteOf(character).m_isAnimationEnd = false;
}

// The baby or the pet that lives in the furniture that the clerk works at.
GCharacter* companionOf(const GCharacter& clerk) {
    const FurnitureKind kind = clerk.getM_curTargetKind();
    // Other kinds of furniture have no companion, so callers must accept null.
    if (kind != FurnitureKind::BabyBox && !isPetFur(kind)) return nullptr;
    return scene().getM_charManager()->findCharacter([&](const GCharacter& other) {
        // A pet is matched by tile, which works only while the clerk stands on the pet's own tile.
        // A baby is matched by furniture key, wherever it is drawn.
        if (isPetFur(kind))
            return other.getM_peopleType() == PeopleType::Pet && other.getTilePos() == clerk.getTilePos();
        return other.getM_peopleType() == PeopleType::Baby && other.getM_furDbKey() == clerk.getM_furDbKey();
    });
}

// The clerk's own animation draws the baby or the pet meanwhile.
void pickUpCompanion(GCharacter& clerk) {
    const GCharacter* companion = companionOf(clerk);
    if (!companion) return;
    // Stays hidden until endTask finds the same companion again and shows it.
    spriteOf(*companion).m_isShowable = false;
    if (companion->getM_peopleType() == PeopleType::Pet) {
        const PetData* pet = PetDataManager::getInstance()->getItemById(companion->getM_petId());
        if (pet) spriteOf(clerk).holdPet(pet->Pet_Feather);
    } else if (growthStepOf(*companion) > kCrawlerStep) {
        // A baby at step 2 or below leaves the clerk's clothes as they are. From step 3 the list
        // for its sex is copied onto the clerk's sprite.
        const ClothIds& clothes = companion->getM_sex() == kMan ? rules().cloth_boy : rules().cloth_girl;
        for (int index = kFirstBabyClothesPart; index < std::ssize(clothes); ++index) {
            // The index serves twice: it selects the clothes entry and, once converted, the sprite
            // part that wears it.
            spriteOf(clerk).setClothesWithSubParts(ZamUtility::getClientPartsByPlistParts(index), clothes[index]);
        }
    }
}

void askForWork(GCharacter& clerk, int balloonKind) {
    // A quest balloon takes precedence and is not replaced, and a balloon of the same kind is not
    // shown again. The work state below is set in either case.
    if (!clerk.hasBalloon(balloon::kQuest) && !clerk.hasBalloon(balloonKind)) {
        clerk.showBalloon(balloonKind, balloon::kPermanent, balloon::kNeedWorkOffset);
    }
    clerk.setM_curAIWork(AI_NEED_WORK);
}

// Gold follows the player's level, while experience is a fixed rule entry. With gold 0 and
// experience 5, only the experience effect appears and (0, 5) is saved; with both at 0 nothing is
// sent.
void rewardHelp(const GCharacter& clerk) {
    const int gold = LevelRewardManager::getInstance()->getNpcAccidentRewardGold(NpcAI::m_npc_gameData->getM_level());
    const int exp = rules().accident_reward[1];
    const Point position = spriteOf(clerk).getPosition();
    if (gold > 0) EffectManager::sharedMng()->addEffectActionGold(&scene(), gold, position, {}, true);
    if (exp > 0) EffectManager::sharedMng()->addEffectActionExp(&scene(), exp, position + kExpDropShift, {}, true);
    if (gold > 0 || exp > 0) ZamSendDataUser::callSaveActivityNew(gold, exp, 0, false, false);
}
}  // namespace

// Runs one step per call. Steps without a case, such as Idle, AwaitTouch and WithGuest, fall
// through to the default and leave the character unchanged until other code moves it on.
void CatAction::ProcessAI(GCharacter& character) {
    // Asked only by the steps that wait for it: most ticks of a crowd read nothing of the sprite here.
    const auto animationEnded = [&] { return spriteOf(character).m_isAnimationEnd; };
    switch (const AIStep step = character.getM_AIState()) {
        case AIStep::Start: return start(character);
        case AIStep::GoToFurniture: return goToFurniture(character);
        case AIStep::AtFurniture: return beginWork(character);
        case AIStep::Working: return AniConnect(character);
        case AIStep::TaskEnded: return endTask(character);
        case AIStep::Rest: return rest(character);
        case AIStep::Picked: return bePicked(character);
        case AIStep::HelpReady: return prepareToAskHelp(character);
        case AIStep::AskHelp: return askHelp(character);
        case AIStep::HelpMissed: return missHelp(character);
        case AIStep::Helped: return beHelped(character);
        case AIStep::AskCheerUp: return askCheerUp(character);
        case AIStep::CheeredUp: return beCheeredUp(character);
        case AIStep::AfterCare: return recoverFromCare(character);
        case AIStep::AfterStroll: return restAfterStroll(character);
        case AIStep::ServiceStepDone: return finishServiceStep(character);
        case AIStep::CheckGuest: return checkGuest(character);
        case AIStep::StrollDone: return character.goOnTo(AIStep::Waiting);
        case AIStep::GoFollowClerk: return character.goOnTo(AIStep::FollowClerk);
        // Names itself as the next step, so the character keeps waiting in rounds of wait_wait
        // until its step is changed from outside.
        case AIStep::AwaitService: return character.waitThen(rules().wait_wait, AIStep::AwaitService);
        case AIStep::StepAside:
            // endTask has just started one idle pass, and the clerk leaves only when that pass is
            // over.
            if (animationEnded()) stepAside(character);
            return;
        case AIStep::Stroll:
            if (animationEnded()) stroll(character, AIStep::StrollDone);
            return;
        case AIStep::ServiceDone:
            if (animationEnded()) finishService(character);
            return;
        case AIStep::GoStrolling:
            character.showBalloon(balloon::kStrolling);
            return stroll(character, AIStep::AfterStroll);
        case AIStep::Waiting:
        // The two steps alternate, Waiting to WaitingAgain and back, so each round replays the
        // waiting animation with a new coin toss for its direction.
        case AIStep::WaitingAgain:
            play(character, m_Wait_Ani_id, coinToss());
            return character.waitThen(rules().wait_wait,
                                      step == AIStep::Waiting ? AIStep::WaitingAgain : AIStep::Waiting);
        case AIStep::Held:
            scene().reorderObjectInShop();
            play(character, anim::kIdle);
            return character.waitThen(kUntilMoved, AIStep::Held);
        case AIStep::EndService:
            // Must be set before the step runs, because finishServiceStep chooses its branch by
            // this work state.
            character.setM_curAIWork(AI_DOING_WORK_END);
            return character.goOnTo(AIStep::ServiceStepDone);
        case AIStep::Still:
            // None has no case here, so the turn to the other side happens once instead of
            // flipping on every tick.
            character.setM_AIState(AIStep::None);
            character.setM_delayTime(0);
            return play(character, anim::kIdle, !character.isFlipped());
        default: return;
    }
}

void CatAction::requestPath(GCharacter& character) {
    // Decided afresh for each new path and kept on the character, so that retryPath searches for
    // the same kind of goal. It holds only for a nail clerk with a reserved guest who is moving to
    // the seat's side.
    character.m_walksToGuest = character.clerkJob() == ClerkJob::Nail && character.m_reservedGuest != kNoCharacter &&
                               character.getM_curAIWork() == AI_MOVETO_SITSIDE;
    const int id = character.getM_chaIndex();
    // On the way to a guest, the guest's index stands in for the clerk's own in this test.
    if (!isGoalWalkable(character, character.m_walksToGuest ? character.m_reservedGuest : id)) return;
    // Only the direct pattern is tried here; a failure sets Retrying and leaves the other patterns
    // to retryPath.
    if (!MakePath(character, id, PathPattern::Direct, character.m_walksToGuest))
        character.setM_state(MoveState::Retrying);
}

void CatAction::retryPath(GCharacter& character) {
    // The count doubles as the number of the last pattern tried. Teleport is therefore still
    // attempted, and only the call after it gives up.
    if (character.m_retryCount >= static_cast<int>(PathPattern::Teleport)) {
        // Giving up is treated as the end of the work, so finishServiceStep tidies up the guest
        // and the clerk in the usual way.
        character.setM_curAIWork(AI_DOING_WORK_END);
        return character.goOnTo(AIStep::ServiceStepDone);
    }
    // Raised before the cast, so each call moves on to the next pattern and none is repeated.
    const auto pattern = static_cast<PathPattern>(++character.m_retryCount);
    MakePath(character, character.getM_chaIndex(), pattern, character.m_walksToGuest);
}

void CatAction::start(GCharacter& character) {
    // Comes before the new balloon below, which it would otherwise remove. A grown baby, or a
    // character showing kBabyGrown, keeps its balloon.
    if (!isGrownBaby(character) && !character.hasBalloon(balloon::kBabyGrown)) character.removeBalloon();
    play(character, idleAnimationOf(character), !character.isFlipped());
    character.waitThen(kStartPause, AIStep::GoToFurniture);
    if (character.getM_peopleType() != PeopleType::Baby) character.showBalloon(balloon::kOffToWork, 1);
    character.setM_curAIWork(AI_SELECT_WORK);
}

void CatAction::goToFurniture(GCharacter& character) {
    if (!isGrownBaby(character)) {
        // Returns with the step unchanged, so the walk is held back for as long as this balloon is
        // up.
        if (character.hasBalloon(balloon::kBabyGrown)) return;
        character.removeBalloon();
    }
    CFurnitureMng& furniture = *CFurnitureMng::sharedMng();
    const FurnitureKind kind = character.getM_curTargetKind();
    // Kinds that carry a database key are looked up by it, the others by object id; the wrong key
    // for a kind would search for another piece.
    const TilePos place =
        isHasDbKey(kind) ? furniture.getLocationForAI(kind, character.getM_furDbKey(), FurnitureLookup::ByDbKey)
                         : furniture.getLocationForAI(kind, character.getM_furObjId(), FurnitureLookup::ByObjectId);
    // A default TilePos means that no place was found. The character then turns idle and ready for
    // work instead of walking to that tile.
    if (place == TilePos{}) {
        character.setM_curAIWork(AI_READY_WORK);
        return character.goOnTo(AIStep::Idle);
    }
    // Facings other than DownRight set the flip, which the working and help animations later read
    // to mirror themselves.
    character.setFlipped(furniture.GetDirFurniture(character.getM_furDbKey()) != Facing::DownRight);
    character.setTarget(place);
    character.walkThen(AIStep::AtFurniture);
}

void CatAction::beginWork(GCharacter& character) {
    character.removeBalloon();
    // The balloon just removed may have been the quest's, so the quest book gets to show it again.
    quests().showNewQuestOnNpc();
    character.goOnTo(AIStep::Working);
    // Raised by hand so that AniConnect starts the first motion on the next Working step, without
    // waiting for the walking animation to end.
    spriteOf(character).m_isAnimationEnd = true;
    if (isChairBackFur(character.getM_curTargetKind())) character.showChairBack(true);
    character.changeFuncFurnSp(true);

    const TaskData* task = character.currentTask();
    // The mute covers the camera as well: with it set, neither the sound plays nor the map
    // scrolls.
    if (!task || scene().getBtaskSoundMute()) return;
    playEffect(static_cast<Sound>(task->sound));
    if (isExpandFur(task->furniture_kind)) {
        const auto& [scale, offset, seconds] = kOutdoorWorkView;
        scene().moveMapAtMapObject(m_npc_isomtricMap->getTileSprite(character.getTilePos()), offset.x, offset.y,
                                   seconds);
    }
}

void CatAction::AniConnect(GCharacter& character) {
    // Reads and lowers the flag in one go, so each finished pass starts exactly one new motion.
    // While a pass is still running, nothing below happens.
    if (!std::exchange(spriteOf(character).m_isAnimationEnd, false)) return;
    const TaskData* task = character.currentTask();
    if (!task) return;
    // Only the step changes here; the motion below still starts, and HelpReady takes over on a
    // later call.
    if (isTutorialWork(character)) character.enterStep(AIStep::HelpReady);

    // Drawn among the motions that the task lists, so that an unused entry never freezes the clerk at work.
    const auto motions = std::ranges::count_if(task->ani, [](int animation) { return animation != anim::kNone; });
    // The count is used as an index range, so the used motions must stand before the kNone
    // entries. With two motions followed by two kNone, the index is 0 or 1.
    playOnce(character, motions > 0 ? task->ani[Random::below(motions)] : anim::kIdle, character.isFlipped());
    quests().showNewQuestOnNpc();

    const FurnitureKind kind = character.getM_curTargetKind();
    if (isOutTaskFur(kind) || isExpandFur(kind)) {
        const int marker = balloon::kMarkerBase + categoryOf(character);
        // This code runs again at each new motion, so the test keeps the marker from being shown
        // anew every time.
        if (!character.hasBalloon(marker)) character.showBalloon(marker);
    }
    pickUpCompanion(character);
}

void CatAction::endTask(GCharacter& character) {
    const bool inTutorial = quests().IsTutorialQuest();
    character.setM_state(MoveState::Standing);
    // In the tutorial the cheer-up is skipped and the clerk makes room at once, already marked as
    // needing work.
    character.enterStep(inTutorial ? AIStep::StepAside : AIStep::AskCheerUp);
    spriteOf(character).m_isAnimationEnd = false;
    if (inTutorial) {
        playOnce(character, anim::kIdle);
        character.setM_curAIWork(AI_NEED_WORK);
    }
    character.showChairBack(false);
    character.changeFuncFurnSp(false);
    // companionOf reads the clerk's target kind, furniture key and tile, so the companion is
    // looked up while the task is still set, before clearTask.
    if (const GCharacter* companion = companionOf(character)) spriteOf(*companion).m_isShowable = true;
    spriteOf(character).releasePet();
    character.clearTask();
}

void CatAction::rest(GCharacter& character) {
    play(character, QmSocialUserData::sharedQmSocialUserData()->getCatRestAniNum(), coinToss());
    if (scene().isVisiting()) {
        character.setM_curAIWork(AI_READY_WORK);
    } else if (!character.Is_Clerk_Collecting()) {
        // The crying balloon replaces the ordinary one only at home, and only for the clerk who
        // holds the current baby task.
        const bool babyNeedsHer = scene().isBabyCrying() && m_npc_gameData->m_place == Place::Home &&
                                  TaskManager::getInstance()->npcGotCurrentBabyTask(character.getCatKey());
        askForWork(character, babyNeedsHer ? balloon::kBabyCrying : balloon::kNeedWork);
        if (quests().IsTutorialQuest() && quests().IsOnTutorial(tutorial::kArriveAtSalon)) {
            quests().m_arrow_sub = tutorial::arrow::kSalonClerk;
            quests().SetTutorialGuide(false);
            quests().SetArrowPosition();
        }
    }
    quests().showNewQuestOnNpc();
    character.waitThen(kRestPause, AIStep::Idle);
}

void CatAction::restAfterStroll(GCharacter& character) {
    // Takes away the strolling balloon put up when the walk began, but spares a quest's.
    if (!character.hasBalloon(balloon::kQuest)) character.removeBalloon();
    play(character, anim::kIdle, coinToss());
    // Unlike in rest, a collecting clerk is set to AI_READY_WORK here, and so is one busy with a
    // license.
    if (scene().isVisiting() || character.Is_Clerk_Collecting() || character.Is_Clerk_License()) {
        character.setM_curAIWork(AI_READY_WORK);
    } else {
        askForWork(character, balloon::kNeedWork);
    }
    character.waitThen(kRestPause, AIStep::Idle);
}

// Sets the target to the first drawn tile that passes and returns true. When the tries run out it
// returns false with the old target untouched, so the caller must choose another way.
bool CatAction::targetFreeSpot(GCharacter& character, const std::function<TilePos()>& draw, bool mustBeReachable) {
    CIsometricMap& map = *m_npc_isomtricMap;
    for (int tries = 0; tries < kSpotTries; ++tries) {
        const TilePos spot = draw();
        // The order matters: isOnMap comes first, so the map is asked only about tiles that lie on
        // it.
        if (!isOnMap(spot) || !map.isRealShopTile2(spot) || map.isCharacterExist(spot)) continue;
        // Checked last, so a route is considered only for tiles that are already known to be free.
        if (mustBeReachable && !map.checkAccessableTile(character.getTilePos(), spot)) continue;
        character.setTarget(spot);
        return true;
    }
    return false;
}

void CatAction::stroll(GCharacter& character, AIStep next) {
    const auto draw = [] {
        return TilePos{Random::between(kStrollFirst.x, kStrollLast.x), Random::between(kStrollFirst.y, kStrollLast.y)};
    };
    // The second search runs only if the first finds nothing, and accepts tiles without a known
    // route; the walk then depends on the retry patterns.
    if (targetFreeSpot(character, draw, true) || targetFreeSpot(character, draw, false)) {
        character.walkThen(next);
    } else {
        character.goOnTo(AIStep::NowhereToGo);
    }
}

void CatAction::stepAside(GCharacter& character) {
    const auto draw = [here = character.getTilePos()] {
        // Both shifts are zero or more, so the clerk moves only towards higher coordinates: from
        // {8, 30} no drawn spot lies beyond {11, 33}.
        return TilePos{here.x + Random::between(0, kStepAsideReach), here.y + Random::between(0, kStepAsideReach)};
    };
    // If no near tile serves, a random shop tile is taken without a reachability test.
    if (!targetFreeSpot(character, draw, true)) character.setTarget(m_npc_isomtricMap->getRandomShopTilePosForCharac());
    character.walkThen(AIStep::Rest);
}

void CatAction::bePicked(GCharacter& character) {
    character.removeBalloon();
    character.goOnTo(AIStep::Held);
    const auto& [scale, offset, seconds] = kPickedView;
    scene().zoomAtMapObject(m_npc_isomtricMap->getTileSprite(character.getTilePos()), scale, offset.x, offset.y,
                            seconds);
}

void CatAction::recoverFromCare(GCharacter& character) {
    // The first call starts one idle pass and lowers the flag, so it returns just below. Later
    // calls find kIdle already set and wait for the pass to end, without restarting it or the
    // pause.
    if (spriteOf(character).getAnimationID() != anim::kIdle) {
        playOnce(character, anim::kIdle);
        character.setM_state(MoveState::Standing);
        character.setM_delayTime(ZamUtility::getCurrentTime() + kCarePause);
        m_npc_gameData->initM_care_pop_time();
    }
    if (!spriteOf(character).m_isAnimationEnd) return;
    const bool hadTask = character.getM_furDbKey() != kNoFurniture;
    // The task is loaded again before Start, which sends the character back to its furniture.
    // Without furniture it goes strolling.
    if (hadTask) character.LoadTask();
    character.goOnTo(hadTask ? AIStep::Start : AIStep::GoStrolling);
}

void CatAction::prepareToAskHelp(GCharacter& character) {
    const TaskData* task = character.currentTask();
    // Without a task the step stays as it is, and the call for help does not begin.
    if (!task) return;
    character.removeBalloon();
    play(character, task->help, character.isFlipped());
    // Half a second in the tutorial's help stages, otherwise the delay from the rules.
    character.waitThen(isTutorialHelpDue() ? kTutorialHelpDelay : rules().wait_accident_ready, AIStep::AskHelp);
    character.setM_curAIWork(AI_ALERT_READY);
    // The tutorial lets nobody move the map and hides the buttons, so the one way on must be in view: wherever
    // the camera was left, and wherever the clerk had walked when it was.
    if (isTutorialWork(character)) {
        const auto& [scale, offset, seconds] = kTutorialHelpView;
        scene().moveMapAtMapObject(m_npc_isomtricMap->getTileSprite(character.getTilePos()), offset.x, offset.y,
                                   seconds);
    }
}

void CatAction::askHelp(GCharacter& character) {
    const TaskData* task = character.currentTask();
    if (!task) return;
    character.showBalloon(balloon::kTalkBase + task->task_num);
    play(character, task->help, character.isFlipped());
    // Help has to arrive within this wait. With a rule of 10,000 ms, a tutorial clerk would wait
    // 60,000 ms before HelpMissed.
    character.waitThen(rules().wait_accident + (isTutorialHelpDue() ? kTutorialHelpGrace : 0), AIStep::HelpMissed);
    character.setM_curAIWork(AI_ALERT_WAIT);
    playEffect(Sound::Alert);
}

void CatAction::missHelp(GCharacter& character) {
    character.showBalloon(balloon::kHelpMissed, kReactionLife);
    character.setM_curAIWork(AI_ALERT_DONE);
    // Set before the task is checked, so a clerk whose task is gone still leaves this step.
    character.waitThen(kSecond, AIStep::Working);
    const TaskData* task = character.currentTask();
    if (!task) return;
    quests().Change_Quest_Value(QUEST_KIND::FinishAlertJob, categoryOf(character));
    // Working resumes after a second, but AniConnect starts no new motion until this pass has
    // ended.
    playOnce(character, task->helpfail, character.isFlipped());
    playEffect(Sound::AlertFailed);
}

void CatAction::beHelped(GCharacter& character) {
    const TaskData* task = character.currentTask();
    if (!task) return;
    character.setM_curAIWork(AI_ALERT_DONE);
    // The same balloon as during the call, now for three seconds instead of the whole wait.
    character.showBalloon(balloon::kTalkBase + task->task_num, kReactionLife, 0, false);
    quests().Change_Quest_Value(QUEST_KIND::ResolveClerkAccident, categoryOf(character));
    if (quests().IsTutorialQuest() &&
        (quests().IsOnTutorial(tutorial::kTapHomeClerk) || quests().IsOnTutorial(tutorial::kAnswerCallForHelp))) {
        // The tutorial's quest is counted under its own target, in addition to the clerk's
        // category counted above.
        quests().Change_Quest_Value(QUEST_KIND::ResolveClerkAccident, kTutorialQuestTarget);
    }
    playOnce(character, task->helpsuccess, character.isFlipped());
    rewardHelp(character);
    character.waitThen(kSecond, AIStep::Working);
    playEffect(character.getM_sex() == kMan ? Sound::ThanksSex1 : Sound::ThanksSex0);
}

void CatAction::askCheerUp(GCharacter& character) {
    // The first request after a task sets AI_CHEER_UP_AGAIN; a request made in that state sets
    // AI_CHEER_UP_LAST, which marks the second round.
    character.setM_curAIWork(character.getM_curAIWork() == AI_CHEER_UP_AGAIN ? AI_CHEER_UP_LAST : AI_CHEER_UP_AGAIN);
    // Types count from 1, which is why beCheeredUp subtracts 1 to index its animations.
    character.m_cheerUpType = Random::between(1, kCheerUpTypes);
    playOnce(character, anim::kAskCheerUp);
    character.showBalloon(balloon::kCheerUpBase + character.m_cheerUpType, balloon::kPermanent, kCheerUpBalloonOffset);
    character.enterStep(AIStep::AwaitTouch);
}

void CatAction::beCheeredUp(GCharacter& character) {
    const IconCheerUpType type = character.m_cheerUpType;
    CIconCheerUpMng::sharedMng()->createIconCheerUp(type, character.getM_chaIndex());
    // The range test guards the array: type 1 plays entry 0, and a type outside the range plays
    // kIdle.
    playOnce(character, type >= 1 && type <= kCheerUpTypes ? anim::kCheeredUp[type - 1] : anim::kIdle);
    character.enterStep(AIStep::AwaitTouch);
}

void CatAction::finishService(GCharacter& character) {
    character.goOnTo(AIStep::Idle);
    character.setM_curAIWork(AI_READY_WORK);
    if (quests().IsOnTutorial()) quests().m_arrow_sub = 0;
    // Comes last, when this clerk is already marked ready for work.
    scene().getM_charManager()->Compute_Service_Order();
}

void CatAction::finishServiceStep(GCharacter& character) {
    AniConnect(character);
    character.setM_state(MoveState::Standing);
    // Reads the reserved guest at the moment of the call, so orders must be given before
    // ClearWork.
    const auto order = [&](GuestOrder what) {
        scene().getM_charManager()->Call_Guest_NextOrder(character.m_reservedGuest, what);
    };
    // Each arrival turns a moving state into its done state and tells the guest what comes next:
    // follow the clerk, or begin the service.
    if (character.getM_curAIWork() == AI_MOVETO_GUEST) {
        character.setM_curAIWork(AI_MOVETO_GUEST_DONE);
        order(GuestOrder::FollowMe);
    } else if (character.getM_curAIWork() == AI_MOVETO_SITSIDE) {
        character.setM_curAIWork(AI_MOVETO_SITSIDE_DONE);
        order(GuestOrder::ServiceBegins);
    } else if (character.getM_curAIWork() == AI_DOING_WORK_END) {
        using enum Service;
        const Service service = character.GetM_WaitService();
        // After a perm the guest is not told that the service ends, though the clerk still walks
        // away.
        if (service != Perm) order(GuestOrder::ServiceEnds);
        // For Nail the guest is told, then the clerk strolls off. For a service not listed here
        // the guest is told too, but the clerk stays put, ready for work.
        const bool leavesGuest = service == Perm || service == Nail || service == Makeup || service == Dry;
        character.setM_curAIWork(leavesGuest ? AI_WORK_END_MOVE : AI_READY_WORK);
        if (leavesGuest) character.goOnTo(AIStep::Stroll);
        character.ClearWork();
    }
    character.ChangeAniPos();
}

void CatAction::checkGuest(GCharacter& character) {
    // Slot 0 is a guest like any other; only kNoCharacter means that the clerk serves nobody.
    if (character.m_reservedGuest != kNoCharacter) {
        character.setM_state(MoveState::Standing);
        return character.enterStep(AIStep::WithGuest);
    }
    // With nobody reserved, the clerk drops the work and strolls, then goes by StrollDone to
    // Waiting.
    character.setM_curAIWork(AI_WORK_END_MOVE);
    character.ClearWork();
    character.goOnTo(AIStep::Stroll);
}
